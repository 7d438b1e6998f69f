// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/StandardFormats.h"

#include <QCoreApplication>

namespace formats {

namespace {

// The editor's caption after a standard format: the description followed by 31 blanks
// (30 for Executive).
QString caption(const char* utf8, int blanks = 31) {
    // The text arrives in a variable, which is why the callers wrap their literals in
    // QT_TRANSLATE_NOOP: that marks them for the translation tools, and the lookup happens here.
    // The blanks are added after it, so no translation has to carry them. A literal that ends in a
    // blank of its own gets 32.
    return QCoreApplication::translate("Formats", utf8) + QString(blanks, u' ');
}

// Lengths are in twips, 1440 to the inch, and rows come before columns, the reverse of the
// captions' "2 c, 5 r". For the business cards 5040 x 2880 is 3½ x 2 inches, and the left margin
// with two columns takes 1080 + 2 * 5040 = 11160 of a Letter sheet's 12240.
StandardFormat stock(const char* menu, const char* editor, float left, float top, float width, float height,
                     int rows, int columns, float columnGap, float rowGap) {
    StandardFormat f;
    f.menuCaption = QCoreApplication::translate("Formats", menu);
    f.editorCaption = caption(editor);
    f.leftMargin = left;
    f.topMargin = top;
    f.labelWidth = width;
    f.labelHeight = height;
    f.rowCount = rows;
    f.columnCount = columns;
    f.setsGaps = true;
    f.columnGap = columnGap;
    f.rowGap = rowGap;
    f.millimetres = false;
    return f;
}

// A sheet size is one label inside margins of 360 twips, a quarter inch. For the inch sizes the
// label is thus the paper less 720 each way: Letter has 12240 - 720 = 11520 by 15840 - 720 =
// 15120. The editor text comes in translated and padded already, because Executive takes another
// number of blanks.
StandardFormat paper(const char* menu, QString editor, float width, float height, bool mm) {
    StandardFormat f;
    f.menuCaption = QCoreApplication::translate("Formats", menu);
    f.editorCaption = std::move(editor);
    f.leftMargin = 360;
    f.topMargin = 360;
    f.labelWidth = width;
    f.labelHeight = height;
    f.rowCount = 1;
    f.columnCount = 1;
    f.setsGaps = false;
    f.millimetres = mm;
    return f;
}

std::vector<StandardFormat> build() {
    // The position in this vector is the index that applyStandardFormat() takes, so moving an
    // entry changes what an index means.
    std::vector<StandardFormat> v;
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Business Cards (2'' x 3½'')"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)"), 1080,
                      720, 5040, 2880, 5, 2, 0, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Post Cards (3 ½'' x 6'')"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Post Cards 3½'' x 6'', 1 column, 3 r) "),
                      1800, 720, 8640, 5040, 3, 1, 0, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Very Small Labels (½\" x 1¾\")"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) "),
                      400, 720, 2520, 720, 20, 4, 453, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Small Labels (1'' x 2 5/8'')"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Small Labels 1'' x 2 5/8'',  3 c, 10 r) "),
                      360, 720, 3780, 1440, 10, 3, 240, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Medium Labels (1 1/3'' x 4'')"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) "),
                      360, 1200, 5760, 1920, 7, 2, 180, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Large Labels (2'' x 4'')"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) "), 360,
                      720, 5760, 2880, 5, 2, 180, 0));
    v.push_back(stock(QT_TRANSLATE_NOOP("Formats", "&Diskette Face Labels (2'' x 2 2/3'' )"),
                      QT_TRANSLATE_NOOP("Formats", "Form Editor (3.5 '' Diskette, 3 c, 5 r) "), 360, 720,
                      3840, 2880, 5, 3, 144, 0));
    v.push_back(paper(QT_TRANSLATE_NOOP("Formats", "A&4 (297 mm x 210 mm)"),
                      caption(QT_TRANSLATE_NOOP("Formats", "Form Editor  (A4 Letter Size 297 mm x 210 mm) ")),
                      11376, 16387, true));
    v.push_back(paper(QT_TRANSLATE_NOOP("Formats", "Le&tter (11\" x 8½\")"),
                      caption(QT_TRANSLATE_NOOP("Formats", "Form Editor (Letter Size 11'' x 8½'')")), 11520,
                      15120, false));
    v.push_back(paper(QT_TRANSLATE_NOOP("Formats", "Le&gal (14\" x 8½\")"),
                      caption(QT_TRANSLATE_NOOP("Formats", "Form Editor (Legal Letter 14'' x 8½'')")), 11520,
                      19440, false));
    v.push_back(
        paper(QT_TRANSLATE_NOOP("Formats", "&Executive (10½\" x 7¼\")"),
              caption(QT_TRANSLATE_NOOP("Formats", "Form Editor (Executive Letter 10½'' x 7¼'')"), 30), 9720,
              14400, false));
    return v;
}

} // namespace

const std::vector<StandardFormat>& standardFormats() {
    // Built in the language of the first call, and built again when the language has changed
    // since (the first menu caption tells), so menus and captions follow the installed translation.
    static std::vector<StandardFormat> formats = build();
    // This literal has to equal the first entry's in build(), or the comparison would fail and
    // later calls would build the list again. A rebuild replaces the elements but not the vector,
    // so keep no reference to a single format across calls.
    if (formats.front().menuCaption != QCoreApplication::translate("Formats", "&Business Cards (2'' x 3½'')"))
        formats = build();
    return formats;
}

void applyStandardFormat(int index, core::SheetFormat& format) {
    const auto& all = standardFormats();
    if (index < 0 || index >= static_cast<int>(all.size()))
        return;
    const StandardFormat& f = all[static_cast<size_t>(index)];
    format.leftMargin = f.leftMargin;
    format.topMargin = f.topMargin;
    format.labelWidth = f.labelWidth;
    format.labelHeight = f.labelHeight;
    // The largest count in build() is 20, so the narrowing to 16 bits loses nothing.
    format.rowCount = static_cast<std::int16_t>(f.rowCount);
    format.columnCount = static_cast<std::int16_t>(f.columnCount);
    // For a paper size the format keeps the gaps it had; with one row and one column there is no
    // neighbouring label for them to act on.
    if (f.setsGaps) {
        format.columnGap = f.columnGap;
        format.rowGap = f.rowGap;
    }
    // The two flags are written as opposites, so one unit is chosen whatever the format held
    // before.
    format.inchUnits = !f.millimetres;
    format.mmUnits = f.millimetres;
    // A built-in stock is no catalogue stock: it prints on the printer's own paper.
    format.clearStockPaper();
}

} // namespace formats
