// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document side of the creation commands: the new object with the defaults of its kind, made
// current, then brought to the front and made movable. A Creation is one undoable step named after
// the kind ("New Text Object", "New Line", ...) for its lifetime, so that everything the command
// does meanwhile (the panel set up for the new object included) is undone in one.

#include "core/Elements.h"
#include "core/ObjectKind.h"
#include "document/History.h"
#include "document/Properties.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace core {
class EditorState;
} // namespace core
namespace document {
class FormDocument;
}

namespace document {

// What the Edit menu calls the creation of a kind.
QString creationText(core::ObjectKind kind);

class Creation {
public:
    Creation(document::FormDocument& doc, core::EditorState& state, core::ObjectKind kind);
    Creation(const Creation&) = delete;
    Creation& operator=(const Creation&) = delete;

    // Text, bar code, POSTNET, line, square, circle: the text label of the kind in the next slot
    // (for a line or a shape its invisible anchor), set up and current, a plain text sized to its
    // caption. nullopt, and nothing made, when the form has no slot left.
    std::optional<core::ElementRef> newLabel();
    // A symbol of the symbology at entry with its sample data, sized by fit; nullopt for an entry
    // that is none or a full form.
    std::optional<core::ElementRef> newSymbol(int entry, const SymbolFit& fit);
    // A rotated text in Arial 12 reading "Text Placeholder"; nullopt when none is left.
    std::optional<core::ElementRef> newRotatedText();
    // An image 720 twips square with its top-left corner at a point (twips), no picture yet;
    // nullopt when none is left.
    std::optional<core::ElementRef> newImage(const QPointF& at);
    // The visible line of a line's anchor, solid, one pixel wide.
    void addLine(int slot);
    // The visible shape of a square's or circle's anchor at its place: a one-pixel solid black
    // border, transparent fill.
    void addShape(int slot);

    // The new object goes to the front with its anchor in step and becomes movable; drawn is the
    // element drawn for it (the shape of a shape anchor), repainted.
    void bringUp(const core::ElementRef& ref, const core::ElementRef& drawn);
    // A new line: its anchor lies in front of the line (it takes the mouse) and is movable.
    void bringUpLine(int slot);
    // An image command that got no picture: the image goes again and nothing is current.
    void discard(const core::ElementRef& ref);

private:
    // A new object is selected alone.
    void selectAlone(const core::ElementRef& ref);

    document::FormDocument& m_doc;
    core::EditorState& m_state;
    core::ObjectKind m_kind;
    History::Step m_step;
};

} // namespace document
