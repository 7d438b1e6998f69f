// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guards that stand between a picture file and the decoders (core::Picture uses them): what
// a file's own headers say before anything is decoded (its stored resolution, whether a JPEG or
// GIF is whole, how large a GIF's canvas would grow), a PNG cut down to the chunks the decoder
// needs, a gzip stream inflated within a limit, and CSS without references to other files. Each
// reads through a bounded reader and trusts no length it finds.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

class QIODevice;

namespace core {

// Reads length bytes at offset; fewer (or none) at the end of the data.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 length)>;

// The resolution stored in an image file (PNG pHYs, JPEG JFIF or EXIF, BMP, TIFF), in dots per
// inch; 0 when the file stores none or the format is unknown. A density stored per metre is
// taken as the whole number of dots per inch that it stands for when it is within the rounding
// of that number (3937 per metre reads as 100). The byte form looks only at the given bytes; the
// device form may also seek (a TIFF's directory often follows the image data).
double resolutionOf(const ReadAt& at);
double storedResolution(const QByteArray& bytes);
double storedResolution(QIODevice& device);

// Whether a JPEG of size bytes ends with an end-of-image marker after its first scan, and
// whether a GIF's first image ends with its terminator (Qt decodes a cut file and says nothing).
bool jpegComplete(const ReadAt& at, qint64 size);
bool gifComplete(const ReadAt& at);
// Whether a GIF's logical screen or first frame's extent could pass maxPixels.
bool gifCanvasTooLarge(const ReadAt& at, qint64 maxPixels);

// Inflates a gzip stream into out, refusing more than limit bytes.
enum class Inflate { Ok, TooLarge, Broken };
Inflate inflateGzip(const QByteArray& in, QByteArray& out, qint64 limit);

// A PNG file with only the chunks its decoder needs, cut at a chunk longer than the rest.
QByteArray pngForDecoding(const QByteArray& file);

// A reference that stays inside an SVG drawing: a fragment (#id) or an embedded data: resource.
bool embeddedReference(QStringView ref);
// CSS without @import rules, and with none for every url() that is not a fragment or data:.
QString cssWithoutOutsideReferences(QString css);

} // namespace core
