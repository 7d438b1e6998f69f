// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures at print resolution. A 12-megapixel photo in a box 0.7 inch wide needs about 420 pixels
// across at 600 dpi; drawing it whole makes every job slow and every PDF huge. Before a picture is
// drawn it is scaled once (smoothly) to the pixels its printed box needs on the device, and the
// scaled copy is kept, so every label that shows it draws the same image (a PDF then embeds it
// once). A picture that is already small enough is drawn as it is.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <utility>

namespace core {
class Picture;
}

namespace print {

class PrintImages {
public:
    // Scaled copies kept, in bytes of pixels.
    static constexpr qsizetype kCacheBytes = 256LL * 1024 * 1024;

    PrintImages() : m_cache(kCacheBytes) {}

    // Device pixels that a box of rect (twips) covers at dpi, rounded up; empty for an empty box.
    static QSize pixelsNeeded(const QRectF& rect, double dpi);

    // The copy of image to draw into rect (twips) on a device of dpi, or nullptr when image
    // is to be drawn as it is (small enough already, empty, or a box with no area). The pointer is
    // valid until the next call.
    const QImage* scaledFor(const QImage& image, const QRectF& rect, double dpi);

    qsizetype scaledCount() const { return m_scaled; }

    // Whether the picture was read from a JPEG file (a photo), by the file's content; asked once
    // for each picture. Pictures without alpha only: Qt's JPEG reader gives none.
    bool isJpeg(const core::Picture& picture);

private:
    using Key = std::pair<qint64, qint64>; // the picture's cache key, the target size
    QCache<Key, QImage> m_cache;
    qsizetype m_scaled = 0;
    QHash<qint64, bool> m_jpeg; // image cache key: read from a JPEG file
};

} // namespace print
