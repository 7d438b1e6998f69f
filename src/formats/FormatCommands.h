// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's format commands that belong with the Format Control window: "&Customize" opens
// the window (or brings it to the front), "&Private Formats" reads a format template straight
// into the sheet format, and the editor's Open and standard formats close the window. One
// object per editor window, its child; the window itself is a child window of the main frame.

#include "formats/FormatControl.h"
#include "formats/FormatHost.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace formats {

class FormatCommands : public QObject {
    Q_OBJECT
public:
    // How the program shows its child windows: the editor's frame, or windows of their own
    // when these are empty.
    struct Host {
        std::function<void(QWidget*, const QPoint&)> showChild;
        std::function<void(QWidget*)> raiseChild;
    };

    FormatCommands(FormatHost& editor, QWidget& editorWindow, Host host = {});
    ~FormatCommands() override;

    // Creates the commands for an editor window and enables and connects mnuPrivate (and
    // mnuCustomize unless connectCustomize is false: the editor may send that request itself).
    static FormatCommands* install(FormatHost& editor, QWidget& editorWindow, Host host = {},
                                   bool connectCustomize = true);
    // The commands of an editor window, or nullptr.
    static FormatCommands* of(const QWidget& editorWindow);
    // Closes the editor window's Format Control window when it is open.
    static void closeFormatControlOf(const QWidget& editorWindow);

    // "&Customize": caption "Form Editor", then the window opens starting from the current format.
    void customize();
    // Opens the window, or brings it to the front, without touching the caption.
    void showFormatControl();
    void closeFormatControl();
    void privateFormats();

    // The window while it exists (it is destroyed when closed inside the frame).
    FormatControl* formatControl() const { return m_window; }
    bool isFormatControlOpen() const;

private:
    FormatHost& m_editor;
    QWidget& m_editorWindow;
    Host m_host;
    QPointer<FormatControl> m_window;
};

} // namespace formats
