// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RotatedText.h"

#include "core/Fonts.h"
#include "core/ScreenMetrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using core::RotatedTextElement;

namespace {

// A tall letter first, then dots on the baseline: the ink shows where reading starts and which
// side is "down".
const QString kCaption = QStringLiteral(" I.......... ");

// Builds the element the tests share, with the angle as the one thing that varies. backStyle 0
// leaves the background unpainted, so analyse sees the caption's ink on a white page.
RotatedTextElement element(int angle) {
    RotatedTextElement e;
    e.caption = kCaption;
    e.fontName = QStringLiteral("Arial");
    e.fontSize = 24;
    e.angle = std::int16_t(angle);
    e.foreColor = core::kBlack;
    e.backColor = core::rgbColour(255, 255, 0);
    e.backStyle = 0;
    return e;
}

// What analyse found: box is the union of the dark pixels in image coordinates, and problem names
// the first check that failed; the checks after it have not run.
struct Ink {
    QRect box;
    QString problem; // empty when the ink lies as the angle says
};

// Checks where the dark pixels of img fall, reading the caption in the direction the angle
// gives. s runs along the reading direction from its start, t across it toward the baseline.
Ink analyse(const QImage& img, int angle, const QRect& rect) {
    struct P {
        int s, t;
    };
    QList<P> ink;
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Grey 128 parts ink from paper, so the white page and faint anti-aliased edge pixels
            // are not counted.
            if (qGray(img.pixel(x, y)) >= 128)
                continue;
            box |= QRect(x, y, 1, 1);
            // Turning pixels into (s, t) lets one set of checks serve the four directions. At 90
            // degrees pixel (50, 300) is read before (50, 200), and its s of -300 is the smaller
            // one. An angle other than these four adds no point and ends as "no ink".
            switch (angle) {
            case 0:
                ink.append({x, y});
                break;
            case 90:
                ink.append({-y, x});
                break; // reads upward, baseline on the right
            case 180:
                ink.append({-x, -y});
                break; // upside down, baseline on top
            case 270:
                ink.append({y, -x});
                break; // reads downward, baseline on the left
            }
        }
    }
    Ink r{box, {}};
    // Comes before the rectangle test: a null box lies in no rectangle, so a blank image would be
    // reported as ink outside.
    if (ink.isEmpty()) {
        r.problem = "no ink";
        return r;
    }
    if (!rect.contains(box)) {
        r.problem = QStringLiteral("ink outside the rectangle");
        return r;
    }
    // Start from the opposite extremes so that the first point sets both ends; s and t can be
    // negative, so 0 would not do.
    int s0 = INT_MAX, s1 = INT_MIN, t0 = INT_MAX, t1 = INT_MIN;
    for (const P& p : ink) {
        s0 = std::min(s0, p.s), s1 = std::max(s1, p.s);
        t0 = std::min(t0, p.t), t1 = std::max(t1, p.t);
    }
    const double along = s1 - s0 + 1, across = t1 - t0 + 1;
    // A caption drawn a quarter turn off swaps its extents: 120 x 20 passes, while 20 x 120 fails
    // because 20 is less than 360.
    if (along < 3 * across) {
        r.problem =
            QStringLiteral("caption not along the reading direction (%1 x %2)").arg(along).arg(across);
        return r;
    }
    int startLo = INT_MAX, startHi = INT_MIN;
    for (const P& p : ink) {
        // The first 8% of the length should hold the tall letter, the second half just dots. With
        // s0 and t0 at 0, along 100 and across 20, points up to s = 8 measure the start, and from
        // s = 50 a point with t below 12 is a problem. That catches a caption turned by 180
        // degrees, whose letter stands at the far end.
        if (p.s <= s0 + 0.08 * along) {
            startLo = std::min(startLo, p.t);
            startHi = std::max(startHi, p.t);
        } else if (p.s >= s0 + 0.5 * along && p.t < t0 + 0.6 * across) {
            r.problem = QStringLiteral("the far end has ink away from the baseline");
            return r;
        }
    }
    // The point at s0 falls in the first band, so both limits are set by now. With across at 20,
    // the start must span at least 16 pixels.
    if (startHi - startLo + 1 < 0.8 * across)
        r.problem = QStringLiteral("the tall letter is not at the reading start");
    return r;
}

// The caption's extent in pixels of the font, along and across.
QSizeF captionSize(const QFont& font) {
    QFontMetricsF fm(font);
    // The blanks at both ends count in the advance but leave no ink, and the height covers ascent
    // and descent, so a rectangle of this size leaves room round the ink.
    return QSizeF(fm.horizontalAdvance(kCaption), fm.height());
}

} // namespace

class TestRotatedText : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first test, so the fixed metrics and the font substitutions are in place
    // when the first font is made.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void angles_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("drawnAs");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("90 reads upward") << 90 << 90;
        QTest::newRow("180") << 180 << 180;
        QTest::newRow("270 reads downward") << 270 << 270;
        // Whole turns are taken off or added: -90 + 360 = 270, and 450 - 360 = 90.
        QTest::newRow("-90 is 270") << -90 << 270;
        QTest::newRow("450 is 90") << 450 << 90;
    }
    void angles() {
        QFETCH(int, angle);
        QFETCH(int, drawnAs);
        QCOMPARE(core::quarterAngle(angle), drawnAs);
        const RotatedTextElement e = element(angle);
        const QFont font = core::rotatedTextFont(e);
        const QSizeF size = captionSize(font);
        const bool across = drawnAs == 90 || drawnAs == 270;
        // A caption at 90 or 270 runs along the image's height, so its width and height change
        // places.
        const QRectF rect(30, 40, across ? size.height() : size.width(),
                          across ? size.width() : size.height());
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        core::drawRotatedText(p, e, rect, font);
        p.end();
        // analyse gets drawnAs because it knows just the four quarter angles, not -90 or 450. The
        // extra pixel on each side allows for anti-aliasing at the edge.
        const Ink ink = analyse(img, drawnAs, rect.toAlignedRect().adjusted(-1, -1, 1, 1));
        QVERIFY2(ink.problem.isEmpty(), qPrintable(ink.problem));
    }

    void backStyle() {
        RotatedTextElement e = element(90);
        const QFont font = core::rotatedTextFont(e);
        const QSizeF size = captionSize(font);
        const QRectF rect(30, 40, size.height(), size.width());
        for (int style : {0, 1}) {
            e.backStyle = std::int16_t(style);
            QImage img(200, 400, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            core::drawRotatedText(p, e, rect, font);
            p.end();
            // Just inside the top-left corner: no ink there at 90 degrees.
            const QColor corner = img.pixelColor(31, 41);
            QCOMPARE(corner, style ? QColor(255, 255, 0) : QColor(Qt::white));
            QCOMPARE(img.pixelColor(25, 35), QColor(Qt::white)); // outside: untouched
        }
    }

    void pdfPage_data() {
        QTest::addColumn<int>("angle");
        QTest::newRow("0") << 0;
        QTest::newRow("90") << 90;
        QTest::newRow("180") << 180;
        QTest::newRow("270") << 270;
    }
    void pdfPage() {
        QFETCH(int, angle);
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        const RotatedTextElement e = element(angle);
        const QFont font = core::rotatedTextFont(e, 20); // the painter works in twips
        // 24 points at 20 twips a point.
        QCOMPARE(font.pixelSize(), 480);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        const bool across = angle == 90 || angle == 270;
        QRectF rect;
        {
            // The inner scope destroys the painter and then the writer, so the PDF is complete on
            // disk before pdftoppm reads it.
            QPdfWriter writer(pdf);
            // At 1440 dots an inch one painter unit is a twip, and without margins the origin is
            // the page corner. The scaling to page pixels below relies on both.
            writer.setResolution(1440);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&writer);
            QFontMetricsF fm(font, &writer); // measured on the PDF device, in twips
            const QSizeF twips(fm.horizontalAdvance(kCaption), fm.height());
            rect = QRectF(1440, 1440, across ? twips.height() : twips.width(),
                          across ? twips.width() : twips.height());
            core::drawRotatedText(p, e, rect, font);
        }
        QProcess render;
        // -singlefile keeps the page number out of the output name, so the image is page.png, as
        // read below.
        render.start(pdftoppm, {"-png", "-r", "72", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        // One pixel is 20 twips at 72 dots an inch, so the rectangle's corner at 1440 lands on
        // pixel 72.
        const double k = 72.0 / 1440.0;
        const QRect onPage = QRectF(rect.left() * k, rect.top() * k, rect.width() * k, rect.height() * k)
                                 .toAlignedRect()
                                 .adjusted(-2, -2, 2, 2);
        const Ink ink = analyse(page.convertToFormat(QImage::Format_RGB32), angle, onPage);
        QVERIFY2(ink.problem.isEmpty(), qPrintable(ink.problem));
    }
};

// Fonts and painting need a GUI application object, which this main creates.
QTEST_MAIN(TestRotatedText)
#include "tst_rotatedtext.moc"
