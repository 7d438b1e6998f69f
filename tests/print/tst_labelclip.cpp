// SPDX-License-Identifier: GPL-3.0-or-later
// Each label's drawing confined to what it may print on, over the recording surface: the cell of
// a plain label (only once something reaches out of it), a shaped stock's outline, the labels cut
// counted for the summary; sheets of several layouts filled in order; the test sheet's outlines.

#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfaceRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace print;
using Outcome = PrintJob::Outcome;

namespace {

// 2 columns by 2 rows of 2000 x 1000 labels, 400 between columns and 200 between rows, their
// first corner 720 from the paper's (360 from the printable area's).
core::SheetFormat plainFormat() {
    core::SheetFormat f;
    f.leftMargin = 720;
    f.topMargin = 720;
    f.labelWidth = 2000;
    f.labelHeight = 1000;
    f.columnCount = 2;
    f.rowCount = 2;
    f.columnGap = 400;
    f.rowGap = 200;
    return f;
}

struct Fixture {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    PrintSurfaceRecorder surface;
    PrintJobControls controls;
    PrintJob job{doc, dialogs};
    QTemporaryDir dir;

    explicit Fixture(const core::SheetFormat& f = plainFormat()) { doc.setFormat(f); }
    core::TextElement& text(const QString& caption, float left, float top) {
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = left;
        e.top = top;
        e.foreColor = core::kBlack;
        return e;
    }
    // A filled square object.
    void square(float left, float top, float size) {
        const int slot = doc.nextSlot();
        core::TextElement& anchor = doc.createText(slot);
        anchor.tag = QStringLiteral("square");
        anchor.left = left;
        anchor.top = top;
        anchor.width = anchor.height = size;
        core::ShapeElement& s = doc.createShape(slot);
        s.left = left;
        s.top = top;
        s.width = s.height = size;
        s.fillStyle = 0;
        s.fillColor = core::kBlack;
        s.borderStyle = 0;
    }
    Outcome run() { return job.run(surface, controls); }
    QList<Primitive> clips() const { return surface.of(Primitive::Clip); }
};

} // namespace

class TestLabelClip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    // A label drawn inside its cell is drawn unclipped, exactly as before; one that reaches out
    // is clipped at its cell from that primitive on, and counted. A side without a neighbour (the
    // right of the second column, the bottom of the second row) is open: nothing is cut there.
    void plainLabelsClippedAtTheirCell_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QList<int>>("clipped"); // the labels whose drawing was clipped
        QTest::addColumn<int>("cut");
        QTest::newRow("inside") << "Name" << 100.0f << 100.0f << QList<int>{} << 0;
        QTest::newRow("into the gap, not past its half") << "i" << 1990.0f << 100.0f << QList<int>{} << 0;
        QTest::newRow("onto the right neighbour")
            << QString(60, u'W') << 100.0f << 100.0f << QList<int>{1, 3} << 2;
        QTest::newRow("onto the label below") << "Name" << 100.0f << 1150.0f << QList<int>{1, 2} << 2;
    }
    void plainLabelsClippedAtTheirCell() {
        QFETCH(QString, caption);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QList<int>, clipped);
        QFETCH(int, cut);
        Fixture fx;
        fx.text(caption, left, top);
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.job.labelsCut(), std::int64_t(cut));
        const QList<Primitive> clips = fx.clips();
        QCOMPARE(clips.size(), clipped.size());
        QCOMPARE(fx.surface.of(Primitive::Unclip).size(), clipped.size());
        for (int i = 0; i < clips.size(); ++i) {
            const int n = clipped[i];
            const int c = (n - 1) % 2, r = (n - 1) / 2;
            const QPointF corner(360 + c * 2400, 360 + r * 1200);
            const QRectF cell = clips[i].rect.translated(-corner);
            QVERIFY(clips[i].area.isEmpty());
            // Half the gap towards a neighbour; the far sides reach past the paper.
            QCOMPARE(cell.right(), c == 0 ? 2200.0 : cell.right());
            QVERIFY(c == 0 || cell.right() > 12240);
            QCOMPARE(cell.bottom(), r == 0 ? 1100.0 : cell.bottom());
            QVERIFY(r == 0 || cell.bottom() > 15840);
            QCOMPARE(cell.left(), c == 1 ? -200.0 : cell.left());
            QCOMPARE(cell.top(), r == 1 ? -100.0 : cell.top());
        }
    }

    void imagesOfTheSecondPassAreConfinedToo() {
        Fixture fx;
        core::ImageElement& e = fx.doc.createImage(fx.doc.nextImage());
        e.viewer.setPicture(QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png"));
        e.left = 1800;
        e.top = 100;
        e.width = 600; // reaches 400 past the label: onto the neighbour of the first column
        e.height = 300;
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.job.labelsCut(), std::int64_t(2));
        QCOMPARE(fx.clips().size(), 2); // the second column's right side is open
    }

    void summaryCountsTheLabelsCut_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<qint64>("cut");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << true << qint64(0) << "Printed 1 sheet (4 labels) to out.pdf";
        QTest::newRow("one") << true << qint64(1)
                             << "Printed 1 sheet (4 labels, 1 cut at its edges) to out.pdf";
        QTest::newRow("two, printer")
            << false << qint64(2) << "Sent 1 sheet to printer P (2 labels cut at their edges)";
    }
    void summaryCountsTheLabelsCut() {
        QFETCH(bool, pdf);
        QFETCH(qint64, cut);
        QFETCH(QString, summary);
        QCOMPARE(PrintJob::summaryText(Outcome::Printed, false, 1, 4, pdf,
                                       pdf ? QStringLiteral("out.pdf") : QStringLiteral("P"), cut),
                 summary);
    }

    // A round stock: drawing that reaches out of the circle's inscribed square is clipped to the
    // circle with its bleed; that is the stock's shape, not a cut at the cell, so it is not counted.
    void roundStockClipsToItsOutline() {
        core::SheetFormat f = plainFormat();
        f.labelWidth = f.labelHeight = 1000;
        f.columnGap = 400;
        f.rowGap = 200;
        f.labelShape = core::SheetFormat::LabelShape::Round;
        f.bleed = 50;
        {
            Fixture fx(f);
            fx.text(QStringLiteral("x"), 450, 420); // near the centre
            QCOMPARE(fx.run(), Outcome::Printed);
            QVERIFY(fx.clips().isEmpty());
        }
        Fixture fx(f);
        fx.square(0, 0, 1000); // the whole box
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.job.labelsCut(), std::int64_t(0));
        const QList<Primitive> clips = fx.clips();
        QCOMPARE(clips.size(), 4);
        // Label 2 lies at (360 + 1400, 360): its circle of radius 500 + 50 around (2260, 860).
        const QPainterPath& area = clips[1].area;
        QVERIFY(area.contains(QPointF(2260, 860)));
        QVERIFY(area.contains(QPointF(2260, 860 - 540)));
        QVERIFY(!area.contains(QPointF(2260, 860 - 560)));
        QVERIFY(!area.contains(QPointF(1760 + 20, 360 + 20))); // the box's corner
        QVERIFY(QRectF(1710, 310, 1100, 1100).contains(area.boundingRect().adjusted(1, 1, -1, -1)));
    }

    // Two layouts of one label: the records run on from the grid into the second layout, and
    // "Start at label" counts over both.
    void secondLayoutFollowsTheGrid_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("from label 1") << 1 << QStringList{"R1", "R2", "R3", "R4", "R5", "R6"};
        QTest::newRow("from label 5, in the second layout") << 5 << QStringList{"R1", "R2"};
    }
    void secondLayoutFollowsTheGrid() {
        QFETCH(int, start);
        QFETCH(QStringList, texts);
        core::SheetFormat f = plainFormat();
        f.paperWidth = 12240;
        f.paperHeight = 15840;
        core::SheetFormat::Layout l;
        l.left = 1000;
        l.top = 5000;
        l.columnCount = 1;
        l.rowCount = 2;
        l.rowPitch = 1500;
        f.moreLayouts.push_back(l);
        Fixture fx(f);
        fx.text(QStringLiteral("*IMPORT*[1]"), 100, 100);
        const QString path = fx.dir.filePath(QStringLiteral("r.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 9; ++i)
            file.write(QStringLiteral("R%1\r\n").arg(i).toUtf8());
        file.close();
        fx.controls.path = path;
        fx.job.startLabel = start;
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.texts(1), texts);
        // Where each label's text lies: the grid's, then the layout's (its corner from the paper's, the
        // printable area 360 in).
        const QList<QPointF> corners{{720, 720},   {3120, 720},  {720, 1920},
                                     {3120, 1920}, {1000, 5000}, {1000, 6500}};
        QList<QPointF> at;
        for (const Primitive& p : fx.surface.of(Primitive::Text, 1))
            if (!p.text.trimmed().isEmpty())
                at << p.rect.topLeft();
        QCOMPARE(at.size(), texts.size());
        for (int i = 0; i < at.size(); ++i)
            QCOMPARE(at[i], corners[start - 1 + i] + QPointF(100 - 360, 100 - 360));
    }

    // The test sheet: a shaped label's outline (a CD's with its hole) and its centre cross for
    // every label of every layout; a plain label keeps its box.
    void testSheetDrawsEachOutline_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("corner");
        QTest::addColumn<bool>("outline");
        QTest::newRow("rectangle") << int(core::SheetFormat::LabelShape::Rectangle) << 0.0 << false;
        QTest::newRow("rounded rectangle") << int(core::SheetFormat::LabelShape::Rectangle) << 100.0 << true;
        QTest::newRow("round") << int(core::SheetFormat::LabelShape::Round) << 0.0 << true;
        QTest::newRow("CD") << int(core::SheetFormat::LabelShape::Disc) << 0.0 << true;
    }
    void testSheetDrawsEachOutline() {
        QFETCH(int, shape);
        QFETCH(double, corner);
        QFETCH(bool, outline);
        core::SheetFormat f = plainFormat();
        f.labelWidth = f.labelHeight = 1000;
        f.labelShape = core::SheetFormat::LabelShape(shape);
        f.cornerRadius = float(corner);
        f.discRadius = 500;
        f.holeRadius = 150;
        core::SheetFormat::Layout l;
        l.left = 720;
        l.top = 5000;
        f.moreLayouts.push_back(l);
        Fixture fx(f);
        QCOMPARE(fx.job.runTestSheet(fx.surface), Outcome::Printed);
        const QList<Primitive> paths = fx.surface.of(Primitive::Path);
        QCOMPARE(paths.size(), outline ? 5 : 0);
        QCOMPARE(fx.surface.of(Primitive::Box).size(), outline ? 0 : 5);
        QCOMPARE(fx.surface.of(Primitive::Line).size(), 10); // two arms of a cross each
        QCOMPARE(fx.surface.texts(), (QStringList{"1", "2", "3", "4", "5"}));
        if (!outline)
            return;
        // The fifth label's outline lies at its corner; a CD's has its hole.
        const QPainterPath& p = paths[4].area;
        const QPointF centre(720 - 360 + 500, 5000 - 360 + 500);
        QCOMPARE(p.boundingRect(), QRectF(centre - QPointF(500, 500), QSizeF(1000, 1000)));
        QCOMPARE(p.contains(centre), shape != int(core::SheetFormat::LabelShape::Disc));
    }
};

QTEST_MAIN(TestLabelClip)
#include "tst_labelclip.moc"
