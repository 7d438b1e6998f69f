// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the editor opens the program's other windows (Format Control, Print Control, Technical
// Support): the main frame holds them as child windows. Without a host they open as windows of
// their own (tests).

#include <QPoint>

class QWidget;

namespace editor {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Opens window as a child of the frame with its top-left corner at topLeft (pixels); the
    // window's caption and size are its own. The frame takes ownership.
    virtual void showChild(QWidget* window, const QPoint& topLeft) = 0;
    // Brings an open child window to the front.
    virtual void raiseChild(QWidget* window) = 0;
};

} // namespace editor
