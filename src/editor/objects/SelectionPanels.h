// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel of the selected object: shows the panel of its kind, sets the Edit menu for it and
// fills the panel's controls from the object. One instance serves the ObjectCommands of one window.

#include "core/ObjectKind.h"

namespace editor::objects {

class ObjectCommands;

class SelectionPanels {
public:
    explicit SelectionPanels(ObjectCommands& objects) : m_objects(objects) {}
    SelectionPanels(const SelectionPanels&) = delete;
    SelectionPanels& operator=(const SelectionPanels&) = delete;

    // Returns false (after the "(update screen)" message) when the object does not exist.
    bool loadPanelFor(const core::ElementRef& ref);
    // Fills the Text Panel or the Rotated Text Panel from the current object.
    void loadTextPanel();
    // The Text Panel's frame holds the Text Panel or the Symbol Panel: shows it with the one.
    void showTextFrame(bool symbol);

private:
    ObjectCommands& m_objects;
};

} // namespace editor::objects
