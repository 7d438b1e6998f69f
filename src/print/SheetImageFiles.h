// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of a job's sheet images: each finished sheet written under a hidden name beside its
// file (a PNG sheet encoded on a worker, an SVG sheet's bytes at once), and at the end every sheet
// renamed into place, or all removed when one failed.

#include "print/SheetPngWriter.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QByteArray;
class QSize;

class QTemporaryFile;

namespace print {

class InputFiles;

class SheetImageFiles {
public:
    // The file sheet (1-based) of a job of sheets is written to: path's name with "-1", "-2", ...
    // before its suffix (path itself when the job has one sheet).
    static QString sheetPath(const QString& path, int sheet, int sheets);

    // The PNG colour type of the sheets (Auto: the smallest that keeps every pixel).
    void setColour(SheetPngWriter::Colour colour) { m_colour = colour; }
    SheetPngWriter::Colour colour() const { return m_colour; }
    // Threads encoding PNG sheets beside the drawing one (-1: all the machine has but one; 0:
    // each sheet encoded as it is written, on the drawing thread).
    void setEncoders(int workers) { m_encoders = workers; }
    // The sheets written so far.
    int count() const { return int(m_parts.size()); }
    // The number of the next sheet written: a part of a job drawn in parts begins further on.
    int nextSheet() const { return m_first + count(); }
    void setFirstSheet(int sheet) { m_first = sheet; }
    // Forgets the sheets written (a new job begins).
    void clear() { m_parts.clear(); }
    // The hidden files of a part's first `sheets` sheets, handed to the job's own files (adopt);
    // the part's further sheets are removed. A PNG sheet still being encoded is waited for: a
    // failure is returned in *failure.
    QStringList takeSheets(int sheets, QString* failure);
    void adopt(const QStringList& sheets) { m_parts << sheets; }
    // A sheet image an earlier sheet's encoding has done with, or a null image.
    QImage spareSheet(const QSize& size, QImage::Format format);

    // The next sheet of the images of path, under a hidden name. False, and failure, when it
    // cannot be written; a PNG sheet's failure on its worker is told at a later sheet or at finish.
    bool writePng(const QString& path, QImage image, QString* failure);
    bool writeSvg(const QString& path, const QByteArray& bytes, QString* failure);
    // The end of the job: when ok, every sheet renamed into place (the names in written), or
    // none when one cannot be; otherwise every sheet removed. Returns the failure's message, or
    // an empty text.
    QString finish(const QString& path, bool ok, const InputFiles& inputs, QStringList* written);
    // Removes the hidden files of the sheets written so far.
    void discard();

private:
    // Makes the hidden part file of the next sheet of path (named: the sheet's name in messages).
    bool openPart(const QString& path, QTemporaryFile& part, QString& named) const;
    // Removes a part file that failed and says why, naming its sheet; false.
    static bool fail(const QTemporaryFile& part, const QString& named, const QString& why, QString* failure);
    QStringList m_parts; // hidden files of the sheets written so far
    int m_first = 1;
    int m_encoders = -1;
    SheetPngWriter::Colour m_colour = SheetPngWriter::Colour::Auto;
    std::unique_ptr<SheetPngWriter> m_png; // PNG sheets being encoded
};

} // namespace print
