#include "app/MDIForm1.h"

#include "editor/Bizcard.h"
#include "help/HelpViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>

namespace app {

MDIForm1::MDIForm1(const core::ProgramValues& program, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(program.productTitle);
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    // The application-workspace colour of the system behind the child windows.
    m_area->setBackground(QApplication::palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());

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

editor::Bizcard* MDIForm1::editor() const { return m_editor; }
QMdiSubWindow* MDIForm1::editorWindow() const { return m_editorWindow; }

void MDIForm1::openEditor(editor::Bizcard* editor) {
    m_editor = editor;
    editor->setWindowHost(this);
    // The editor has no close box: it lives as long as the program.
    m_editorWindow = m_area->addSubWindow(editor, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowMinMaxButtonsHint);
    m_editorWindow->setObjectName(QStringLiteral("BizcardWindow"));
    m_editorWindow->move(0, 0);
    m_editorWindow->show();
    m_area->setActiveSubWindow(m_editorWindow);
}

QMdiSubWindow* MDIForm1::subWindowOf(QWidget* window) const {
    for (QMdiSubWindow* w : m_area->subWindowList())
        if (w->widget() == window)
            return w;
    return nullptr;
}

void MDIForm1::showChild(QWidget* window, const QPoint& topLeft) {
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
    sub->move(topLeft);
    sub->show();
    m_area->setActiveSubWindow(sub);
}

void MDIForm1::raiseChild(QWidget* window) {
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        sub->showNormal();
        sub->raise();
        m_area->setActiveSubWindow(sub);
    }
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    if (m_editor && !m_editor->confirmClose()) {
        event->ignore();
        return;
    }
    if (m_editor)
        m_editor->state().setChanged(false);
    event->accept();
}

} // namespace app
