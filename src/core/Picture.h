// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture behind an image object: loads a raster image (PNG, JPEG, BMP, GIF, TIFF, WebP) or
// an SVG drawing from a path, reports its pixel size, stored resolution and kind, turns raster
// images by quarter turns and draws itself stretched into a rectangle on any painter.
//
// Copies share the decoded picture (implicit sharing), so element values stay cheap to copy.
//
// Outside input: only regular files are opened (a directory, device or FIFO is refused at once),
// files above kMaxFileBytes and images above kMaxPixels are refused before decoding, and Qt's
// image reader runs with an allocation limit, so a small file that claims 50,000 x 50,000 pixels
// costs nothing. An SVG's <image> elements are loaded by the viewer itself under the same
// guards (an embedded data: picture, or a file inside the SVG's own folder; raster pictures
// only, never another SVG) and handed to the renderer embedded; everything else that could name
// a file (processing instructions such as xml-stylesheet, entities, XInclude, <use> of another
// file, CSS @import and url()) is removed, so the renderer opens no file at all.
// A PNG reaches the decoder with its image chunks only (texts, colour profile and
// private chunks dropped, and cut at a chunk longer than the rest of the file), so no chunk
// length makes the decoder allocate more than the picture itself. The guards that read a file's
// own headers live in PictureGuards.

#include "core/PictureGuards.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

class QIODevice;
class QPainter;
class QSvgRenderer;

namespace core {

class Picture {
public:
    // errCode() after a load.
    enum Error {
        NoError = 0,
        NotAFile = 1,     // missing, a directory, a device, a FIFO, or an import placeholder
        CannotOpen = 2,   // exists but cannot be read
        NotAnImage = 3,   // no reader knows the content, or an SVG that does not parse
        TooLarge = 4,     // file or pixel count beyond the limits
        DecodeFailed = 5, // a known format that does not decode (truncated, corrupt)
    };

    // ImageFlags value of a vector image; raster images report 0.
    static constexpr int kVectorFlag = 1;
    // Images beyond this many pixels are refused (40 megapixels: a 600-dpi scan of a Letter page
    // is 34).
    static constexpr qint64 kMaxPixels = 40'000'000;
    // Files beyond this size are refused before they are read.
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
    static constexpr qint64 kMaxSvgBytes = 32LL * 1024 * 1024;
    // QImageReader's allocation limit, in megabytes: kMaxPixels at 8 bytes per pixel fits.
    static constexpr int kAllocationLimitMB = 320;

    // Sets the picture: loads the file at path. A text that names no readable image (an import
    // placeholder, a missing file, a directory, a device) leaves an empty picture and a non-zero
    // errCode(); picture() still returns the text. An empty text clears the picture (errCode 0).
    void setPicture(const QString& path);
    QString picture() const { return m_path; }

    // Loads an image from bytes (picture() becomes nameHint); the same rules as for a file.
    void loadData(const QByteArray& bytes, const QString& nameHint = {});

    bool isEmpty() const { return m_image.isNull() && !m_svg; }
    bool isVector() const { return bool(m_svg); }
    int imageWidth() const;
    int imageHeight() const;
    // Dots per inch stored in the file, 0 when the file stores none. An SVG whose root width and
    // height are in physical units (mm, cm, in, pt, pc) reports 96, the density at which its
    // pixel size is given; other SVGs report 0.
    double resolution() const { return m_dpi; }
    int imageFlags() const { return m_svg ? kVectorFlag : 0; }
    int errCode() const { return m_err; }
    // The decoded raster picture (null for vector images and empty pictures).
    QImage image() const { return m_image; }
    // The JPEG file's own bytes while image() is exactly what they decode to (not turned by the
    // file's orientation tag or by rotate()); empty for every other picture. A PDF can embed them
    // as they are.
    QByteArray jpegBytes() const { return m_jpeg; }

    // Turns a raster image clockwise by quarterTurns * 90 degrees (negative turns go the other
    // way); vector images and empty pictures are left alone.
    void rotate(int quarterTurns = 1);

    // Draws the picture stretched to rect (in the painter's coordinates); an empty picture
    // draws nothing. The painter's state is restored afterwards.
    void draw(QPainter& painter, const QRectF& rect) const;

    // Display settings of the component: kept as given, not used for drawing.
    bool autoRefresh = false;
    int displayMode = 0;
    int zoomPercent = 100;

    // The file dialog filter for the formats this viewer reads.
    static QString fileFilter();

    // The same picture (the same decoded image or vector drawing, not equal pixels) and settings.
    bool operator==(const Picture& o) const {
        return m_path == o.m_path && m_image.cacheKey() == o.m_image.cacheKey() && m_svg == o.m_svg &&
               m_svgSize == o.m_svgSize && m_dpi == o.m_dpi && m_err == o.m_err &&
               autoRefresh == o.autoRefresh && displayMode == o.displayMode && zoomPercent == o.zoomPercent;
    }

private:
    void clear();
    // folder: where an SVG read from a file lies (its images may come from there only); empty
    // for bytes, whose SVG may hold embedded images only.
    void load(QIODevice& device, const QString& suffix, qint64 size, const QString& folder);
    static QByteArray svgImageBytes(const QString& href, const QString& folder);
    static QByteArray svgWithSafeImages(const QByteArray& data, const QString& folder);

    QString m_path;
    QImage m_image;
    QByteArray m_jpeg; // shares the bytes that were read
    std::shared_ptr<QSvgRenderer> m_svg;
    QSize m_svgSize;
    double m_dpi = 0;
    int m_err = 0;
    bool m_rasterOnly = false; // an SVG's own images: no SVG inside an SVG
};

} // namespace core
