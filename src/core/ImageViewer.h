#pragma once
// The picture behind an image object: loads a raster image (PNG, JPEG, BMP, GIF, TIFF, WebP) or
// an SVG drawing from a path, reports its pixel size, stored resolution and kind, turns raster
// images by quarter turns and draws itself stretched into a rectangle on any painter.
//
// Copies share the decoded picture (implicit sharing), so element values stay cheap to copy.

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace core {

class ImageViewer {
public:
    // ImageFlags value of a vector image; raster images report 0.
    static constexpr int kVectorFlag = 1;
    // Images beyond this many pixels are refused (decompression bombs).
    static constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
    // Files beyond this size are refused before they are read.
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

    // Sets the picture: loads the file at path. A text that names no readable image (an import
    // placeholder, a missing file, a directory, a device) leaves an empty picture and a non-zero
    // errCode(); picture() still returns the text.
    void setPicture(const QString& path);
    QString picture() const { return m_path; }

    bool isEmpty() const { return m_image.isNull() && !m_svg; }
    int imageWidth() const;
    int imageHeight() const;
    // Dots per inch stored in the file, 0 when the file stores none.
    double resolution() const { return m_dpi; }
    int imageFlags() const { return m_svg ? kVectorFlag : 0; }
    int errCode() const { return m_err; }

    // Turns a raster image clockwise by quarterTurns * 90 degrees; vector images are left alone.
    void rotate(int quarterTurns = 1);

    // Draws the picture stretched to rect (in the painter's coordinates).
    void draw(QPainter& painter, const QRectF& rect) const;

    // Display settings of the component: kept as given, not used for drawing.
    bool autoRefresh = false;
    int displayMode = 0;
    int zoomPercent = 100;

private:
    QString m_path;
    QImage m_image;
    std::shared_ptr<QSvgRenderer> m_svg;
    QSize m_svgSize;
    double m_dpi = 0;
    int m_err = 0;
};

// Reads the resolution stored in an image file's header (PNG pHYs, JPEG JFIF, BMP, TIFF), in dots
// per inch; 0 when the file stores none or the format is unknown.
double storedResolution(const QByteArray& header);

} // namespace core
