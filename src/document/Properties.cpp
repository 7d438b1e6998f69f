// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Properties.h"

#include <QCoreApplication>

#include "core/EditorState.h"
#include "core/Numbers.h"
#include "core/Symbology.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "document/History.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace document {

using core::ElementRef;
using core::FamilyId;

namespace {

// Runs f on the text label or rotated text at ref (f takes either).
template <class F> bool updateText(document::FormDocument& doc, const ElementRef& ref, F&& f) {
    // The generic f is compiled for both element types, so it may use only members that
    // TextElement and RotatedTextElement share; which one it really runs on is decided here by the
    // family.
    if (ref.family == FamilyId::Textbox)
        return doc.update<core::TextElement>(ref.index, std::forward<F>(f));
    if (ref.family == FamilyId::Rotextbox)
        return doc.update<core::RotatedTextElement>(ref.index, std::forward<F>(f));
    // Shapes, lines and images end up here: f is not run and the caller gets false. A step the
    // caller opened round this then has nothing recorded and is dropped when it closes.
    return false;
}

// A passing check is what lets the typing functions dereference doc.element(ref) without a null
// test of their own.
bool isText(const document::FormDocument& doc, const ElementRef& ref) {
    return (ref.family == FamilyId::Textbox || ref.family == FamilyId::Rotextbox) && doc.exists(ref);
}

void sizeRotated(core::RotatedTextElement& e, const TextSizing& sizing) {
    const QSizeF s = captionSize(e.caption, sizing.font);
    // At a quarter turn the text runs vertically, so the measured sides trade places: a caption
    // measuring 1200 by 240 gives a box 240 wide and 1200 high. Other angles keep the sides as
    // measured. The angle is taken from sizing, not from e.angle, so both must agree when the
    // element is stored.
    if (sizing.angle == 90 || sizing.angle == 270) {
        e.width = float(s.height());
        e.height = float(s.width());
    } else {
        e.width = float(s.width());
        e.height = float(s.height());
    }
}

// A text label is measured without sizing, since fitToCaption gets the element alone; a rotated
// text depends on the font and angle passed in. The constexpr branch is needed because sizeRotated
// does not accept a TextElement.
template <class T> void fitText(T& e, const TextSizing& sizing) {
    if constexpr (std::is_same_v<T, core::TextElement>)
        fitToCaption(e);
    else
        sizeRotated(e, sizing);
}

template <class T, class F>
bool changeIn(document::FormDocument& doc, int index, const QString& text, F&& f) {
    // The step must be open before the update and outlive it: its destructor compares the values
    // before and after, and pushes nothing when they are equal. If a caller already has a step
    // open, this one joins it and text is not used.
    History::Step step(doc, text);
    return doc.update<T>(index, std::forward<F>(f));
}

bool changeSymbol(document::FormDocument& doc, core::EditorState& state, int slot, const QString& text,
                  Merge merge, const std::function<void(core::TextElement&)>& change, const SymbolFit& fit) {
    // Every symbol setter passes through this guard, so an ordinary text label in the slot is
    // refused before a step is opened. A true result means the slot held a symbol, not that its
    // value changed.
    const core::TextElement* e = doc.text(slot);
    if (!e || e->tag != QLatin1String("symbol"))
        return false;
    const ElementRef ref{FamilyId::Textbox, slot};
    {
        // The inner block closes the step before the editor state is read back below. With
        // Merge::None the step's id is -1, so it stays a separate undo step; with Merge::Typing it
        // can merge with the previous step on the same ref.
        History::Step step(doc, text, merge, ref);
        // fit runs after change and in the same update, so it sizes the symbol from the new
        // values, and one undo restores both the data and the size. An empty fit leaves the size
        // as it is.
        doc.update<core::TextElement>(slot, [&](core::TextElement& t) {
            change(t);
            if (fit)
                fit(t);
        });
        // Called while the step is open, so whatever this changes in the form is undone together
        // with the symbol.
        syncAnchor(doc, state, ref);
    }
    // The element is looked up again rather than reusing the pointer from before the update, and
    // the ratio is that of the fitted size.
    if ((e = doc.text(slot)))
        state.aspectRatio = e->aspectRatio();
    return true;
}

} // namespace

// Every tag other than the two named here, an empty one included, gets the general text
// placeholder.
QString placeholderCaption(const QString& tag) {
    return tag == QLatin1String("barcode")   ? QStringLiteral("Barcode")
           : tag == QLatin1String("postnet") ? QStringLiteral("Postnet")
                                             : QStringLiteral("Text Placeholder");
}

// --- captions ---

bool typeText(document::FormDocument& doc, core::EditorState& state, const ElementRef& ref,
              const QString& text) {
    if (!isText(doc, ref))
        return false;
    // Trimming serves only the blank test. Text made of spaces alone becomes the placeholder,
    // while "  AB " is stored with its spaces.
    const QString caption = text.trimmed().isEmpty() ? placeholderCaption(doc.element(ref)->tag) : text;
    // Passing ref lets a run of keystrokes collapse into one step: "A", "AB", "ABC" undo straight
    // back to the caption before "A". Typing back to the starting caption makes the merged step
    // obsolete.
    History::Step step(doc, QCoreApplication::translate("Edit", "Typing"), Merge::Typing, ref);
    if (ref.family == FamilyId::Textbox) {
        doc.update<core::TextElement>(ref.index, [&caption](core::TextElement& label) {
            label.caption = caption;
            fitToCaption(label);
        });
    } else {
        // A rotated text gets just the new caption here and keeps its width and height;
        // typeRotatedText is the variant that can resize it.
        doc.update<core::RotatedTextElement>(
            ref.index, [&caption](core::RotatedTextElement& r) { r.caption = caption; });
    }
    syncAnchor(doc, state, ref);
    return true;
}

bool typeRotatedText(document::FormDocument& doc, core::EditorState& state, const ElementRef& ref,
                     const QString& text, const std::optional<TextSizing>& sizing) {
    if (!isText(doc, ref))
        return false;
    const bool blank = text.trimmed().isEmpty();
    // Typed text is padded with a space at each end, so "AB" is stored and measured as " AB ". The
    // placeholder is not padded.
    const QString caption =
        blank ? placeholderCaption(doc.element(ref)->tag) : QLatin1Char(' ') + text + QLatin1Char(' ');
    History::Step step(doc, QCoreApplication::translate("Edit", "Typing"), Merge::Typing, ref);
    // The other side keeps the one-line height of the last rotation. The placeholder that comes
    // back for an emptied box is measured the same way, so the object never keeps the size of
    // the text that was removed.
    if (ref.family == FamilyId::Rotextbox) {
        // The caption's width is its length along the reading direction, whatever the angle. The 0
        // is a filler that is never stored, because the update returns early when there is no
        // sizing.
        const double length = sizing ? captionSize(caption, sizing->font).width() : 0;
        doc.update<core::RotatedTextElement>(ref.index, [&](core::RotatedTextElement& e) {
            e.caption = caption;
            if (!sizing)
                return;
            // Vertical text grows in height and other text in width. With a length of 1500 at 90
            // degrees, height becomes 1500 and width is left alone.
            if (sizing->angle == 270 || sizing->angle == 90)
                e.height = float(length);
            else
                e.width = float(length);
        });
    } else {
        doc.update<core::TextElement>(ref.index, [&caption](core::TextElement& e) {
            e.caption = caption;
            fitToCaption(e);
        });
    }
    // The anchor is synced here only when the placeholder came back, unlike in typeText, which
    // does it on each call. The step is still open at this point, so form changes made by the sync
    // belong to it.
    if (blank)
        syncAnchor(doc, state, ref);
    return true;
}

// --- font, style, alignment, colour ---

float fontPointSize(double requested) {
    // The clamp has the last word, so the result lies between 1 and 1000 points: a requested 0.25
    // becomes 1.
    return std::clamp(core::finiteFloat(requested, 1000, 12), 1.0f, 1000.0f);
}

bool setFont(document::FormDocument& doc, const ElementRef& ref, const FontValues& font,
             const TextSizing& sizing) {
    const float size = fontPointSize(font.size);
    History::Step step(doc, QCoreApplication::translate("Edit", "Font"));
    // All font fields are set before the box is fitted, since a text label is measured from its
    // own fields. Doing it in one update keeps the font and the size in one step.
    return updateText(doc, ref, [&](auto& e) {
        e.foreColor = font.colour;
        e.fontSize = size;
        e.fontName = font.name;
        e.fontBold = font.bold;
        e.fontUnderline = font.underline;
        // An absent italic value leaves the element's own setting untouched instead of clearing
        // it.
        if (font.italic)
            e.fontItalic = *font.italic;
        // A text label follows its caption in its own font, whatever the rotation list shows.
        fitText(e, sizing);
    });
}

bool setFontStyle(document::FormDocument& doc, const ElementRef& ref, FontStyle style, bool on,
                  const TextSizing& sizing) {
    History::Step step(doc, QCoreApplication::translate("Edit", "Font Style"));
    // The conditional picks the member itself, not a copy, so the assignment writes into the
    // element; this works only while the three members share one type. Any style other than Bold
    // and Underline lands on italic.
    return updateText(doc, ref, [&](auto& e) {
        (style == FontStyle::Bold        ? e.fontBold
         : style == FontStyle::Underline ? e.fontUnderline
                                         : e.fontItalic) = on;
        fitText(e, sizing);
    });
}

bool setAlignment(document::FormDocument& doc, int slot, int alignment) {
    // The clamp is applied to the int before it is narrowed: 65537 becomes 2, whereas narrowing
    // first would wrap it to 1.
    return changeIn<core::TextElement>(
        doc, slot, QCoreApplication::translate("Edit", "Alignment"),
        [alignment](core::TextElement& e) { e.alignment = std::int16_t(std::clamp(alignment, 0, 2)); });
}

bool setTextColour(document::FormDocument& doc, const ElementRef& ref, core::Colour colour) {
    History::Step step(doc, QCoreApplication::translate("Edit", "Text Colour"));
    // Colour does not affect the measured caption, so no refit follows.
    return updateText(doc, ref, [colour](auto& e) { e.foreColor = colour; });
}

bool setCodeBackStyle(document::FormDocument& doc, int slot, bool code) {
    // No step is opened here. Inside a caller's step the change joins it; otherwise the history
    // records it in an implicit step named "Change", which closes once control returns to the
    // event loop.
    return doc.update<core::TextElement>(slot, [code](core::TextElement& t) { t.backStyle = code ? 1 : 0; });
}

// --- rotation ---

bool fitRotation(document::FormDocument& doc, const ElementRef& ref, const TextSizing& sizing) {
    // Called from setRotation, this step only deepens the one already open, so the angle and the
    // new size stay a single undo step.
    History::Step step(doc, QCoreApplication::translate("Edit", "Rotation"));
    return updateText(doc, ref, [&sizing](auto& e) { fitText(e, sizing); });
}

bool setRotation(document::FormDocument& doc, const ElementRef& ref, const TextSizing& sizing) {
    if (!doc.exists(ref))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Rotation"));
    // Only a rotated text stores an angle. It is set in an update of its own, but the history
    // keeps one entry per element with its first "before" and final "after", so the two updates
    // undo as one.
    if (ref.family == FamilyId::Rotextbox)
        doc.update<core::RotatedTextElement>(
            ref.index, [&sizing](core::RotatedTextElement& e) { e.angle = std::int16_t(sizing.angle); });
    fitRotation(doc, ref, sizing);
    return true;
}

// --- shapes ---

bool setBorderWidth(document::FormDocument& doc, int slot, int width) {
    const auto w = std::int16_t(width);
    return changeIn<core::ShapeElement>(doc, slot, QCoreApplication::translate("Edit", "Border Width"),
                                        [w](core::ShapeElement& s) {
                                            s.borderWidth = w;
                                            // Changing the border width also snaps the shape to
                                            // whole units, with halves going to the even
                                            // neighbour: 2.5 becomes 2 and 3.5 becomes 4. A shape
                                            // at a fractional place therefore yields an undo step
                                            // even when the width stays the same.
                                            s.left = float(core::roundHalfEven(s.left));
                                            s.top = float(core::roundHalfEven(s.top));
                                            s.width = float(core::roundHalfEven(s.width));
                                            s.height = float(core::roundHalfEven(s.height));
                                        });
}

bool setBorderStyle(document::FormDocument& doc, int slot, int style) {
    return changeIn<core::ShapeElement>(
        doc, slot, QCoreApplication::translate("Edit", "Border Style"),
        [style](core::ShapeElement& s) { s.borderStyle = std::int16_t(style); });
}

bool setFillStyle(document::FormDocument& doc, int slot, int style) {
    return changeIn<core::ShapeElement>(
        doc, slot, QCoreApplication::translate("Edit", "Fill"),
        [style](core::ShapeElement& s) { s.fillStyle = std::int16_t(style); });
}

bool setBorderColour(document::FormDocument& doc, int slot, core::Colour colour) {
    return changeIn<core::ShapeElement>(doc, slot, QCoreApplication::translate("Edit", "Border Colour"),
                                        [colour](core::ShapeElement& s) { s.borderColor = colour; });
}

bool setFillColour(document::FormDocument& doc, int slot, core::Colour colour, bool solid) {
    return changeIn<core::ShapeElement>(doc, slot, QCoreApplication::translate("Edit", "Fill Colour"),
                                        [=](core::ShapeElement& s) {
                                            s.fillColor = colour;
                                            // Set along with the colour in one update, so undo
                                            // brings back the former style as well. Without solid
                                            // the current fill style stays.
                                            if (solid)
                                                s.fillStyle = 0;
                                        });
}

// --- lines ---

bool setLineWidth(document::FormDocument& doc, int slot, int width) {
    // Unlike setBorderWidth, this leaves the coordinates unrounded.
    return changeIn<core::LineElement>(
        doc, slot, QCoreApplication::translate("Edit", "Line Width"),
        [width](core::LineElement& l) { l.borderWidth = std::int16_t(width); });
}

bool setLineStyle(document::FormDocument& doc, int slot, int style) {
    return changeIn<core::LineElement>(
        doc, slot, QCoreApplication::translate("Edit", "Line Style"),
        [style](core::LineElement& l) { l.borderStyle = std::int16_t(style); });
}

bool setLineColour(document::FormDocument& doc, int slot, core::Colour colour) {
    return changeIn<core::LineElement>(doc, slot, QCoreApplication::translate("Edit", "Line Colour"),
                                       [colour](core::LineElement& l) { l.borderColor = colour; });
}

// --- images ---

bool importImage(document::FormDocument& doc, int index, const QString& placeholder) {
    return changeIn<core::ImageElement>(doc, index, QCoreApplication::translate("Edit", "Import Image"),
                                        [&placeholder](core::ImageElement& i) {
                                            // The picture and the tag are kept equal, as loadImage
                                            // also does; the size of the element is not touched.
                                            i.viewer.setPicture(placeholder);
                                            i.tag = placeholder;
                                        });
}

bool loadImage(document::FormDocument& doc, int index, const QString& path) {
    const core::ImageElement* current = doc.image(index);
    if (!current)
        return false;
    // The loading works on a copy, which then replaces the element in one step.
    core::ImageElement e = *current;
    // An empty path keeps the present picture, and the call then just resets the zoom and
    // recomputes the size.
    if (!path.isEmpty())
        e.viewer.setPicture(path);
    e.viewer.zoomPercent = 100;
    const int pw = e.viewer.imageWidth(), ph = e.viewer.imageHeight();
    // Without a picture of positive size the element keeps its width and height, but the zoom and
    // tag are still stored below.
    if (!e.viewer.isEmpty() && pw > 0 && ph > 0) {
        double dpi = e.viewer.resolution();
        // Written as a negation so that NaN is caught too; zero, negative and infinite resolutions
        // also fall back to 400, which keeps the division below finite.
        if (!(dpi > 0) || !std::isfinite(dpi))
            dpi = 400;
        // There are 1440 twips to the inch, so 800 pixels at 400 dpi are 2 inches, or 2880 twips.
        const double w = pw * 1440.0 / dpi, h = ph * 1440.0 / dpi;
        double width = w, height = h;
        // A vector picture ignores its resolution and gets a fixed width, with the height in
        // proportion: a picture twice as wide as high becomes 720 by 360. The test is for
        // equality, so flags with further bits set take the pixel-based size.
        if (e.viewer.imageFlags() == core::Picture::kVectorFlag) {
            width = 720;
            height = 720 * h / w;
        }
        // Never below one twip or beyond what a float place can hold.
        e.width = core::finiteFloat(std::max(width, 1.0), 1.0e7f, 720);
        e.height = core::finiteFloat(std::max(height, 1.0), 1.0e7f, 720);
    }
    // Read back from the viewer rather than from path, so the tag is also right when path was
    // empty.
    e.tag = e.viewer.picture();
    return changeIn<core::ImageElement>(doc, index, QCoreApplication::translate("Edit", "Load Image"),
                                        [&e](core::ImageElement& i) { i = e; });
}

bool rotateImage(document::FormDocument& doc, core::EditorState& state, int index) {
    if (!doc.image(index))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Rotate Image"));
    doc.update<core::ImageElement>(index, [](core::ImageElement& i) {
        i.viewer.rotate(1);
        // The box turns with its picture: 1440 by 720 becomes 720 by 1440, and left and top are
        // not adjusted here.
        std::swap(i.width, i.height);
    });
    syncAnchor(doc, state, {FamilyId::Graphicsbox, index});
    return true;
}

bool reproportion(document::FormDocument& doc, core::EditorState& state, int index) {
    const core::ImageElement* e = doc.image(index);
    if (!e)
        return false;
    const ElementRef ref{FamilyId::Graphicsbox, index};
    {
        History::Step step(doc, QCoreApplication::translate("Edit", "Reproportion"));
        const int pw = e->viewer.imageWidth(), ph = e->viewer.imageHeight();
        if (pw > 0 && ph > 0) {
            // The width is kept and the height follows the pixels: 800 by 400 pixels give a ratio
            // of 2, so a width of 1000 gets a height of 500.
            const double ratio = double(pw) / double(ph);
            doc.update<core::ImageElement>(
                index, [ratio](core::ImageElement& i) { i.height = float(i.width / ratio); });
        }
    }
    // Runs even when the picture had no usable size, and after the update, so the band is set from
    // the new bounds.
    setBand(state, doc.bounds(ref));
    // This ratio is height over width, the inverse of the one used above: 500 by 1000 gives 0.5.
    // The zero test guards the division.
    if ((e = doc.image(index)) && e->width != 0)
        state.aspectRatio = double(e->height) / double(e->width);
    return true;
}

// --- symbols ---

bool setSymbolData(document::FormDocument& doc, core::EditorState& state, int slot, const QString& data,
                   const SymbolFit& fit) {
    // Empty data is stored as it is, with no placeholder put in as typeText would do.
    return changeSymbol(
        doc, state, slot, QCoreApplication::translate("Edit", "Typing"), Merge::Typing,
        [&data](core::TextElement& e) { e.caption = data; }, fit);
}

bool setSymbology(document::FormDocument& doc, core::EditorState& state, int slot, int entry,
                  const SymbolFit& fit) {
    // The index is checked before any step is opened, because the change below looks the entry up
    // without a check.
    if (entry < 0 || entry >= core::symbologyCount())
        return false;
    return changeSymbol(
        doc, state, slot, QCoreApplication::translate("Edit", "Symbology"), Merge::None,
        [entry](core::TextElement& e) {
            const core::Symbology& s = core::symbologyAt(entry);
            e.linkItem = core::symbolLinkItem(s.zint);
            // Written for each entry, so switching away from one with the flag set clears it
            // again.
            e.symbol.ean8 = s.ean8;
        },
        fit);
}

bool setSymbolShowText(document::FormDocument& doc, core::EditorState& state, int slot, bool on,
                       const SymbolFit& fit) {
    return changeSymbol(
        doc, state, slot, QCoreApplication::translate("Edit", "Show Text"), Merge::None,
        [on](core::TextElement& e) { e.symbol.showText = on; }, fit);
}

bool setSymbolModule(document::FormDocument& doc, core::EditorState& state, int slot, double mm,
                     const SymbolFit& fit) {
    // The value is stored without a range check here, and fit then sizes the symbol with the new
    // module.
    return changeSymbol(
        doc, state, slot, QCoreApplication::translate("Edit", "Module Size"), Merge::None,
        [mm](core::TextElement& e) { e.symbol.moduleMm = float(mm); }, fit);
}

bool setSymbolLevel(document::FormDocument& doc, core::EditorState& state, int slot, int level,
                    const SymbolFit& fit) {
    return changeSymbol(
        doc, state, slot, QCoreApplication::translate("Edit", "Error Correction"), Merge::None,
        [level](core::TextElement& e) { e.symbol.qrLevel = level; }, fit);
}

} // namespace document
