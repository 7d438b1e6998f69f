// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintImages.h"

#include "core/Picture.h"

#include <QImageReader>
#include <cmath>

namespace print {

QSize PrintImages::pixelsNeeded(const QRectF& rect, double dpi) {
    const QRectF r = rect.normalized();
    if (!(dpi > 0) || !(r.width() > 0) || !(r.height() > 0))
        return QSize();
    const double perTwip = dpi / 1440.0;
    const double w = std::ceil(r.width() * perTwip), h = std::ceil(r.height() * perTwip);
    // A box larger than any picture we load (40 megapixels) never needs scaling down.
    if (w > 1e6 || h > 1e6)
        return QSize();
    return QSize(std::max(1, int(w)), std::max(1, int(h)));
}

const QImage* PrintImages::scaledFor(const QImage& image, const QRectF& rect, double dpi) {
    if (image.isNull())
        return nullptr;
    const QSize need = pixelsNeeded(rect, dpi);
    if (need.isEmpty() || (image.width() <= need.width() && image.height() <= need.height()))
        return nullptr;
    // Never scale up along one side while scaling down along the other: the box's aspect may
    // differ from the picture's, and the painter stretches the copy into the box as it would the
    // original.
    const QSize target(std::min(need.width(), image.width()), std::min(need.height(), image.height()));
    const Key key(image.cacheKey(), (qint64(target.width()) << 32) | qint64(target.height()));
    if (QImage* hit = m_cache.object(key))
        return hit;
    auto* copy = new QImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ++m_scaled;
    const qsizetype cost = std::max<qsizetype>(1, copy->sizeInBytes());
    if (!m_cache.insert(key, copy, cost)) // larger than the whole cache (never within the pixel bound)
        return nullptr;
    return m_cache.object(key);
}

bool PrintImages::isJpeg(const core::Picture& picture) {
    const QImage image = picture.image();
    if (image.isNull() || image.hasAlphaChannel())
        return false;
    const qint64 key = image.cacheKey();
    if (auto it = m_jpeg.constFind(key); it != m_jpeg.constEnd())
        return *it;
    if (m_jpeg.size() >= 4096)
        m_jpeg.clear();
    // The file the picture was read from, by its content (not its name).
    const bool jpeg =
        !picture.jpegBytes().isEmpty() ||
        (!picture.picture().isEmpty() && QImageReader::imageFormat(picture.picture()) == "jpeg");
    m_jpeg.insert(key, jpeg);
    return jpeg;
}

} // namespace print
