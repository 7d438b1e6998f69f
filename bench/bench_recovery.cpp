// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copy of unsaved work at 10,000 objects: what the editor's thread spends (the snapshot
// of the document's values) and what the recovery thread spends (the form file's bytes).
#include "document/FormDocument.h"
#include "files/FormFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    document::FormDocument doc;
    for (int i = 0; i < 10000; ++i) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.caption = QStringLiteral("Object %1 with a caption of ordinary length").arg(i);
        t.left = float(i % 100) * 30;
        t.top = float(i / 100) * 30;
    }
    std::vector<double> snapshot, bytes;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer t;
        t.start();
        document::FormDocument copy;
        copy.copyContentsOf(doc);
        snapshot.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        const QByteArray b = files::formFileBytes(copy);
        bytes.push_back(double(t.nsecsElapsed()) / 1e6);
        if (b.isEmpty())
            return 1;
    }
    std::sort(snapshot.begin(), snapshot.end());
    std::sort(bytes.begin(), bytes.end());
    std::printf("10,000 objects, 20 runs\n");
    std::printf("snapshot on the editor's thread: median %.2f ms, worst %.2f ms\n", snapshot[10],
                snapshot.back());
    std::printf("form file bytes on the recovery thread: median %.2f ms, worst %.2f ms\n", bytes[10],
                bytes.back());
    return 0;
}
