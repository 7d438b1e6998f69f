// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changing the sheet format of a form as one undoable step: Format Control's values and crop
// marks, a format template, a label stock, a standard format.

#include "core/SheetFormat.h"

#include <QString>

namespace document {
class FormDocument;
}

namespace document {

// Gives the form the sheet format f as one step named text ("Format", "Crop Marks", ...). False,
// and nothing to undo, when the form has that format already.
bool changeFormat(document::FormDocument& doc, const core::SheetFormat& f, const QString& text);

} // namespace document
