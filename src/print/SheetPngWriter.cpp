// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetPngWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace print {

namespace {
// Writes image into file as PNG; an empty text when it was written whole, else why not.
QString writePng(const QImage& image, const QString& path, const QString& target) {
    QFile file(path);
    // The hidden part file is there already; it is never made anew here, so a part file that a
    // signal's clean-up removed before this worker came to it stays gone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly)) {
        QFile::remove(path);
        return QCoreApplication::translate("Print", "Cannot write the image file %1. %2")
            .arg(target, file.errorString());
    }
    bool written = image.save(&file, "PNG");
    // Data may still sit in QFile's buffer when save() returns, so a full disk can show only at
    // the flush.
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    if (written) {
        file.close();
        return QString();
    }
    const QString dir = QFileInfo(target).absolutePath();
    const QStorageInfo storage(dir);
    // Less than 1 MiB free counts as a full disk, and the system's own text for that replaces the
    // file's error.
    const bool full = storage.isValid() && storage.bytesAvailable() < 1024 * 1024;
    const QString why = full ? QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'.' : file.errorString();
    // Closed only after the reason was read, since closing a QIODevice resets its error string.
    file.close();
    QFile::remove(file.fileName());
    return QCoreApplication::translate("Print", "Cannot write the image file %1. %2").arg(target, why);
}
} // namespace

// The match is exact and case-sensitive: "RGB" gives nothing.
std::optional<SheetPngWriter::Colour> SheetPngWriter::colourFor(QStringView name) {
    if (name == u"auto")
        return Colour::Auto;
    if (name == u"rgb")
        return Colour::Rgb;
    if (name == u"grey" || name == u"gray")
        return Colour::Grey;
    if (name == u"mono")
        return Colour::Mono;
    return std::nullopt;
}

QImage SheetPngWriter::encodedImage(const QImage& sheet, Colour colour) {
    if (colour == Colour::Auto) {
        // The scan below reads pixels as QRgb, so other formats are converted to 32 bits first;
        // this copy serves the scan alone.
        const QImage rgb = sheet.format() == QImage::Format_RGB32 || sheet.format() == QImage::Format_ARGB32
                               ? sheet
                               : sheet.convertToFormat(QImage::Format_RGB32);
        bool grey = true, mono = true;
        const int width = rgb.width(), height = rgb.height();
        for (int y = 0; y < height && grey; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // The alpha byte is masked off, so only the colour decides.
                const QRgb p = line[x] & 0xFFFFFF;
                if (p == 0 || p == 0xFFFFFF)
                    continue;
                mono = false;
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                    grey = false;
                    break;
                }
            }
        }
        // Black and white alone leave both flags true and give Mono. One pixel of 0x808080 clears
        // mono and gives Grey; one of 0xFF0000 clears both and gives Rgb.
        colour = mono ? Colour::Mono : grey ? Colour::Grey : Colour::Rgb;
    }
    switch (colour) {
    case Colour::Mono: {
        // A plain threshold, so that grey edges do not turn into dither patterns.
        QImage bits = sheet.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
        bits.setDotsPerMeterX(sheet.dotsPerMeterX());
        bits.setDotsPerMeterY(sheet.dotsPerMeterY());
        return bits;
    }
    case Colour::Grey: {
        QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
        grey.setDotsPerMeterX(sheet.dotsPerMeterX());
        grey.setDotsPerMeterY(sheet.dotsPerMeterY());
        return grey;
    }
    default:
        return sheet;
    }
}

SheetPngWriter::SheetPngWriter(int workers) : m_workers(std::max(0, workers)) {}

SheetPngWriter::~SheetPngWriter() {
    // No worker may outlive the writer. The message is dropped here, so a caller who wants it
    // calls finish() first.
    finish();
}

void SheetPngWriter::write(QImage sheet, const QString& path, const QString& target, Colour colour) {
    const qsizetype bytes = sheet.sizeInBytes();
    if (m_workers == 0 || bytes > kMaxSheetBytesInFlight) {
        // Sheets in flight are collected first: their pixels are off the count before this sheet
        // is encoded, and an earlier sheet's failure is recorded before this one's.
        collect(0);
        const QString why = writePng(encodedImage(sheet, colour), path, target);
        if (!why.isEmpty() && m_failure.isEmpty())
            m_failure = why;
        return;
    }
    // Room for this sheet: at most one in flight per worker, and their pixels within the bound.
    while (!m_pending.empty() &&
           (m_pending.size() >= std::size_t(m_workers) || m_pendingBytes + bytes > kMaxSheetBytesInFlight))
        collect(m_pending.size() - 1);
    // The sheet is moved into the task and handed back with the result, so that collect() can keep
    // it as the spare. With 50 MiB sheets two may be in flight; a third would make 150 MiB, over
    // the bound of 128, and waits for the oldest.
    m_pending.emplace_back(std::async(std::launch::async,
                                      [sheet = std::move(sheet), path, target, colour]() mutable {
                                          QString why = writePng(encodedImage(sheet, colour), path, target);
                                          return std::make_pair(std::move(why), std::move(sheet));
                                      }),
                           bytes);
    m_pendingBytes += bytes;
}

// Takes results from the oldest on, blocking in get() until no more than keep are left. As the
// queue is in the order of writing, the first failure kept is that of the earliest failed sheet,
// not of the quickest worker.
void SheetPngWriter::collect(std::size_t keep) {
    while (m_pending.size() > keep) {
        auto [why, sheet] = m_pending.front().first.get();
        m_pendingBytes -= m_pending.front().second;
        m_pending.pop_front();
        if (m_spare.isNull())
            m_spare = std::move(sheet);
        if (!why.isEmpty() && m_failure.isEmpty())
            m_failure = why;
    }
}

QImage SheetPngWriter::spareSheet(const QSize& size, QImage::Format format) {
    if (m_spare.size() != size || m_spare.format() != format)
        return QImage();
    // Moving leaves m_spare null, which lets collect() store the next returned sheet.
    return std::move(m_spare);
}

QString SheetPngWriter::failure() {
    // Only the oldest sheet is asked, with no waiting, so a failure behind an unfinished sheet is
    // not reported until that one is done.
    while (!m_pending.empty() &&
           m_pending.front().first.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        collect(m_pending.size() - 1);
    return m_failure;
}

QString SheetPngWriter::finish() {
    // The message is kept, so a second call finds nothing to wait for and returns the same text.
    collect(0);
    return m_failure;
}

} // namespace print
