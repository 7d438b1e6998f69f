// SPDX-License-Identifier: GPL-3.0-or-later
// Builds, enumerates and clears a document of 100,000 elements and prints the times.
#include "document/FormDocument.h"

#include <QElapsedTimer>
#include <cstdio>

int main() {
    using namespace core;
    using document::FormDocument;
    FormDocument doc;
    QElapsedTimer t;
    t.start();
    // 32,767 slots with a text anchor and a shape, 32,767 images and 1,699 rotated texts:
    // 100,000 elements (each family's counter is 16-bit).
    for (int i = 0; i < 32767; ++i) {
        int s = doc.nextSlot();
        auto& a = doc.createText(s);
        a.tag = QStringLiteral("square");
        doc.createShape(s).left = float(i);
        doc.createImage(doc.nextImage());
    }
    for (int i = 0; i < 100000 - 3 * 32767; ++i)
        doc.createRotated(doc.nextRotated()).left = float(i);
    const double build = t.nsecsElapsed() / 1e6;
    t.restart();
    double sum = 0;
    doc.textboxes.forEach([&](int, const TextElement& e) { sum += e.left; });
    doc.shapeboxes.forEach([&](int, const ShapeElement& e) { sum += e.left; });
    doc.graphicsboxes.forEach([&](int, const ImageElement& e) { sum += e.left; });
    doc.rotextboxes.forEach([&](int, const RotatedTextElement& e) { sum += e.left; });
    const double enumerate = t.nsecsElapsed() / 1e6;
    t.restart();
    auto order = doc.stackingOrder();
    const double stacking = t.nsecsElapsed() / 1e6;
    const int n = doc.elementCount();
    t.restart();
    doc.clearForm();
    const double clear = t.nsecsElapsed() / 1e6;
    std::printf(
        "elements %d: build %.1f ms, enumerate %.2f ms, stacking order %.1f ms, clear %.1f ms (%g %zu)\n", n,
        build, enumerate, stacking, clear, sum, order.size());
    return 0;
}
