// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include "editor/FileDrops.h"
#include "editor/FormEditorWindow.h"
#include "files/FileCommands.h"
#include "help/HelpViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace app {

MainFrame::MainFrame(const core::ProgramValues& program, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(program.productTitle);
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    // The application-workspace colour of the system behind the child windows.
    m_area->setBackground(QApplication::palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    // A child window that cannot fit (a screen smaller than any layout) can still be scrolled to.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());

    // A form file dropped on the frame's background opens as one dropped on the editor.
    m_area->viewport()->setAcceptDrops(true);
    m_area->viewport()->installEventFilter(this);

    // F1 anywhere in the frame: help at the topic of the control that has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus && m_area->activeSubWindow())
            focus = m_area->activeSubWindow()->widget();
        help::HelpViewer::showHelpFor(focus ? focus : this);
    });

    // The editor is activated when it takes over from another child window (or first shows).
    // The frame losing and regaining the focus, as around every message box and file dialog,
    // passes through "no active child" and is no activation of the editor.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (!w)
            return;
        const bool fromElsewhere = w != m_lastActive;
        m_lastActive = w;
        if (fromElsewhere && w == m_editorWindow && m_editor)
            m_editor->activated();
    });
}

QSize MainFrame::editorRoom() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    const QSize available = s->availableGeometry().size();
    // The frame's decoration: as the window system reports it once the frame is shown, else a
    // title bar and borders as wide as a child window's.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int border = std::max(1, style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this));
    QMargins frame(border, title + border, border, border);
    if (isVisible() && frameGeometry() != geometry()) {
        const QRect g = geometry(), f = frameGeometry();
        frame =
            QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    // The child window's title bar and frame.
    const QMargins child(border, title + border, border, border);
    return QSize(available.width() - frame.left() - frame.right() - child.left() - child.right(),
                 available.height() - frame.top() - frame.bottom() - child.top() - child.bottom());
}

editor::FormEditorWindow* MainFrame::editor() const {
    return m_editor;
}
QMdiSubWindow* MainFrame::editorWindow() const {
    return m_editorWindow;
}

void MainFrame::openEditor(editor::FormEditorWindow* editor) {
    m_editor = editor;
    editor->setWindowHost(this);
    // The editor has no close box: it lives as long as the program.
    m_editorWindow = m_area->addSubWindow(editor, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                      Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    m_editorWindow->setObjectName(QStringLiteral("BizcardWindow"));
    m_editorWindow->move(0, 0);
    m_editorWindow->show();
    m_area->setActiveSubWindow(m_editorWindow);
}

QMdiSubWindow* MainFrame::subWindowOf(QWidget* window) const {
    for (QMdiSubWindow* w : m_area->subWindowList())
        if (w->widget() == window)
            return w;
    return nullptr;
}

void MainFrame::showChild(QWidget* window, const QPoint& topLeft) {
    if (subWindowOf(window)) {
        raiseChild(window);
        return;
    }
    const bool fixed = window->minimumSize() == window->maximumSize();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixed)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = m_area->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    // Inside the work area: a window that may be resized is made to fit it, and every window is
    // moved in from the edges as far as its size allows (a fixed one larger than the area can
    // still be scrolled to).
    const QSize room = m_area->viewport()->size();
    if (!fixed && room.isValid())
        sub->resize(sub->size().boundedTo(room).expandedTo(sub->minimumSizeHint().boundedTo(room)));
    QPoint at = topLeft;
    at.setX(std::max(0, std::min(at.x(), room.width() - sub->width())));
    at.setY(std::max(0, std::min(at.y(), room.height() - sub->height())));
    sub->move(at);
    sub->show();
    m_area->setActiveSubWindow(sub);
}

void MainFrame::raiseChild(QWidget* window) {
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        sub->showNormal();
        sub->raise();
        m_area->setActiveSubWindow(sub);
    }
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_area->viewport())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (m_editor && editor::FileDrops::kindOf(e->mimeData()) == editor::FileDrops::Kind::Form)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        QString path;
        if (!m_editor || editor::FileDrops::kindOf(e->mimeData(), &path) != editor::FileDrops::Kind::Form) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        QTimer::singleShot(0, this, [this, path] {
            if (m_editor)
                if (files::FileCommands* commands = files::FileCommands::of(*m_editor))
                    commands->openAsking(path);
        });
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (m_editor && !m_editor->confirmClose()) {
        event->ignore();
        return;
    }
    if (m_editor)
        m_editor->state().setChanged(false);
    event->accept();
}

} // namespace app
