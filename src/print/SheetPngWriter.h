// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheet images written as PNG files while the job draws on: each finished sheet is encoded on a
// worker thread (one thread where the machine has one core, or the sheet is very large), in the
// smallest PNG colour type that keeps every pixel unless a colour type is asked for: 1-bit when
// the sheet holds only black and white, 8-bit grey when it holds greys only, RGB otherwise.
// Sheets in flight are bounded in number and in bytes of pixels.

#include <QImage>
#include <QString>
#include <QStringView>
#include <deque>
#include <future>
#include <optional>

namespace print {

class SheetPngWriter {
public:
    enum class Colour { Auto, Rgb, Grey, Mono };
    // "auto", "rgb", "grey" (or "gray"), "mono"; nothing for another word.
    static std::optional<Colour> colourFor(QStringView name);
    // The sheet as it is written: Rgb as drawn, Grey as 8-bit grey, Mono as 1 bit (black below
    // half grey); Auto the smallest of them that keeps every pixel of the sheet.
    static QImage encodedImage(const QImage& sheet, Colour colour);

    // Sheets of more bytes than this are encoded on the drawing thread (no second copy in memory).
    static constexpr qsizetype kMaxSheetBytesInFlight = 128LL * 1024 * 1024;
    // workers: threads encoding beside the drawing one; 0 encodes each sheet before write() returns.
    explicit SheetPngWriter(int workers);
    ~SheetPngWriter();
    SheetPngWriter(const SheetPngWriter&) = delete;
    SheetPngWriter& operator=(const SheetPngWriter&) = delete;

    // Writes sheet into the file at path (made before, written from its start) as PNG, now or on a
    // worker; target is the name the file is for, in the message of a failure. A file that
    // cannot be written whole is removed.
    void write(QImage sheet, const QString& path, const QString& target, Colour colour);
    // A sheet written before, for the next one to be drawn on (its pixels are stale): a fresh
    // image of a whole sheet costs more to map into memory than to draw. Null when none is there
    // of that size and format.
    QImage spareSheet(const QSize& size, QImage::Format format);
    // Waits for every sheet; the message of the first that failed, empty when all were written.
    QString finish();
    // The message of a sheet that failed so far (waits for none).
    QString failure();

private:
    void collect(std::size_t keep);

    int m_workers = 0;
    // What each sheet in flight gives back (why it failed, the sheet's image) and its bytes of pixels.
    std::deque<std::pair<std::future<std::pair<QString, QImage>>, qsizetype>> m_pending;
    QImage m_spare;
    qsizetype m_pendingBytes = 0;
    QString m_failure;
};

} // namespace print
