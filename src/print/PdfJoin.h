// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One PDF made of the pages of several, in order, through qpdf: the sheets of a job drawn in parts
// on several threads, each part a PDF of Qt's engine. Pictures that several parts embed alike (a
// logo on every label) are kept once; each part's fonts stay its own (Qt's engine embeds a subset
// of its own glyphs for each document, numbered as that document first used them, so the subsets
// of two parts cannot stand in for each other).

#include <QString>
#include <vector>

namespace print {

class PdfJoin {
public:
    struct Part {
        QString path;  // a whole PDF file
        int pages = 0; // its first pages that the document takes
    };

    // Writes the pages of parts, in order, as one PDF to path. False, with qpdf's reason in *error,
    // when a part cannot be read or the document cannot be written.
    static bool write(const std::vector<Part>& parts, const QString& path, QString* error = nullptr);
};

} // namespace print
