// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Form Editor knows about the object being worked on, kept apart from any widget.

#include "core/ObjectKind.h"

#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

class EditorState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The selected object; for shapes and lines their Textbox anchor.
    std::optional<ElementRef> currentObject;
    // The other selected objects, in the order they were added (a shape or line by its anchor);
    // the current object is the last one of the selection and is not among them. Entries may
    // name objects that were removed since: editor::selectedObjects filters them.
    std::vector<ElementRef> others;
    // Height / Width of the current object, 0 when nothing is selected.
    double aspectRatio = 0;
    // Where inside the object the mouse took hold (twips); (0, 0) when no drag is under way.
    std::int16_t grabX = 0, grabY = 0;
    std::int16_t oldLeft = 0, oldTop = 0;
    // Rubber band of a resize, in pixels.
    std::int16_t bandLeft = 0, bandTop = 0, bandRight = 0, bandBottom = 0;
    // Snap grid spacing in twips (signed 16-bit): 360 or 288 at start, 12 when "disabled".
    std::int16_t gridSize = 360;

    bool changed() const { return m_changed; }
    void setChanged(bool c) {
        if (c != m_changed) {
            m_changed = c;
            emit changedChanged(c);
        }
    }

    void clearSelection() {
        currentObject.reset();
        others.clear();
        aspectRatio = 0;
    }

signals:
    void changedChanged(bool changed);

private:
    bool m_changed = false;
};

} // namespace core
