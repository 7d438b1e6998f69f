// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test fixtures arranged straight in a form, as no command of the editor would set them up
// (odd places, locked objects, emptied captions). The element itself, writable: not recorded
// in the undo history and not repainted; a test that needs either changes the element with
// FormDocument::update instead.

#include "document/FormDocument.h"

inline core::TextElement* arrangeText(document::FormDocument& d, int i) {
    return d.readerElement<core::TextElement>(i);
}
inline core::ShapeElement* arrangeShape(document::FormDocument& d, int i) {
    return d.readerElement<core::ShapeElement>(i);
}
inline core::LineElement* arrangeLine(document::FormDocument& d, int i) {
    return d.readerElement<core::LineElement>(i);
}
inline core::ImageElement* arrangeImage(document::FormDocument& d, int i) {
    return d.readerElement<core::ImageElement>(i);
}
inline core::RotatedTextElement* arrangeRotated(document::FormDocument& d, int i) {
    return d.readerElement<core::RotatedTextElement>(i);
}
inline core::ElementBase* arrangeElement(document::FormDocument& d, const core::ElementRef& ref) {
    switch (ref.family) {
    case core::FamilyId::Textbox:
        return arrangeText(d, ref.index);
    case core::FamilyId::Shapebox:
        return arrangeShape(d, ref.index);
    case core::FamilyId::Linebox:
        return arrangeLine(d, ref.index);
    case core::FamilyId::Graphicsbox:
        return arrangeImage(d, ref.index);
    case core::FamilyId::Rotextbox:
        return arrangeRotated(d, ref.index);
    }
    return nullptr;
}
