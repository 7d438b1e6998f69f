// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Format.h"

#include "document/FormDocument.h"
#include "document/History.h"

namespace document {

// Sets a form's sheet format while a named history step is open, after ruling out a format equal
// to the present one.
bool changeFormat(document::FormDocument& doc, const core::SheetFormat& f, const QString& text) {
    if (f == doc.format())
        return false;
    History::Step step(doc, text);
    doc.setFormat(f);
    return true;
}

} // namespace document
