// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image streams of photos in a PDF, set after Qt's engine has written the document. The
// engine writes a picture drawn without QPainter::LosslessImageRendering as its own JPEG at
// quality 94 and cannot embed a file's bytes; so a JPEG picture is drawn that way (the document
// is whole and right as the engine leaves it) and recorded here, and this pass then sets each such
// stream to what a photo should be in a PDF: the JPEG file's own bytes when the picture is drawn
// unscaled, or our own JPEG at kQuality of the copy scaled to print resolution.
//
// Which stream is which photo: the engine's JPEG of an image is a pure function of its pixels
// (the same encoder at the same quality), so each photo is recorded under the digest of the
// very bytes the engine writes for it, and a stream is set only when its raw bytes have that
// digest. The streams are found by their content alone, so the pass works on any document
// that holds them (one the engine wrote, or several joined into one), whatever their object
// numbers or order; a different picture of the same size, a PNG or a 1-bit picture (written
// losslessly by the engine) never matches. An engine that encodes differently leaves every
// stream as it wrote it.
//
// Memory stays flat however many photos a job shows: the streams' new bytes wait in a temporary
// file until the document is written.

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <memory>

class QImage;
class QPDF;

namespace print {

class PdfImageStreams {
public:
    // The JPEG quality of a picture scaled for print.
    static constexpr int kQuality = 90;
    // The quality at which Qt's PDF engine writes a picture drawn without lossless rendering.
    static constexpr int kEngineQuality = 94;

    PdfImageStreams();
    ~PdfImageStreams();
    PdfImageStreams(const PdfImageStreams&) = delete;
    PdfImageStreams& operator=(const PdfImageStreams&) = delete;

    // Records a JPEG picture drawn on a PDF page as drawn, the very image handed to the painter
    // (with LosslessImageRendering off). original: the JPEG file's bytes when drawn is exactly
    // what they decode to (drawn at its own pixel size, not scaled); empty for a scaled copy,
    // whose stream becomes our JPEG of it. A file that a PDF reader could not take as it is
    // (see JpegHeader) is encoded afresh too. Safe from several threads at once; an image
    // recorded already costs a look-up.
    void addPhoto(const QImage& drawn, const QByteArray& original);
    bool isEmpty() const;
    // Forgets every photo (the next document begins).
    void clear();

    // Sets the stream of every recorded photo in pdf (an open document): its data, its filter
    // (DCTDecode), and /Width, /Height, /BitsPerComponent, /ColorSpace and /Decode from the JPEG
    // itself. Returns how many streams were set; -1 when the document could not be read, and
    // then it is unchanged. The new data is read when the document is written, from a file of
    // this object: it must outlive that write.
    int apply(QPDF& pdf) const;
    // The PDF file at path written to out with its photos' streams set. False when nothing was
    // set or anything failed: out is then of no use (the caller removes it) and path is as it was.
    bool rewrite(const QString& path, const QString& out) const;

    // What a JPEG file's own header says, as far as a PDF's image dictionary needs it. Valid
    // only for a file every PDF reader's DCT filter takes as it is: baseline, extended or
    // progressive Huffman coding of 8-bit samples in 1, 3 or 4 components, with its size given
    // before the first scan.
    struct JpegHeader {
        int width = 0;
        int height = 0;
        int components = 0; // 1 grey, 3 RGB (YCbCr), 4 CMYK
        bool adobe = false; // an Adobe marker: CMYK stored inverted, as Photoshop writes it
        bool valid() const { return width > 0 && height > 0 && components > 0; }
    };
    static JpegHeader jpegHeader(const QByteArray& jpeg);

    // The JPEG Qt's PDF engine writes for image, as its engine writes it.
    static QByteArray engineJpeg(const QImage& image);

private:
    struct Entry {
        qint64 offset = 0; // in the spool
        qint64 size = 0;
        JpegHeader header;
    };
    struct Spool;

    mutable QMutex m_mutex;
    QSet<qint64> m_seen;               // cache keys of the images recorded
    QHash<QByteArray, Entry> m_photos; // digest of the engine's JPEG: the stream's new data
    std::shared_ptr<Spool> m_spool;
};

} // namespace print
