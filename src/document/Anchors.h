// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a shape or an old-style line on its anchor label, the band rectangle of the current
// object, and sizing text labels to their captions.

#include "core/Elements.h"
#include "core/ObjectKind.h"

#include <QFont>
#include <QRect>
#include <QSizeF>

namespace core {
class EditorState;
} // namespace core
namespace document {
class FormDocument;
}

namespace document {

// The band rectangle of bounds (twips) in whole canvas pixels, halves rounded to even.
QRect bandRect(const QRectF& bounds);
// Sets the editor state's band from an object's bounds.
void setBand(core::EditorState& state, const QRectF& bounds);

// Recomputes the band of ref and, for a square or circle, moves its shape to the anchor's Left and
// Top; for the older "hline" and "vline" objects, runs the line along the anchor. Missing elements
// are skipped. Repaints what moved.
void syncAnchor(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref);

// The font of a text label.
QFont textFont(const core::TextElement& e);
// A caption's size in a font (twips), rounded up to whole screen pixels so that the label never
// clips its own text. Never zero: an empty caption measures as one blank line.
QSizeF captionSize(const QString& caption, const QFont& font);
// An auto-sized label takes the size of its caption in its own font (plus its border).
void fitToCaption(core::TextElement& e);

} // namespace document
