/*
 * Compares formats before opening the step, so an unchanged format returns early and setFormat
 * runs only while recording.
 */
#include "editor/commands/Format.h"

#include "core/FormDocument.h"
#include "editor/commands/History.h"

namespace editor::commands {

bool changeFormat(core::FormDocument& doc, const core::SheetFormat& f, const QString& text) {
    if (f == doc.format())
        return false;
    History::Step step(doc, text);
    doc.setFormat(f);
    return true;
}

} // namespace editor::commands
