// SPDX-License-Identifier: GPL-3.0-or-later
// The photos' streams pass on a large PDF: Qt's engine writes N pages (default 1,000) of ten
// cards, each card a line of text and a photo (one JPEG copy of 420 x 315 pixels, or a different
// one on every page with --distinct), and PdfImageStreams then sets the photos' streams. Prints
// the engine's time, the pass's time (recording the photos, and rewriting the file) and both
// files' sizes.
//
//   bench_photostreams [pages] [--distinct]

#include "print/PdfImageStreams.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QImage photo(int seed) {
    QImage image(420, 315, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x + seed * 13) & 0xFF, (y * 2 + seed) & 0xFF, ((x * y) >> 6) & 0xFF));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int pages = 1000;
    bool distinct = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--distinct") == 0)
            distinct = true;
        else
            pages = std::max(1, atoi(argv[i]));
    }
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("engine.pdf"));
    const QString out = dir.filePath(QStringLiteral("set.pdf"));
    print::PdfImageStreams photos;
    qint64 recordNs = 0;
    QElapsedTimer engine;
    engine.start();
    {
        QPdfWriter writer(in);
        writer.setResolution(600);
        QPainter p(&writer);
        p.setRenderHint(QPainter::LosslessImageRendering, false);
        QImage shown = photo(0);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            if (distinct)
                shown = photo(page);
            for (int card = 0; card < 10; ++card) {
                const QRectF box((card % 2) * 2100 + 1500, (card / 2) * 1200 + 100, 420, 315);
                p.drawText(QPointF(box.left() - 1400, box.top() + 200),
                           QStringLiteral("Card %1").arg(page * 10 + card));
                p.drawImage(box, shown);
                QElapsedTimer t;
                t.start();
                photos.addPhoto(shown, QByteArray());
                recordNs += t.nsecsElapsed();
            }
        }
    }
    const double engineS = engine.nsecsElapsed() / 1e9 - recordNs / 1e9;
    QElapsedTimer pass;
    pass.start();
    const bool ok = photos.rewrite(in, out);
    const double passS = pass.nsecsElapsed() / 1e9;
    std::printf("%d pages, %s photo: engine %.3f s, recording the photos %.3f s, rewriting %.3f s (%s)\n",
                pages, distinct ? "a different" : "one", engineS, recordNs / 1e9, passS,
                ok ? "set" : "FAILED");
    std::printf("engine's PDF %lld bytes, with the photos' streams set %lld bytes\n", QFileInfo(in).size(),
                QFileInfo(out).size());
    return ok ? 0 : 1;
}
