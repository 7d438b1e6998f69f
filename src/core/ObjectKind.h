// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace core {

// The five element families of a form.
enum class FamilyId { Textbox, Shapebox, Linebox, Graphicsbox, Rotextbox };

// A reference to one element: its family and index.
struct ElementRef {
    FamilyId family = FamilyId::Textbox;
    int index = 0; // 0 means none
    bool isValid() const { return index > 0; }
    bool operator==(const ElementRef&) const = default;
};

enum class ObjectKind {
    None, // no element, or a Textbox with an unknown tag
    Text,
    BarCode,
    Postnet,
    Square,
    Circle,
    Line,
    HorizontalLine,
    VerticalLine,
    RotatedText,
    Image,
    Symbol, // a bar code of libzint (Code 128, EAN, QR Code, ...): tag "symbol"
};

// The kind a Textbox tag names ("text", "barcode", ...); None for any other tag.
ObjectKind kindFromTag(const QString& tag);
// The tag of a kind ("text", "barcode", "square", ..., "rotate"); empty for Image and None.
QString tagOfKind(ObjectKind kind);

// What a kind is called where an object is named to the user ("Text", "Bar Code", "Rectangle",
// "Oval", ...); empty for None. Bar codes of every symbology are "Bar Code".
QString kindName(ObjectKind kind);

// Kinds whose Textbox is the anchor of a Shapebox or Linebox.
inline bool isShapeKind(ObjectKind k) {
    return k == ObjectKind::Square || k == ObjectKind::Circle;
}
inline bool isLineKind(ObjectKind k) {
    return k == ObjectKind::Line || k == ObjectKind::HorizontalLine || k == ObjectKind::VerticalLine;
}
// Text-like kinds: their handles are shown but do not resize.
inline bool isTextLike(ObjectKind k) {
    return k == ObjectKind::Text || k == ObjectKind::BarCode || k == ObjectKind::Postnet ||
           k == ObjectKind::RotatedText || k == ObjectKind::Symbol;
}

} // namespace core
