// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF written under a hidden temporary name beside its file and renamed into place only when it
// was written whole, so a full disk or a failed job never leaves a cut file under the name.

#include <QString>
#include <functional>

namespace print {

class InputFiles;
class PdfImageStreams;

class PdfPartFile {
public:
    // Makes the hidden part file for a PDF to be written to output (a link keeps pointing where it
    // did: the file it names is the one replaced), with the permissions the finished file gets.
    // False, and error, when it cannot be made.
    bool open(const QString& output, QString* error);
    bool isOpen() const { return !m_part.isEmpty(); }
    // The part file the PDF engine writes, and the file it becomes.
    QString part() const { return m_part; }
    QString target() const { return m_target; }
    // Removes the part file: nothing was written.
    void discard();
    // Moves the part file onto its target when the PDF is whole (and painterOk) and the target is
    // none of inputs; otherwise removes it. Returns the failure's message, or an empty text.
    // photos: the streams of the photos drawn, set in the whole PDF before it is moved (a PDF
    // whose streams cannot be set is moved as the engine wrote it).
    QString finish(bool painterOk, const InputFiles& inputs, const PdfImageStreams* photos = nullptr);
    // The failure's message when the part is not whole (or not painterOk), else an empty text;
    // the part stays (a part of a document joined from several).
    QString check(bool painterOk) const;
    // The part written anew: write(part, spare) writes it to spare, a second part file beside it,
    // which then takes the part's place when it is whole. False, and the part as it was, when
    // write fails or the file is not whole.
    bool rewrite(const std::function<bool(const QString& from, const QString& to)>& write);

private:
    QString m_target;
    QString m_part;
};

} // namespace print
