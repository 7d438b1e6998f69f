// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF's text, frames and bars (also cut at a label's edge) land where Qt's painter puts them when it draws
// the same things itself (drawText, drawRect, fillRect on a QPdfWriter), however the print surface writes
// them: every glyph at the same place, size and colour, every rectangle at the same edges, the same text for
// pdftotext and the same pixels, within one pixel, for pdftoppm.

#include "core/Fonts.h"
#include "core/Styles.h"
#include "print/PrintSurfacePainter.h"

#include "RunProgram.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

using namespace print;
using testsupport::haveTools;
using testsupport::run;

namespace {

// One thing drawn, in page twips from the printable area's corner.
struct Step {
    // Label: what follows is confined to a cell of size at at (its clip), until End.
    enum Kind { Text, Frame, Bars, Label, End } kind = Text;
    QPointF at;
    QString text; // Text: lines split at CR LF
    QString family = QStringLiteral("Arial");
    double points = 8;
    bool bold = false, underline = false;
    QColor colour = Qt::black;
    QSizeF size;        // Frame, Label
    int penPixels = 1;  // Frame: 600-dpi pixels
    QList<QRectF> bars; // Bars: whole twips, from at
};
using Drawing = QList<Step>;
} // namespace
Q_DECLARE_METATYPE(Drawing)
namespace {

QFont fontOf(const Step& s) {
    QFont f(s.family);
    f.setPixelSize(int(std::lround(s.points * 20)));
    f.setBold(s.bold);
    f.setUnderline(s.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The drawing through the print surface, to a PDF of our own.
bool drawOnSurface(const Drawing& drawing, const QString& pdf) {
    auto s = PrintSurfacePainter::forPdf(pdf, QPageSize(QPageSize::Letter));
    if (!s->beginDocument())
        return false;
    for (const Step& step : drawing) {
        if (step.kind == Step::Label) {
            const QRectF cell(QPointF(0, 0), step.size);
            s->beginLabel(step.at, core::LabelClip{cell, cell.adjusted(100, 100, -100, -100), nullptr});
            continue;
        }
        if (step.kind == Step::End) {
            s->endLabel();
            continue;
        }
        s->setOrigin(step.at.x(), step.at.y());
        s->currentX = 0;
        s->currentY = 0;
        s->foreColor = core::fromQColor(step.colour);
        if (step.kind == Step::Text) {
            s->setFont(step.family, step.points, step.bold, false, step.underline);
            s->print(step.text, false, false);
        } else if (step.kind == Step::Frame) {
            s->drawStyle = 0;
            s->drawWidth = step.penPixels;
            s->fillStyle = 1;
            s->box(0, 0, step.size.width(), step.size.height(), core::fromQColor(step.colour));
        } else {
            s->drawStyle = 5;
            s->fillStyle = 0;
            s->fillColor = core::fromQColor(step.colour);
            s->bars(step.bars.constData(), std::size_t(step.bars.size()));
        }
    }
    s->endDocument();
    return !s->failed();
}

// The same drawing by Qt's painter alone.
bool drawWithPainter(const Drawing& drawing, const QString& pdf) {
    QPdfWriter writer(pdf);
    writer.setResolution(1440); // in twips
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    p.translate(PrintSurfacePainter::kPdfOffset, PrintSurfacePainter::kPdfOffset);
    for (const Step& step : drawing) {
        if (step.kind == Step::Label) {
            p.setClipRect(QRectF(step.at, step.size));
        } else if (step.kind == Step::End) {
            p.setClipping(false);
        } else if (step.kind == Step::Text) {
            const QFont font = fontOf(step);
            const QFontMetricsF metrics(font);
            p.setFont(font);
            p.setPen(step.colour);
            const QStringList lines = step.text.split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(step.at + QPointF(0, i * metrics.height() + metrics.ascent()), lines[i]);
        } else if (step.kind == Step::Frame) {
            p.setPen(core::stylePen(1, step.penPixels * 1440.0 / PrintSurfacePainter::kPdfResolution,
                                    step.colour));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(step.at, step.size));
        } else {
            for (const QRectF& r : step.bars)
                p.fillRect(r.translated(step.at), step.colour);
        }
    }
    return p.end();
}

// What a page's content stream paints, in PDF points: glyph origins with their size and fill
// colour, and rectangles filled or stroked.
struct Glyph {
    double x, y, size;
    QRgb colour;
};
struct Box {
    double left, top, right, bottom, width; // width: of a stroke, 0 for a fill
    QRgb colour;
};
struct Painted {
    std::vector<Glyph> glyphs;
    std::vector<Box> boxes;
    int textObjects = 0;
};

class ContentReader : public QPDFObjectHandle::ParserCallbacks {
public:
    Painted painted;

    void handleObject(QPDFObjectHandle h) override {
        if (!h.isOperator()) {
            m_operands.push_back(h);
            return;
        }
        const std::string op = h.getOperatorValue();
        std::vector<double> n;
        for (QPDFObjectHandle& o : m_operands)
            if (o.isNumber())
                n.push_back(o.getNumericValue());
        const auto matrix = [&] {
            return QTransform(n[n.size() - 6], n[n.size() - 5], n[n.size() - 4], n[n.size() - 3],
                              n[n.size() - 2], n[n.size() - 1]);
        };
        if (op == "q") {
            m_stack.push_back(m_state);
        } else if (op == "Q" && !m_stack.empty()) {
            m_state = m_stack.back();
            m_stack.pop_back();
        } else if (op == "cm" && n.size() >= 6) {
            m_state.ctm = matrix() * m_state.ctm;
        } else if ((op == "scn" || op == "rg") && n.size() >= 3) {
            m_state.fill = qRgb(qRound(n[0] * 255), qRound(n[1] * 255), qRound(n[2] * 255));
        } else if ((op == "SCN" || op == "RG") && n.size() >= 3) {
            m_state.stroke = qRgb(qRound(n[0] * 255), qRound(n[1] * 255), qRound(n[2] * 255));
        } else if (op == "w" && !n.empty()) {
            m_state.lineWidth = n.back();
        } else if (op == "BT") {
            m_line = m_text = QTransform();
            ++painted.textObjects;
        } else if (op == "Tf" && !n.empty()) {
            m_size = n.back();
        } else if (op == "Tm" && n.size() >= 6) {
            m_line = m_text = matrix();
        } else if (op == "Td" && n.size() >= 2) {
            m_line = QTransform::fromTranslate(n[n.size() - 2], n[n.size() - 1]) * m_line;
            m_text = m_line;
        } else if (op == "Tj") {
            const QTransform m = m_text * m_state.ctm;
            const QPointF at = m.map(QPointF(0, 0));
            // One glyph a Tj, as the PDF engine writes them.
            painted.glyphs.push_back({at.x(), at.y(), m_size * std::hypot(m.m11(), m.m12()), m_state.fill});
        } else if (op == "re" && n.size() >= 4) {
            const double x = n[n.size() - 4], y = n[n.size() - 3], w = n[n.size() - 2], h = n[n.size() - 1];
            m_rects.push_back(m_state.ctm.mapRect(QRectF(x, y, w, h)).normalized());
        } else if (op == "f" || op == "S" || op == "B") {
            for (const QRectF& r : m_rects) {
                if (op != "S")
                    painted.boxes.push_back({r.left(), r.top(), r.right(), r.bottom(), 0, m_state.fill});
                if (op != "f")
                    painted.boxes.push_back(
                        {r.left(), r.top(), r.right(), r.bottom(),
                         m_state.lineWidth * std::hypot(m_state.ctm.m11(), m_state.ctm.m12()),
                         m_state.stroke});
            }
            m_rects.clear();
        } else if (op == "n") {
            m_rects.clear();
        }
        m_operands.clear();
    }
    void handleEOF() override {}

private:
    struct State {
        QTransform ctm;
        QRgb fill = qRgb(0, 0, 0), stroke = qRgb(0, 0, 0);
        double lineWidth = 1;
    };
    State m_state;
    std::vector<State> m_stack;
    QTransform m_line, m_text;
    double m_size = 0;
    std::vector<QRectF> m_rects;
    std::vector<QPDFObjectHandle> m_operands;
};

Painted paintedOn(const QString& pdf) {
    QPDF doc;
    doc.processFile(QFile::encodeName(pdf).constData());
    ContentReader reader;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
    if (!pages.empty())
        pages.front().parseContents(&reader);
    return reader.painted;
}

// Pixels of a that no shift of b by up to one pixel explains: grey levels outside what b holds
// round the same place, by more than a fifth of the range (an edge that moved by a fraction of a
// pixel changes the shade of its anti-aliased pixels, nothing more).
int pixelsApart(const QImage& a, const QImage& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int v = qGray(a.pixel(x, y));
            int low = 255, high = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (b.valid(x + dx, y + dy)) {
                        const int w = qGray(b.pixel(x + dx, y + dy));
                        low = std::min(low, w);
                        high = std::max(high, w);
                    }
            if (v < low - 50 || v > high + 50)
                ++apart;
        }
    return apart;
}

// pdftotext's layout of the page, with runs of empty lines as one: where two lines lie a whole
// number of font sizes apart, pdftotext counts the empty lines between them from a quotient that a
// rounding in the last bit of its arithmetic can put either side of the whole number (glyph
// places are held to a thousandth of a point above).
QString layoutText(const QString& pdf) {
    QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).out;
    static const QRegularExpression emptyLines(QStringLiteral("\n{3,}"));
    return text.replace(emptyLines, QStringLiteral("\n\n"));
}

QImage rendered(const QString& pdf) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, pdf});
    return QImage(pdf + QStringLiteral(".png"));
}

// Bars of a symbol on whole twips: narrow and wide, 482 twips high.
QList<QRectF> someBars() {
    QList<QRectF> bars;
    double x = 0;
    for (int i = 0; i < 24; ++i) {
        const double w = i % 3 == 0 ? 45 : 16;
        bars << QRectF(x, 0, w, 482);
        x += w + (i % 2 ? 21 : 38);
    }
    return bars;
}

Step text(QPointF at, const QString& s) {
    Step step;
    step.at = at;
    step.text = s;
    return step;
}

} // namespace

class TestPdfDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        core::installFontSubstitutions();
        if (!haveTools({QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")}))
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");
    }

    void samePlacesAsThePainter_data() {
        QTest::addColumn<Drawing>("drawing");
        QTest::newRow("lines with empty lines between")
            << Drawing{text({150, 120}, QStringLiteral("First\r\n\r\n\r\nFourth\r\n\r\nSixth"))};
        QTest::newRow("lines of one text")
            << Drawing{text({150, 120}, QStringLiteral("Customer 12\r\n7 Long Street\r\nSpringfield 10007"))};
        Step red = text({150, 120}, QStringLiteral("Red line"));
        red.colour = Qt::red;
        Step blue = text({150, 400}, QStringLiteral("Blue and bold"));
        blue.family = QStringLiteral("Times New Roman");
        blue.points = 12;
        blue.bold = true;
        blue.colour = QColor(0, 0, 200);
        QTest::newRow("fonts and colours in turn")
            << Drawing{red, blue, text({150, 800}, QStringLiteral("Black again")), red};
        Step underlined = text({150, 120}, QStringLiteral("Underlined words"));
        underlined.underline = true;
        QTest::newRow("underlined") << Drawing{underlined, text({150, 600}, QStringLiteral("plain after"))};
        Step large = text({150, 120}, QStringLiteral("Big type"));
        large.points = 60;
        QTest::newRow("large type") << Drawing{large, text({150, 2000}, QStringLiteral("small after"))};
        QTest::newRow("kerning, ligatures, accents")
            << Drawing{text({150, 120}, QStringLiteral("AVATAR Toyota office Wolf 1111 \u00c9t\u00e9 "
                                                       "Stra\u00dfe"))};
        Step frame;
        frame.kind = Step::Frame;
        frame.at = {60, 60};
        frame.size = {3660, 1320};
        Step bars;
        bars.kind = Step::Bars;
        bars.at = {300, 820};
        bars.bars = someBars();
        Drawing labels;
        for (int n = 0; n < 4; ++n) {
            const QPointF corner((n % 2) * 4020, (n / 2) * 1440);
            Step f = frame, b = bars;
            f.at += corner;
            b.at += corner;
            labels << f
                   << text(corner + QPointF(150, 120), QStringLiteral("Customer %1\r\nSpringfield").arg(n))
                   << b;
        }
        QTest::newRow("frames, text and bars, label after label") << labels;
        Step redFrame = frame;
        redFrame.colour = Qt::red;
        redFrame.penPixels = 3;
        Step greenBars = bars;
        greenBars.colour = QColor(0, 128, 0);
        Step label;
        label.kind = Step::Label;
        label.at = {0, 0};
        label.size = {3840, 1440};
        Step end;
        end.kind = Step::End;
        Step wide = text({150, 120}, QString(40, u'W'));
        QTest::newRow("text cut at its label's edge")
            << Drawing{label,
                       frame,
                       wide,
                       text({150, 600}, QStringLiteral("inside")),
                       bars,
                       end,
                       text({4000, 600}, QStringLiteral("outside"))};
        QTest::newRow("text inside a frame and beside bars of other colours")
            << Drawing{redFrame, text({150, 120}, QStringLiteral("Black in red")), greenBars,
                       text({150, 1400}, QStringLiteral("after the bars"))};
    }

    void samePlacesAsThePainter() {
        QFETCH(Drawing, drawing);
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("surface.pdf"));
        const QString theirs = dir.filePath(QStringLiteral("painter.pdf"));
        QVERIFY(drawOnSurface(drawing, ours));
        QVERIFY(drawWithPainter(drawing, theirs));

        Painted a = paintedOn(ours), b = paintedOn(theirs);
        QVERIFY(!b.glyphs.empty());
        QCOMPARE(a.glyphs.size(), b.glyphs.size());
        // Glyphs in any order (text drawn in runs may come in another order than the painter's
        // items), each within a thousandth of a point, at the same size and colour.
        const auto byPlace = [](const Glyph& g, const Glyph& h) {
            return std::tie(g.y, g.x) < std::tie(h.y, h.x);
        };
        std::sort(a.glyphs.begin(), a.glyphs.end(), byPlace);
        std::sort(b.glyphs.begin(), b.glyphs.end(), byPlace);
        for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
            const Glyph &g = a.glyphs[i], &h = b.glyphs[i];
            QVERIFY2(std::abs(g.x - h.x) < 1e-3 && std::abs(g.y - h.y) < 1e-3,
                     qPrintable(QStringLiteral("glyph %1 at %2, %3 instead of %4, %5")
                                    .arg(i)
                                    .arg(g.x, 0, 'f', 4)
                                    .arg(g.y, 0, 'f', 4)
                                    .arg(h.x, 0, 'f', 4)
                                    .arg(h.y, 0, 'f', 4)));
            QVERIFY2(std::abs(g.size - h.size) < 1e-3, qPrintable(QString::number(g.size)));
            QCOMPARE(g.colour, h.colour);
        }
        // Rectangles in drawing order, edges within a thousandth of a point.
        QCOMPARE(a.boxes.size(), b.boxes.size());
        for (std::size_t i = 0; i < a.boxes.size(); ++i) {
            const Box &r = a.boxes[i], &s = b.boxes[i];
            QVERIFY2(std::abs(r.left - s.left) < 1e-3 && std::abs(r.top - s.top) < 1e-3 &&
                         std::abs(r.right - s.right) < 1e-3 && std::abs(r.bottom - s.bottom) < 1e-3,
                     qPrintable(QStringLiteral("rectangle %1: %2 %3 %4 %5 instead of %6 %7 %8 %9")
                                    .arg(i)
                                    .arg(r.left)
                                    .arg(r.top)
                                    .arg(r.right)
                                    .arg(r.bottom)
                                    .arg(s.left)
                                    .arg(s.top)
                                    .arg(s.right)
                                    .arg(s.bottom)));
            QVERIFY2(std::abs(r.width - s.width) < 1e-3, qPrintable(QString::number(r.width)));
            QCOMPARE(r.colour, s.colour);
        }
        // Lines that follow one another in one font and colour are one text object.
        QVERIFY2(a.textObjects <= b.textObjects, qPrintable(QString::number(a.textObjects)));

        QCOMPARE(layoutText(ours), layoutText(theirs));
        const QImage x = rendered(ours), y = rendered(theirs);
        QVERIFY(!x.isNull());
        QCOMPARE(x.size(), y.size());
        QCOMPARE(pixelsApart(x, y), 0);
        QCOMPARE(pixelsApart(y, x), 0);
    }
};

QTEST_MAIN(TestPdfDrawing)
#include "tst_pdfdrawing.moc"
