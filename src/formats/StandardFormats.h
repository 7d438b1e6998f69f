// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eleven built-in label stocks and sheet sizes of the "Standard Formats" menu.

#include "core/SheetFormat.h"

#include <QString>
#include <vector>

namespace formats {

struct StandardFormat {
    QString menuCaption;   // "&Business Cards (2'' x 3½'')" ...
    QString editorCaption; // caption text with its trailing blanks exactly as the editor shows it
    float leftMargin = 0, topMargin = 0, labelWidth = 0, labelHeight = 0; // twips
    int rowCount = 1, columnCount = 1;
    bool setsGaps = false; // the seven label stocks set the gaps; the four paper sizes keep them
    float columnGap = 0, rowGap = 0;
    bool millimetres = false;
};

// Eleven, in menu order (the menu puts a separator after the seventh).
const std::vector<StandardFormat>& standardFormats();

// Writes the stock's margins, label size, rows and columns into format, its gaps when it sets
// them, and the unit flags; a catalogue stock's paper is dropped. cropMarks is never touched. An index out of
// range changes nothing.
void applyStandardFormat(int index, core::SheetFormat& format);

} // namespace formats
