// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One PDF made of the pages of several, in order, through qpdf: the sheets of a job drawn in parts
// on several threads, each part a PDF of Qt's engine. Pictures that several parts embed alike (a
// logo on every label) are kept once; each part's fonts stay its own (Qt's engine embeds a subset
// of its own glyphs for each document, numbered as that document first used them, so the subsets
// of two parts cannot stand in for each other).

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPDF;

namespace print {

class PdfJoin {
public:
    struct Part {
        QString path;  // a whole PDF file
        int pages = 0; // its first pages that the document takes
        // The file read ahead (readAhead), or null: read as the document is written.
        std::shared_ptr<QPDF> read;
    };

    // Parsing a part costs more than copying its pages: each part is read whole on the thread
    // that wrote it, into a document made beforehand on the job's thread (newPart; qpdf tells its
    // documents apart by a number each gets as it is made). False when the file cannot be read.
    static std::shared_ptr<QPDF> newPart();
    static bool readAhead(QPDF& pdf, const QString& path);
    // Before that, on the same thread: the pictures of black and white pixels that only one page
    // of the part at from draws (a merged symbol of its own on each label) become inline images
    // of that page, and the part without their objects is written to to, through scratch (a
    // document from newPart, used once). The join then copies a page and its content, not one
    // object a picture. False, and nothing written, when the part has no such picture or cannot
    // be read or written.
    static bool inlinePictures(QPDF& scratch, const QString& from, const QString& to);
    // Parts made inline at the same time at most (the others wait their turn).
    static constexpr int kPartsInlineAtOnce = 8;

    // Writes the pages of parts, in order, as one PDF to path; mend, when given, is done to the
    // joined document just before it is written (the photos' streams set). False, with qpdf's
    // reason in *error, when a part cannot be read or the document cannot be written.
    static bool write(const std::vector<Part>& parts, const QString& path,
                      const std::function<void(QPDF&)>& mend = {}, QString* error = nullptr);
};

} // namespace print
