// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: rotated texts print turned their way. A form with one rotated text per label
// quarter is printed with `lumetta print` to a PDF (rasterised with pdftoppm) and to PNG, and the
// ink of each caption is looked at: at 0 and 180 degrees it lies wide, at 90 and 270 tall, and the
// caption's heavy start ("WWW" before a row of dots) lies where the turn puts it: left at 0,
// bottom at 90 (reading upward), right at 180, top at 270 (reading downward).

#include "document/FormDocument.h"
#include "files/FormFile.h"

#include "RunProgram.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

constexpr int kAngles[] = {0, 90, 180, 270};
// One label of 4 x 4 in, parted into four cells of 2 x 2 in; a rotated text in each.
constexpr float kCell = 2880;

QString writeForm(const QTemporaryDir& dir) {
    document::FormDocument doc;
    core::SheetFormat f;
    f.leftMargin = 720;
    f.topMargin = 720;
    f.labelWidth = 2 * kCell;
    f.labelHeight = 2 * kCell;
    f.rowCount = 1;
    f.columnCount = 1;
    doc.setFormat(f);
    for (int i = 0; i < 4; ++i) {
        core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
        r.caption = QStringLiteral("WWW.........");
        r.fontName = QStringLiteral("Arial");
        r.fontSize = 14;
        r.fontBold = true;
        r.angle = std::int16_t(kAngles[i]);
        r.foreColor = core::kBlack;
        const bool tall = kAngles[i] % 180 != 0;
        r.width = tall ? 500 : 2400;
        r.height = tall ? 2400 : 500;
        r.left = (i % 2) * kCell + (kCell - r.width) / 2;
        r.top = (i / 2) * kCell + (kCell - r.height) / 2;
    }
    const QString path = dir.filePath(QStringLiteral("rotated.frm"));
    return files::writeFormFile(path, doc) ? path : QString();
}

struct Ink {
    qint64 count = 0;
    QRect box;
    QPointF centre; // the ink's centre of mass
};

// The dark pixels within rect of image.
Ink inkIn(const QImage& image, const QRect& rect) {
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    Ink ink;
    double sx = 0, sy = 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const uchar* l = g.constScanLine(y);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (l[x] >= 128)
                continue;
            ++ink.count;
            sx += x;
            sy += y;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (ink.count) {
        ink.box = QRect(QPoint(x0, y0), QPoint(x1, y1));
        ink.centre = QPointF(sx / ink.count, sy / ink.count);
    }
    return ink;
}

} // namespace

class TestRotatedPrint : public QObject {
    Q_OBJECT
private slots:
    void inkRunsTheWayOfTheTurn_data() {
        QTest::addColumn<QString>("output");
        QTest::newRow("pdf") << "rotated.pdf";
        QTest::newRow("png") << "rotated.png";
    }
    void inkRunsTheWayOfTheTurn() {
        QFETCH(QString, output);
        if (!haveTools({QStringLiteral("pdftoppm")}))
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString form = writeForm(dir);
        QVERIFY(!form.isEmpty());
        constexpr int dpi = 100;
        const QString out = dir.filePath(output);
        const Run r =
            run(QStringLiteral(LUMETTA_PROGRAM), {QStringLiteral("print"), form, QStringLiteral("--output"),
                                                  out, QStringLiteral("--dpi"), QString::number(dpi)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QImage sheet;
        if (output.endsWith(QLatin1String(".pdf"))) {
            run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                 QStringLiteral("-singlefile"), out, dir.filePath(QStringLiteral("page"))});
            sheet.load(dir.filePath(QStringLiteral("page.png")));
        } else {
            sheet.load(out);
        }
        QVERIFY2(!sheet.isNull(), "no sheet was rendered");

        const double px = dpi / 1440.0; // pixels per twip
        for (int i = 0; i < 4; ++i) {
            const int angle = kAngles[i];
            const QRect cell(int((720 + (i % 2) * kCell) * px), int((720 + (i / 2) * kCell) * px),
                             int(kCell * px), int(kCell * px));
            const Ink ink = inkIn(sheet, cell);
            const QByteArray what = "angle " + QByteArray::number(angle);
            QVERIFY2(ink.count > 200, what + ": no caption printed");
            const bool tall = angle % 180 != 0;
            if (tall)
                QVERIFY2(ink.box.height() > 2 * ink.box.width(),
                         what + ": the caption does not run up or down");
            else
                QVERIFY2(ink.box.width() > 2 * ink.box.height(), what + ": the caption does not run across");
            // Where the heavy start lies against the middle of the caption's box.
            const QPointF mid = QRectF(ink.box).center();
            const double along = tall ? ink.box.height() : ink.box.width();
            const double shift = (tall ? ink.centre.y() - mid.y() : ink.centre.x() - mid.x()) / along;
            const double expected = angle == 0 || angle == 270 ? -1 : 1; // left or top: negative
            QVERIFY2(shift * expected > 0.1, what + ": the caption starts at the wrong end (shift " +
                                                 QByteArray::number(shift, 'f', 3) + ")");
        }
    }
};

QTEST_GUILESS_MAIN(TestRotatedPrint)
#include "tst_rotatedprint.moc"
