// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatCommands.h"

#include "core/ScreenMetrics.h"
#include "core/UserState.h"
#include "document/Format.h"
#include "formats/FormatControl.h"
#include "formats/FormatTemplate.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace formats {

// Runs the editor's format commands: one shows a Format Control window that is reused while it
// exists, the other reads a template file straight into the document's sheet format. install()
// makes the object a child of the editor window, and of() finds it again by the object name set
// here, so the two names must stay equal. The host's callbacks choose whether a frame or the
// window itself does the placing and raising, and either may be empty.
FormatCommands::FormatCommands(FormatHost& editor, QWidget& editorWindow, Host host)
    : QObject(&editorWindow), m_editor(editor), m_editorWindow(editorWindow), m_host(std::move(host)) {
    setObjectName(QStringLiteral("FormatCommands"));
}

FormatCommands::~FormatCommands() {
    // A window shown on its own (no frame took it) has no parent to delete it.
    if (m_window && !m_window->parent())
        delete m_window;
}

FormatCommands* FormatCommands::install(FormatHost& editor, QWidget& editorWindow, Host host,
                                        bool connectCustomize) {
    auto* commands = new FormatCommands(editor, editorWindow, std::move(host));
    if (connectCustomize) {
        // The action is looked up by object name; an editor window without it simply gets no
        // connection.
        if (QAction* a = editorWindow.findChild<QAction*>(QStringLiteral("mnuCustomize"))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, commands, &FormatCommands::customize);
        }
    }
    if (QAction* a = editorWindow.findChild<QAction*>(QStringLiteral("mnuPrivate"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, commands, &FormatCommands::privateFormats);
    }
    return commands;
}

FormatCommands* FormatCommands::of(const QWidget& editorWindow) {
    // Only direct children are searched, so the commands of an editor window nested deeper are not
    // returned for this one.
    return editorWindow.findChild<FormatCommands*>(QStringLiteral("FormatCommands"),
                                                   Qt::FindDirectChildrenOnly);
}

void FormatCommands::closeFormatControlOf(const QWidget& editorWindow) {
    if (FormatCommands* c = of(editorWindow))
        c->closeFormatControl();
}

bool FormatCommands::isFormatControlOpen() const {
    return m_window && m_window->isVisible();
}

void FormatCommands::customize() {
    m_editor.setCaption(QCoreApplication::translate("Editor", "Form Editor"));
    showFormatControl();
}

void FormatCommands::showFormatControl() {
    // An open window is refilled from the document's format before it is raised, so values typed
    // but not applied are replaced.
    if (m_window && m_window->isVisible()) {
        m_window->refill();
        if (m_host.raiseChild)
            m_host.raiseChild(m_window);
        else {
            m_window->raise();
            m_window->activateWindow();
        }
        return;
    }
    // The guarded pointer turns null when the window is destroyed, so a new one is built then; a
    // window that was only hidden is used again.
    if (!m_window) {
        m_window = new FormatControl(m_editor, m_editorWindow);
        if (m_host.raiseChild)
            m_window->setEditorRaiser([this] { m_host.raiseChild(&m_editorWindow); });
    }
    // Load: 1440 twips from the top, centred across the screen; filled as on activation.
    m_window->refill();
    const auto& metrics = core::ScreenMetrics::instance();
    // Half the width left over goes to each side: a 1920 pixel screen and a 532 pixel window give
    // x = 694.
    QPoint topLeft((metrics.toPixelsX(metrics.screenWidthTwips()) - m_window->width()) / 2,
                   metrics.toPixelsY(1440));
    if (m_host.showChild) {
        m_host.showChild(m_window, topLeft);
    } else {
        m_window->move(topLeft);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
}

void FormatCommands::closeFormatControl() {
    if (m_window)
        m_window->closeWindow();
}

void FormatCommands::privateFormats() {
    core::FileRequest request;
    request.title = QCoreApplication::translate("Files", "Open");
    request.filter = QCoreApplication::translate("Files", FormatControl::kTemplateFilter);
    request.directory = core::dialogDirectory(m_editor.program(), core::FileKind::Formats);
    const std::optional<QString> path = m_editor.dialogs().openFile(request);
    if (!path || path->isEmpty())
        return;
    // The folder is remembered before the file is read, so it is kept even when reading fails.
    core::UserState::instance().rememberFolderOf(core::FileKind::Formats, *path);
    // Reading works on a copy, so a failed read returns with the document's format unchanged.
    core::SheetFormat f = m_editor.document().format();
    f.clearStockPaper(); // a template holds no paper: the printer's own
    QString error;
    if (!readFormatTemplate(*path, f, &error)) {
        m_editor.dialogs().message(error, QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return;
    }
    // The document takes the new format first; only then is the editor told that it was applied.
    document::changeFormat(m_editor.document(), f, QCoreApplication::translate("Edit", "Format Template"));
    m_editor.formatApplied();
    m_editor.setFormatCaption(QCoreApplication::translate("Editor", "Form Editor") + QStringLiteral(" (") +
                              *path + QLatin1Char(')') + QString(31, u' '));
}

} // namespace formats
