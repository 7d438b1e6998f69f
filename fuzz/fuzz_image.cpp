// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the image viewer: any bytes, as any of the formats it reads, must load or fail
// without a crash, a hang or a huge allocation; a loaded picture has a sane size, turns and
// draws. The bytes are loaded twice: from memory, and as a file of the scratch folder, where a
// drawing may name its neighbours (itself, a FIFO, a folder, a link to /dev/zero, a small PNG);
// a raster picture loads the same both ways.
#include "core/Picture.h"

#include "FuzzFiles.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    (void)fuzz::scratchDir();
    return 0;
}

namespace {

// The checks every picture passes, however it was loaded.
void checkLoaded(core::Picture& v) {
    if (v.isEmpty()) {
        if (v.errCode() == 0 || v.imageWidth() != 0 || v.imageHeight() != 0)
            std::abort();
        return;
    }
    // A raster picture stays within the pixel limit; a drawing's nominal size within 1e6 a side.
    if (v.errCode() != 0 || v.imageWidth() <= 0 || v.imageHeight() <= 0 || !(v.resolution() >= 0))
        std::abort();
    if (v.isVector() ? (v.imageWidth() > 1000000 || v.imageHeight() > 1000000)
                     : qint64(v.imageWidth()) * v.imageHeight() > core::Picture::kMaxPixels)
        std::abort();
    const int w = v.imageWidth(), h = v.imageHeight();
    v.rotate(1);
    if (!v.isVector() && (v.imageWidth() != h || v.imageHeight() != w))
        std::abort();
    QImage canvas(32, 32, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    v.draw(p, QRectF(2, 2, 28, 20));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the name the bytes come under (the suffix guides format detection).
    static const char* const names[] = {"a.png", "a.jpg", "a.bmp", "a.gif", "a.tif", "a.webp", "a.svg", "a"};
    const char* name = names[data[0] % 8];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    (void)core::storedResolution(bytes);

    const fuzz::InScratch here;
    core::Picture v;
    v.loadData(bytes, QString::fromLatin1(name));
    const bool empty = v.isEmpty(), vector = v.isVector();
    const int err = v.errCode(), w = v.imageWidth(), h = v.imageHeight();
    const double dpi = v.resolution();
    checkLoaded(v);

    core::Picture f;
    f.setPicture(fuzz::writeScratch(QString::fromLatin1(name), bytes));
    // A file decodes as its bytes do: a raster picture read either way reads the same the other
    // way (a drawing may differ, as only the file has a folder for its images).
    if (!vector && !f.isVector() && (!empty || !f.isEmpty()) &&
        (f.isEmpty() != empty || f.errCode() != err || f.imageWidth() != w || f.imageHeight() != h ||
         f.resolution() != dpi)) {
        std::fprintf(stderr,
                     "%s from memory: empty %d, error %d, %d x %d, %g dpi; from a file: empty %d, error %d, "
                     "%d x %d, %g dpi\n",
                     name, empty, err, w, h, dpi, f.isEmpty(), f.errCode(), f.imageWidth(), f.imageHeight(),
                     f.resolution());
        std::abort();
    }
    checkLoaded(f);
    return 0;
}
