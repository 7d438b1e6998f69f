// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's kept layouts of rotated texts: what the element painter draws from them is
// what core::drawRotatedText (Qt's drawText) gives, and a change of the text, its font,
// colour, size, rotation or the zoom is drawn at once, never an earlier layout kept for it.

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "document/FormDocument.h"
#include "editor/canvas/ElementPainter.h"

#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// Room for 4 x 4 cells of 1,100 twips at zoom.
QImage blank(double zoom) {
    const int side = int(std::ceil(4500 / 15.0 * zoom));
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The element painter's drawing of the form at zoom, drawn three times into fresh images (the
// first drawings lay the captions out; the last comes from what is kept of them).
QImage painted(const document::FormDocument& doc, double zoom) {
    QImage img;
    for (int i = 0; i < 3; ++i) {
        img = blank(zoom);
        QPainter p(&img);
        p.scale(zoom, zoom);
        editor::canvas::ElementPainter(15, 15).paintAll(p, doc);
    }
    return img;
}

// Rotated texts as core::drawRotatedText draws them.
QImage byDrawText(const document::FormDocument& doc, double zoom) {
    QImage img = blank(zoom);
    QPainter p(&img);
    p.scale(zoom, zoom);
    for (const core::ElementRef& ref : doc.stackingOrder())
        if (const auto* e = doc.rotextboxes.find(ref.index)) {
            const QRectF r(e->left / 15, e->top / 15, e->width / 15, e->height / 15);
            core::drawRotatedText(p, *e, r, core::rotatedTextFont(*e));
        }
    return img;
}

int differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int inked(const QImage& a) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

core::RotatedTextElement& addRotated(document::FormDocument& doc, float left, float top, int angle,
                                     const QSizeF& box) {
    core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
    r.caption = QStringLiteral("Rotated %1").arg(4711 + doc.rotextboxes.size());
    r.fontSize = 8;
    r.angle = angle;
    r.left = left;
    r.top = top;
    r.width = float(box.width());
    r.height = float(box.height());
    r.foreColor = core::kBlack;
    return r;
}

} // namespace

class TestTextRuns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { core::installFontSubstitutions(); }

    // Every quarter turn, at places that fall between pixels (the engine puts where a line
    // starts on its own grid: a glyph must not land a pixel away), boxes that hold their
    // captions and boxes the captions stand out of, several zooms.
    void rotatedTextsAsDrawTextDrawsThem_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSizeF>("box");
        QTest::newRow("100 %") << 1.0 << QSizeF(1000, 1000);
        QTest::newRow("125 %") << 1.25 << QSizeF(1000, 1000);
        QTest::newRow("400 %") << 4.0 << QSizeF(1000, 1000);
        QTest::newRow("50 %") << 0.5 << QSizeF(1000, 1000);
        QTest::newRow("100 %, small boxes") << 1.0 << QSizeF(98, 317);
        QTest::newRow("400 %, small boxes") << 4.0 << QSizeF(98, 317);
        QTest::newRow("300 %, odd boxes") << 3.0 << QSizeF(211.3, 733.7);
    }
    void rotatedTextsAsDrawTextDrawsThem() {
        QFETCH(double, zoom);
        QFETCH(QSizeF, box);
        document::FormDocument doc;
        const int angles[] = {0, 90, 180, 270};
        // Two to a cell, each cell of its own.
        for (int i = 0; i < 32; ++i)
            addRotated(doc, float(30 + (i % 4) * 1100 + i * 3.7 + (i % 2) * 500),
                       float(30 + (i / 8) * 1100 + i * 5.3), angles[(i + i / 4) % 4], box);
        const QImage want = byDrawText(doc, zoom);
        QVERIFY(inked(want) > 500);
        QCOMPARE(differences(painted(doc, zoom), want), 0);
    }

    // After a change of what a rotated text looks like, the drawing is the changed one's.
    void changedRotatedTextIsDrawnAtOnce_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("caption") << 0;
        QTest::newRow("font") << 1;
        QTest::newRow("font size") << 2;
        QTest::newRow("colour") << 3;
        QTest::newRow("box size") << 4;
        QTest::newRow("rotation") << 5;
        QTest::newRow("zoom") << 6;
        QTest::newRow("bold") << 7;
    }
    void changedRotatedTextIsDrawnAtOnce() {
        QFETCH(int, change);
        document::FormDocument doc;
        core::RotatedTextElement& r = addRotated(doc, 300, 300, 90, QSizeF(400, 1600));
        r.fontName = QStringLiteral("Arial");
        double zoom = 2.0;
        const QImage before = painted(doc, zoom);
        switch (change) {
        case 0:
            r.caption = QStringLiteral("Rotated 9876");
            break;
        case 1:
            r.fontName = QStringLiteral("Times New Roman");
            break;
        case 2:
            r.fontSize = 9;
            break;
        case 3:
            r.foreColor = core::rgbColour(200, 0, 0);
            break;
        case 4:
            r.height = 1800;
            break;
        case 5:
            r.angle = 270;
            break;
        case 6:
            zoom = 2.5;
            break;
        case 7:
            r.fontBold = true;
            break;
        }
        // The first drawing after the change, and one from what is kept of it.
        const QImage want = byDrawText(doc, zoom);
        QVERIFY(before.size() != want.size() || differences(before, want) > 0);
        for (int i = 0; i < 3; ++i) {
            QImage img = blank(zoom);
            QPainter p(&img);
            p.scale(zoom, zoom);
            editor::canvas::ElementPainter(15, 15).paintAll(p, doc);
            p.end();
            QCOMPARE(differences(img, want), 0);
        }
    }
};

QTEST_MAIN(TestTextRuns)
#include "tst_textruns.moc"
