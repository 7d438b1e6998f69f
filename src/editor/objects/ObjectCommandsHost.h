// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places of the Form Editor window that the objects code fills: the five panel frames, the
// tool-bar strip, the window itself (hints over its background, the character picker) and a way
// to reach the menu items and the Edit menu.

#include <QString>
#include <array>
#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace editor::objects {

// The tool-bar buttons: the eight of the object kinds of old and the bar codes of libzint.
inline constexpr int kToolButtonCount = 9;

struct ObjectCommandsHost {
    QWidget* window = nullptr;
    // Text, Rotated Text, Graphics, Line, Shape (the order of editor::PanelId after None).
    QWidget* panelFrames[5] = {};
    QWidget* toolBarArea = nullptr;
    // The window's tool-bar buttons in order, or none: they are then made in toolBarArea.
    std::array<QAbstractButton*, kToolButtonCount> toolButtons{};
    // The canvas: moving over it empties the hint unless the instructions frame is shown.
    QWidget* canvas = nullptr;
    std::function<bool()> instructionsShown;
    // Finds a menu item by its objectName ("mnuText"); may return nullptr.
    std::function<QAction*(const QString&)> action;
};

} // namespace editor::objects
