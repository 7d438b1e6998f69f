// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations of the property panels on an object: typing its caption, its font, style,
// alignment and colour, the rotation of rotated text, the border and fill of shapes, the width,
// style and colour of lines, the picture of images and the options of symbols. Each is one
// undoable step named as the Edit menu shows it (inside another step it joins that one), and
// returns false, changing nothing, when the element it works on does not exist.

#include "core/Colour.h"
#include "core/Elements.h"
#include "core/ObjectKind.h"

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

namespace core {
class EditorState;
} // namespace core
namespace document {
class FormDocument;
}

namespace document {

// The caption an emptied text box leaves its object: the placeholder of the object's kind.
QString placeholderCaption(const QString& tag);

// How a rotated text takes its size: the length of its caption in the measuring font runs along
// the reading direction of the angle (0, 90, 180 or 270), the other side is one line high.
struct TextSizing {
    QFont font;
    int angle = 0;
};

// --- captions ---
// Typing in the Text Panel: the caption of a text label (which then fits it) or of a rotated text
// becomes text, or the kind's placeholder when text is blank; the anchor follows. Consecutive
// typing into one object is one "Typing" step.
bool typeText(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
              const QString& text);
// Typing in the Rotated Text Panel: the caption becomes text with a blank on either side (the
// placeholder when text is blank). With sizing, a rotated text's caption length is measured along
// its reading direction; a text label fits its caption. "Typing", merging as above.
bool typeRotatedText(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                     const QString& text, const std::optional<TextSizing>& sizing);

// --- font, style, alignment, colour of text labels and rotated text ---
// The point size a font choice gives an element: finite, 1 to 1000 (12 for nonsense).
float fontPointSize(double requested);

struct FontValues {
    QString name;
    double size = 12;
    bool bold = false;
    bool underline = false;
    // Italic comes with the choice only where the object's own panel shows it.
    std::optional<bool> italic;
    core::Colour colour = core::kBlack;
};
// "Font": the font and text colour of ref. A text label fits its caption; a rotated text takes
// its size from sizing (whose font is then the measuring font of the choice).
bool setFont(document::FormDocument& doc, const core::ElementRef& ref, const FontValues& font,
             const TextSizing& sizing);

// The style boxes of the text panels, in their order.
enum class FontStyle { Bold, Underline, Italic };
// "Font Style": one style of ref on or off; a text label fits its caption, a rotated text is
// sized by sizing.
bool setFontStyle(document::FormDocument& doc, const core::ElementRef& ref, FontStyle style, bool on,
                  const TextSizing& sizing);
// "Alignment" of a text label (0 left, 1 right, 2 centre).
bool setAlignment(document::FormDocument& doc, int slot, int alignment);
// "Text Colour" of a text label or a rotated text.
bool setTextColour(document::FormDocument& doc, const core::ElementRef& ref, core::Colour colour);
// A bar code or POSTNET object has an opaque back, any other text label a transparent one. Made
// when the object is selected, so it takes no step of its own: it joins the one open, if any.
bool setCodeBackStyle(document::FormDocument& doc, int slot, bool code);

// --- rotation ---
// "Rotation": sizes ref for an angle (a rotated text from its caption in font, a text label from
// its caption in its own font).
bool fitRotation(document::FormDocument& doc, const core::ElementRef& ref, const TextSizing& sizing);
// "Rotation": a rotated text takes the angle, then ref is sized for it as fitRotation does.
bool setRotation(document::FormDocument& doc, const core::ElementRef& ref, const TextSizing& sizing);

// --- shapes (the Shapebox element of a slot) ---
// "Border Width" in pixels; the place and size are set again in whole twips.
bool setBorderWidth(document::FormDocument& doc, int slot, int width);
// "Border Style" (0 none, 1 solid .. 5 dash-dot-dot, 6 inside).
bool setBorderStyle(document::FormDocument& doc, int slot, int style);
// "Fill": the fill pattern (0 solid, 1 transparent, 2..7 hatches).
bool setFillStyle(document::FormDocument& doc, int slot, int style);
bool setBorderColour(document::FormDocument& doc, int slot, core::Colour colour); // "Border Colour"
// "Fill Colour"; with solid the fill pattern turns solid in the same step.
bool setFillColour(document::FormDocument& doc, int slot, core::Colour colour, bool solid);

// --- lines (the Linebox element of a slot) ---
bool setLineWidth(document::FormDocument& doc, int slot, int width);            // "Line Width"
bool setLineStyle(document::FormDocument& doc, int slot, int style);            // "Line Style" 1..5
bool setLineColour(document::FormDocument& doc, int slot, core::Colour colour); // "Line Colour"

// --- images ---
// "Import Image": the picture and tag of the image become an import placeholder.
bool importImage(document::FormDocument& doc, int index, const QString& placeholder);
// "Load Image": the image shows the file at path (an empty path keeps its picture) at full zoom,
// in its natural size at its stored resolution (400 dpi when none is stored; a vector drawing is
// 720 twips wide); a picture that cannot be read keeps the size. The tag names the file.
bool loadImage(document::FormDocument& doc, int index, const QString& path);
// "Rotate Image": the picture turns by 90 degrees and the image swaps width and height.
bool rotateImage(document::FormDocument& doc, core::EditorState& state, int index);
// "Reproportion": the height follows the width in the picture's proportions; the band and the
// aspect ratio follow.
bool reproportion(document::FormDocument& doc, core::EditorState& state, int index);

// --- symbols (text labels tagged "symbol") ---
// Sizes a symbol object to its data and options (the printing code knows the symbol's size).
using SymbolFit = std::function<void(core::TextElement&)>;
// Each changes a symbol object, fits its size, keeps its band in step and sets the aspect ratio;
// false for anything that is not a symbol object.
bool setSymbolData(document::FormDocument& doc, core::EditorState& state, int slot, const QString& data,
                   const SymbolFit& fit); // "Typing", merging as the text panels' typing does
bool setSymbology(document::FormDocument& doc, core::EditorState& state, int slot, int entry,
                  const SymbolFit& fit); // "Symbology": an entry of core::symbologyAt
bool setSymbolShowText(document::FormDocument& doc, core::EditorState& state, int slot, bool on,
                       const SymbolFit& fit); // "Show Text"
bool setSymbolModule(document::FormDocument& doc, core::EditorState& state, int slot, double mm,
                     const SymbolFit& fit); // "Module Size"
bool setSymbolLevel(document::FormDocument& doc, core::EditorState& state, int slot, int level,
                    const SymbolFit& fit); // "Error Correction": QR Code's level 1 (L) to 4 (H)

} // namespace document
