// SPDX-License-Identifier: GPL-3.0-or-later
// The label stock catalogue on fixture template files written for these tests (and on the
// installed catalogue where glabels-data is there): kinds, equivalents, refusals with their
// reasons, damaged and hostile files, search, and the sheet format a stock gives.

#include "core/SheetGeometry.h"
#include "core/Units.h"
#include "formats/StockCatalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineF>
#include <QTemporaryDir>
#include <QTest>

using formats::Stock;
using formats::StockCatalogue;

namespace {
// Checks the catalogue by loading template XML, from the fixture folders or from text written in
// the test, and comparing the stocks, refusals and notes that come out. Most tests build a
// catalogue of their own, look a stock up by vendor and number, and read its fields; several then
// copy the stock into a sheet format and check that too. Lengths are in twips, 1440 to the inch. A
// template can end three ways here: usable, listed with a refusal, or left out, mostly with a
// note. Nothing is carried over from one test to the next.
const QString kCatalogue = QStringLiteral(LUMETTA_FIXTURES "/stocks/catalogue/libglabels-3.0/templates");
const QString kHostile = QStringLiteral(LUMETTA_FIXTURES "/stocks/hostile");
const QString kInstalled = QStringLiteral("/usr/share/libglabels-3.0/templates");
// Twips in one millimetre, about 56.69, so a label 99.1 mm wide is expected as about 5618.3 twips.
constexpr double kMm = 1440.0 / 25.4;
} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, which then runs once for each row.
class TestStockCatalogue : public QObject {
    Q_OBJECT

    StockCatalogue fixture() {
        // A fresh catalogue for each call, so a test that loads more files into its copy does not
        // disturb the others.
        StockCatalogue c;
        c.loadFolders({kCatalogue});
        return c;
    }

private slots:
    // Expected values are twips: 2.625 in is 2.625 x 1440 = 3780, and a point is 20 twips, so a
    // bare 36 gives 720. In rows where ok is false the twips column is only a filler.
    void lengths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("twips");
        QTest::newRow("inches") << "2.625in" << true << 3780.0;
        QTest::newRow("millimetres") << "25.4mm" << true << 1440.0;
        QTest::newRow("centimetres") << "2.54cm" << true << 1440.0;
        QTest::newRow("points") << "72pt" << true << 1440.0;
        QTest::newRow("bare number is points") << "36" << true << 720.0;
        QTest::newRow("picas") << "6pc" << true << 1440.0;
        QTest::newRow("blanks") << " 1 in " << true << 1440.0;
        // The parser accepts a minus sign; a negative size is turned away later, when the template
        // is judged as a whole (see the "negative width" row further down).
        QTest::newRow("negative reads (refused later)") << "-1in" << true << -1440.0;
        QTest::newRow("unknown unit") << "3furlongs" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("no number") << "in" << false << 0.0;
        // 1e999 is beyond the range of a double, so it has to count as unreadable and not reach
        // the geometry as infinity.
        QTest::newRow("infinite") << "1e999in" << false << 0.0;
    }
    void lengths() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, twips);
        double v = 0;
        QCOMPARE(formats::parseStockLength(text, v), ok);
        // The value is compared only after a successful parse, so the test lays down nothing about
        // what v holds after a failure. The small tolerance allows for rounding in the conversion
        // from millimetres and centimetres.
        if (ok)
            QVERIFY2(std::abs(v - twips) < 1e-9, qPrintable(QString::number(v)));
    }

    // Each row gives one fixture stock as label size, grid, first label's corner and the gaps
    // between labels. The gap is the clear space, not the distance from one label's start to the
    // next.
    void kindsAndGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("columnGap");
        QTest::addColumn<double>("rowGap");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("metric");
        QTest::newRow("metric rectangle")
            << "Testa R7163" << int(Stock::Shape::Rectangle) << 99.1 * kMm << 38.1 * kMm << 2 << 7
            << 4.65 * kMm << 15.15 * kMm << 2.5 * kMm << 0.0 << "A4" << true;
        // The width adds up on US Letter: 720 margin + 4 x 2160 labels + 3 x 720 gaps = 11520,
        // which leaves 720 of the 12240 twips at the right.
        QTest::newRow("round by its bounding box")
            << "Rondo 40" << int(Stock::Shape::Round) << 2160.0 << 2160.0 << 4 << 5 << 720.0 << 1080.0
            << 720.0 << 720.0 << "US Letter" << false;
        // With one column there is no neighbour to measure to, so the column gap is expected to be
        // 0.
        QTest::newRow("ellipse, one column")
            << "Rondo OV2" << int(Stock::Shape::Ellipse) << 4320.0 << 2880.0 << 1 << 4 << 3960.0 << 1440.0
            << 0.0 << 360.0 << "US Letter" << false;
        // The label is as large as the sheet, 5760 x 8640 twips or 4 x 6 in, so margins and gaps
        // are 0 and the paper is named by its size.
        QTest::newRow("paper of its own") << "Testa ODD" << int(Stock::Shape::Rectangle) << 5760.0 << 8640.0
                                          << 1 << 1 << 0.0 << 0.0 << 0.0 << 0.0 << "4 x 6 in" << false;
        // The label box is the disc's diameter in both directions. Across A4 that gives 46.5 + 117
        // + 46.5 = 210 mm, and down it 22 + 117 + 19 + 117 + 22 = 297 mm.
        QTest::newRow("CD by its disc")
            << "Testa CD1" << int(Stock::Shape::Disc) << 117 * kMm << 117 * kMm << 1 << 2 << 46.5 * kMm
            << 22 * kMm << 0.0 << 19 * kMm << "A4" << true;
        // The box is narrower than the disc: 60 mm wide and 80 mm high, so width and height differ
        // although the shape is still a disc.
        QTest::newRow("business-card CD, cut at its sides")
            << "Testa BC1" << int(Stock::Shape::Disc) << 60 * kMm << 80 * kMm << 2 << 3 << 30 * kMm
            << 15 * kMm << 35 * kMm << 10 * kMm << "A4" << true;
        // Only the first layout's 2 x 3 grid shows in columns and rows; the labels of the second
        // are counted in shapeBleedAndLayouts.
        QTest::newRow("two layouts: the first is the grid")
            << "Testa TWO" << int(Stock::Shape::Rectangle) << 50 * kMm << 20 * kMm << 2 << 3 << 10 * kMm
            << 10 * kMm << 10 * kMm << 5 * kMm << "A4" << true;
    }
    void kindsAndGeometry() {
        QFETCH(QString, name);
        QFETCH(int, shape);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, columnGap);
        QFETCH(double, rowGap);
        QFETCH(QString, paper);
        QFETCH(bool, metric);
        const StockCatalogue c = fixture();
        const Stock* s = c.find(name);
        QVERIFY(s);
        // On failure the stock's own refusal is printed, which says at once why the template was
        // not accepted.
        QVERIFY2(s->usable(), qPrintable(s->refusal));
        QCOMPARE(int(s->shape), shape);
        QCOMPARE(s->labelWidth, width);
        QCOMPARE(s->labelHeight, height);
        QCOMPARE(s->columns, columns);
        QCOMPARE(s->rows, rows);
        QCOMPARE(s->left, left);
        QCOMPARE(s->top, top);
        // QCOMPARE compares doubles relative to their size, so against an expected 0.0 it would
        // accept nothing but an exact zero. A gap with a trace of rounding in it needs this
        // absolute tolerance.
        QVERIFY(std::abs(s->columnGap() - columnGap) < 1e-9);
        QVERIFY(std::abs(s->rowGap() - rowGap) < 1e-9);
        QCOMPARE(s->paperName, paper);
        QCOMPARE(s->metric, metric);

        core::SheetFormat f;
        // Crop marks are the user's choice and no part of a stock. Set to 1 before applyTo, they
        // must still be 1 afterwards, which shows that the call leaves such fields alone.
        f.cropMarks = 1;
        s->applyTo(f);
        // The sheet format keeps its lengths as float, so the expected doubles are narrowed the
        // same way before they are compared.
        QCOMPARE(f.labelWidth, float(width));
        QCOMPARE(f.labelHeight, float(height));
        QCOMPARE(int(f.columnCount), columns);
        QCOMPARE(int(f.rowCount), rows);
        QCOMPARE(f.leftMargin, float(left));
        QCOMPARE(f.topMargin, float(top));
        QCOMPARE(f.columnGap, float(columnGap));
        QCOMPARE(f.rowGap, float(rowGap));
        QCOMPARE(f.mmUnits, metric);
        // The two unit flags are separate fields and have to come out as opposites.
        QCOMPARE(f.inchUnits, !metric);
        QCOMPARE(f.cropMarks, std::int16_t(1));
        QCOMPARE(int(f.labelShape), shape); // the canvas draws a round or elliptic outline as a guide
        QCOMPARE(f.paperWidth, float(s->paperWidth));
        QCOMPARE(f.stockName, name);
    }

    // Corner, disc, hole and bleed are lengths in twips, 0 where the shape has none. The two texts
    // are what a user reads, in the stock's own units: 2160 twips appear as 1.5 in for an inch
    // stock.
    void shapeBleedAndLayouts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("corner");
        QTest::addColumn<double>("disc");
        QTest::addColumn<double>("hole");
        QTest::addColumn<double>("bleed");
        QTest::addColumn<QString>("shapeText");
        QTest::addColumn<QString>("layoutText");
        QTest::addColumn<int>("labels");
        QTest::newRow("rounded rectangle")
            << "Testa R7163" << 2 * kMm << 0.0 << 0.0 << 0.0 << "rounded rectangle, 99.1 x 38.1 mm"
            << "2 x 7" << 14;
        QTest::newRow("round") << "Rondo 40" << 0.0 << 0.0 << 0.0 << 0.0 << "round, 1.5 in"
                               << "4 x 5" << 20;
        QTest::newRow("oval") << "Rondo OV2" << 0.0 << 0.0 << 0.0 << 0.0 << "oval, 3 x 2 in"
                              << "1 x 4" << 4;
        // The fields hold radii but the text gives diameters: 58.5 mm becomes "117 mm" and the
        // hole's 20 mm becomes "40 mm". The bleed is not mentioned in the text.
        QTest::newRow("CD with its bleed")
            << "Testa CD1" << 0.0 << 58.5 * kMm << 20 * kMm << 1 * kMm << "CD/DVD 117 mm, hole 40 mm"
            << "1 x 2" << 2;
        // The text gains its "cut to" part here because the 60 x 80 mm label box is smaller than
        // the 80 mm disc; the full disc above has no such part.
        QTest::newRow("business-card CD") << "Testa BC1" << 0.0 << 40 * kMm << 11 * kMm << 0.0
                                          << "CD/DVD 80 mm, hole 22 mm, cut to 60 x 80 mm"
                                          << "2 x 3" << 6;
        // Both layouts count: 2 x 3 + 1 x 2 = 8 labels.
        QTest::newRow("two layouts") << "Testa TWO" << 0.0 << 0.0 << 0.0 << 0.0 << "rectangle, 50 x 20 mm"
                                     << "2 x 3 + 1 x 2" << 8;
    }
    void shapeBleedAndLayouts() {
        QFETCH(QString, name);
        QFETCH(double, corner);
        QFETCH(double, disc);
        QFETCH(double, hole);
        QFETCH(double, bleed);
        QFETCH(QString, shapeText);
        QFETCH(QString, layoutText);
        QFETCH(int, labels);
        const StockCatalogue c = fixture();
        const Stock* s = c.find(name);
        QVERIFY(s);
        QVERIFY2(s->usable(), qPrintable(s->refusal));
        QVERIFY(std::abs(s->cornerRadius - corner) < 1e-6);
        QVERIFY(std::abs(s->discRadius - disc) < 1e-6);
        QVERIFY(std::abs(s->holeRadius - hole) < 1e-6);
        QVERIFY(std::abs(s->bleed - bleed) < 1e-6);
        QCOMPARE(s->shapeText(), shapeText);
        QCOMPARE(s->layoutText(), layoutText);
        QCOMPARE(s->labelsPerSheet(), labels);

        // The sheet format holds the same, and its geometry counts every layout's labels.
        core::SheetFormat f;
        s->applyTo(f);
        QCOMPARE(f.cornerRadius, float(corner));
        QCOMPARE(f.discRadius, float(disc));
        QCOMPARE(f.holeRadius, float(hole));
        QCOMPARE(f.bleed, float(bleed));
        // Asks the geometry for its own count, so a layout lost on the way from stock to sheet
        // format would show here even though labelsPerSheet was right.
        QCOMPARE(core::SheetGeometry(f).labelCount(), labels);
    }

    void layoutsInReadingOrder() {
        // The second layout lies above the first in the file: it comes first on the sheet.
        StockCatalogue c;
        // A pitch is left out wherever a layout has just one label in that direction (no dy at
        // all, no dx for the single label), and the stock must be usable all the same.
        c.loadBytes(R"(<Glabels-templates>
  <Template brand="Q" part="1" size="A4"><Label-round id="0" radius="10mm">
    <Layout nx="1" ny="1" x0="50mm" y0="100mm"/>
    <Layout nx="2" ny="1" x0="10mm" y0="20mm" dx="30mm"/>
  </Label-round></Template></Glabels-templates>)",
                    QStringLiteral("inline"));
        const Stock* s = c.find(QStringLiteral("Q 1"));
        QVERIFY(s && s->usable());
        // Two columns and a top of 20 mm show that the layout written second has become the main
        // grid; the single label at 100 mm has moved to moreLayouts.
        QCOMPARE(s->columns, 2);
        QVERIFY(std::abs(s->top - 20 * kMm) < 1e-6);
        QCOMPARE(int(s->moreLayouts.size()), 1);
        QCOMPARE(s->moreLayouts[0].top, float(100 * kMm));
        core::SheetFormat f;
        s->applyTo(f);
        const core::SheetGeometry g(f);
        QCOMPARE(g.labelCount(), 3);
        // Label numbers start at 1 and run through the main grid before the further layouts. Label
        // 1 is at 10 mm, label 2 one pitch on at 10 + 30 = 40 mm, and label 3 is the single one at
        // 50, 100 mm. The distance may be off by 0.01 twip because the format holds floats.
        QVERIFY(QLineF(g.labelCorner(2), QPointF(40 * kMm, 20 * kMm)).length() < 0.01);
        QVERIFY(QLineF(g.labelCorner(3), QPointF(50 * kMm, 100 * kMm)).length() < 0.01);
    }

    void aLayoutGivenTwiceCountsOnce() {
        StockCatalogue c;
        // The two layouts are the same in every attribute. Counted separately they would give 10
        // labels, each position printed twice, instead of 5.
        c.loadBytes(R"(<Glabels-templates>
  <Template brand="Q" part="2" size="A4"><Label-rectangle id="0" width="170mm" height="54mm">
    <Layout nx="1" ny="5" x0="20mm" y0="14mm" dx="170mm" dy="54mm"/>
    <Layout nx="1" ny="5" x0="20mm" y0="14mm" dx="170mm" dy="54mm"/>
  </Label-rectangle></Template></Glabels-templates>)",
                    QStringLiteral("inline"));
        const Stock* s = c.find(QStringLiteral("Q 2"));
        QVERIFY(s && s->usable());
        QVERIFY(s->moreLayouts.empty());
        QCOMPARE(s->labelsPerSheet(), 5);
    }

    void equivalentUnderItsOwnNumber() {
        const StockCatalogue c = fixture();
        const Stock* original = c.find(QStringLiteral("Testa R7163"));
        // Written in lower case on purpose: a lookup does not depend on the case of the letters.
        const Stock* equiv = c.find(QStringLiteral("testa e7163"));
        QVERIFY(original && equiv);
        QCOMPARE(equiv->part, QStringLiteral("E7163"));
        QCOMPARE(equiv->equivalentOf, QStringLiteral("R7163"));
        // An equivalent takes size, pitch and description from its original, and keeps only its
        // own part number along with the number it stands for.
        QCOMPARE(equiv->labelWidth, original->labelWidth);
        QCOMPARE(equiv->columnPitch, original->columnPitch);
        QCOMPARE(equiv->description, original->description);
        // The caption has to show the number the user picked, E7163, not that of the original the
        // measurements came from.
        QCOMPARE(equiv->editorCaption(),
                 QStringLiteral("Form Editor (Testa E7163 Address Labels 99.1 x 38.1 mm, 2 c, 7 r)"));
        // Vendor and number are also found when written without the blank between them.
        QVERIFY(c.find(QStringLiteral("TestaE7163")));
        // One whose original is not there is left out with a note.
        QVERIFY(!c.find(QStringLiteral("Testa E0000")));
        QVERIFY(c.notes().join(u'\n').contains(QStringLiteral("Testa E0000: equivalent of Testa NOPE")));
    }

    // These templates can be read but not offered. They stay in the catalogue, so that a user who
    // looks for the number gets the reason instead of finding nothing.
    void listedButRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("labels of two sizes") << "Testa MIX"
                                             << "its layouts hold 2 different labels";
        QTest::newRow("overlapping columns") << "Bad OVERLAP"
                                             << "overlap";
    }
    void listedButRefused() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        const StockCatalogue c = fixture();
        const Stock* s = c.find(name);
        QVERIFY(s);
        QVERIFY(!s->usable());
        QVERIFY2(s->refusal.contains(why), qPrintable(s->refusal));
        QVERIFY(s->listingLine().contains(QStringLiteral("not offered")));
    }

    // Unlike the refused stocks above, these are not in the catalogue at all, and the note is the
    // only trace of them. An empty note in a row means that only the absence is checked.
    void impossibleTemplatesSkippedWithANote_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::newRow("negative width") << "Bad NEG"
                                        << "Bad NEG: impossible label size";
        QTest::newRow("absurd width") << "Bad HUGE"
                                      << "Bad HUGE: impossible label size";
        QTest::newRow("100000 x 100000 labels") << "Bad MANY"
                                                << "Bad MANY: impossible layout";
        QTest::newRow("no layout") << "Bad NOLAYOUT"
                                   << "Bad NOLAYOUT: no layout";
        // A template nested in an element the reader does not know must not be picked up as if it
        // stood at its proper place.
        QTest::newRow("inside an unknown element") << "Hidden 1"
                                                   << "";
    }
    void impossibleTemplatesSkippedWithANote() {
        QFETCH(QString, name);
        QFETCH(QString, note);
        const StockCatalogue c = fixture();
        QVERIFY(!c.find(name));
        if (!note.isEmpty())
            QVERIFY2(c.notes().join(u'\n').contains(note), qPrintable(c.notes().join(u'\n')));
        // The file's good templates are there all the same.
        QCOMPARE(int(c.stocks().size()), 10);
    }

    // Each row names a file and a piece of the note it must leave. The notes ending in "line" are
    // cut short there, so the test does not depend on the position or wording of the XML error.
    void hostileFilesSkipped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("note");
        QTest::newRow("damaged (cut off)") << "damaged.xml"
                                           << "damaged.xml: line";
        QTest::newRow("entity bomb") << "bomb.xml"
                                     << "declares a document type";
        QTest::newRow("wrong elements") << "wrong-root.xml"
                                        << "not a label template file (root element <svg>)";
        QTest::newRow("undeclared entity") << "undeclared-entity.xml"
                                           << "undeclared-entity.xml: line";
        QTest::newRow("binary") << "binary.xml"
                                << "binary.xml:";
        QTest::newRow("missing") << "nothing-here.xml"
                                 << "no such file";
        QTest::newRow("too many attributes")
            << "many-attributes.xml"
            << "many-attributes.xml: an element with more than 256 attributes";
    }
    void hostileFilesSkipped() {
        QFETCH(QString, file);
        QFETCH(QString, note);
        StockCatalogue c = fixture();
        const std::size_t before = c.stocks().size();
        QElapsedTimer t;
        t.start();
        // loadFile returns how many stocks it added. The catalogue is already filled, so the next
        // check also shows that a bad file leaves the earlier stocks in place.
        QCOMPARE(c.loadFile(kHostile + u'/' + file), 0);
        QCOMPARE(c.stocks().size(), before); // a damaged file adds nothing, not even its first templates
        // Loading the fixtures has left notes of its own, so only the last one belongs to this
        // file.
        QVERIFY2(c.notes().last().contains(note), qPrintable(c.notes().last()));
    }

    // 200,000 attributes on one element (2.5 MB, under the size limit) would keep the XML reader
    // busy for minutes, attribute against attribute: the file is skipped before it is parsed.
    // Attributes inside comments, quoted values and CDATA are no attributes of an element.
    void manyAttributesSkippedUnparsed() {
        QTemporaryDir dir;
        QByteArray many = "<?xml version=\"1.0\"?>\n<Glabels-templates><Template brand=\"B\" part=\"1\"";
        for (int i = 0; i < 200000; ++i)
            many += " a" + QByteArray::number(i) + "=\"1\"";
        many += "/></Glabels-templates>\n";
        // Makes sure the file is within the size limit; otherwise it would be refused for its size
        // and the attribute check would not be tested.
        QVERIFY(many.size() < formats::kMaxStockFileBytes);
        // The counterpart: 1000 things that look like attributes, well over the limit of 256, in
        // each of three places where they must not count, namely a comment, a CDATA section and a
        // quoted value.
        QByteArray quiet = "<?xml version=\"1.0\"?>\n<!-- ";
        for (int i = 0; i < 1000; ++i)
            quiet += "a=1 ";
        quiet += "--><Glabels-templates><![CDATA[";
        // Inside CDATA even the opening bracket is plain text, so these are not a thousand
        // elements left open.
        for (int i = 0; i < 1000; ++i)
            quiet += "<b c=1";
        quiet += "]]><Template brand=\"Quiet\" part=\"2\" size=\"A4\" _description=\"";
        for (int i = 0; i < 1000; ++i)
            quiet += "x=1 ";
        // One real template follows, so that the file has something to give and a wrong refusal
        // shows as 0 stocks instead of 1.
        quiet += "\"><Label-rectangle id=\"0\" width=\"1in\" height=\"1in\">"
                 "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"1in\" dy=\"1in\"/></Label-rectangle>"
                 "</Template></Glabels-templates>\n";
        StockCatalogue c;
        QCOMPARE(c.loadBytes(many, QStringLiteral("many.xml")), 0);
        QVERIFY2(c.notes().last().contains(QStringLiteral("more than 256 attributes")),
                 qPrintable(c.notes().last()));
        QCOMPARE(c.loadBytes(quiet, QStringLiteral("quiet.xml")), 1);
    }

    void devicesDirectoriesAndHugeFilesAreNotRead() {
        QTemporaryDir dir;
        // A folder with a name ending in .xml, so the name alone would let it pass for a template
        // file.
        QDir().mkpath(dir.filePath(QStringLiteral("folder.xml")));
        // 100 MB (sparse): refused by its size before a byte is read.
        QFile big(dir.filePath(QStringLiteral("big.xml")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("<?xml version=\"1.0\"?><Glabels-templates>");
        // Growing the file this way sets its length without writing the contents. The start is a
        // proper template file, so its size is the reason left to refuse it.
        QVERIFY(big.resize(100 * 1024 * 1024));
        big.close();
        StockCatalogue c;
        c.loadFolders({dir.path()});
        QCOMPARE(int(c.stocks().size()), 0);
        QVERIFY2(c.notes().join(u'\n').contains(QStringLiteral("big.xml: larger than 4 MB")),
                 qPrintable(c.notes().join(u'\n')));
        // Asked for by its path this time, because a scan of the parent folder might pass over it
        // without a word.
        QCOMPARE(c.loadFile(dir.filePath(QStringLiteral("folder.xml"))), 0);
        QVERIFY(c.notes().last().contains(QStringLiteral("not a regular file")));
        // A device has no useful size and this one has no end, so a size check alone would not
        // stop the read; the kind of file has to be looked at first.
        QCOMPARE(c.loadFile(QStringLiteral("/dev/zero")), 0);
        QVERIFY(c.notes().last().contains(QStringLiteral("not a regular file")));
        // Only the folder given to loadFolders is listed; the two loadFile calls add nothing to
        // it.
        QCOMPARE(c.foldersLooked(), QStringList{dir.path()});
    }

    // The order of the names is part of each expectation, since the lists are compared item by
    // item.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("vendor") << "rondo" << QStringList{"Rondo 40", "Rondo OV2"};
        QTest::newRow("product number") << "7163" << QStringList{"Testa E7163", "Testa R7163"};
        // R7163 matches by its name and comes first; E7163 follows because it is an equivalent of
        // R7163, although "R71" is not in its own name. The row below shows that this does not
        // work backwards: E71 does not bring in the original.
        QTest::newRow("vendor and number first, then its equivalents")
            << "Testa R71" << QStringList{"Testa R7163", "Testa E7163"};
        QTest::newRow("an equivalent's own number") << "E71" << QStringList{"Testa E7163"};
        QTest::newRow("description words in any order") << "labels oval" << QStringList{"Rondo OV2"};
        QTest::newRow("vendor and number written together") << "testar7163" << QStringList{"Testa R7163"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const StockCatalogue c = fixture();
        QStringList names;
        // The search gives positions in stocks(), not stocks, so they hold only for the catalogue
        // that was searched.
        for (int i : c.search(text))
            names << c.stocks()[std::size_t(i)].name();
        QCOMPARE(names, found);
        // An empty search lists the whole catalogue, the refused stocks included.
        QCOMPARE(int(c.search(QString()).size()), int(c.stocks().size()));
    }

    void readingTwiceAddsNothing() {
        StockCatalogue c = fixture();
        const std::size_t n = c.stocks().size();
        // The same folder again: a stock that is already there must not be listed a second time.
        c.loadFolders({kCatalogue});
        QCOMPARE(c.stocks().size(), n);
    }

    // The installed catalogue (Debian's glabels-data), where it is installed.
    void installedAvery5160() {
        // QSKIP leaves the test here, so on a machine without the package it is reported as
        // skipped, not as failed.
        if (!QFile::exists(kInstalled + QStringLiteral("/avery-us-templates.xml")))
            QSKIP("glabels-data is not installed");
        StockCatalogue c;
        c.loadFolders({kInstalled});
        // A lower bound, not an exact count, because the installed catalogue may differ between
        // machines.
        QVERIFY(c.stocks().size() > 1500);
        const Stock* s = c.find(QStringLiteral("Avery 5160"));
        QVERIFY(s && s->usable());
        core::SheetFormat f;
        s->applyTo(f);
        QCOMPARE(f.leftMargin, 225.0f); // 0.15625 in
        QCOMPARE(f.topMargin, 720.0f);
        QCOMPARE(f.labelWidth, 3780.0f);
        QCOMPARE(f.labelHeight, 1440.0f);
        QCOMPARE(f.columnGap, 225.0f); // 2.78125 - 2.625 in
        QCOMPARE(f.rowGap, 0.0f);
        QCOMPARE(int(f.columnCount), 3);
        QCOMPARE(int(f.rowCount), 10);
        // The values fill US Letter exactly. Across: 225 + 3 x 3780 + 2 x 225 + 225 = 12240 twips;
        // down: 720 + 10 x 1440 + 720 = 15840.
        QCOMPARE(f.paperWidth, 12240.0f);
        QCOMPARE(f.paperHeight, 15840.0f);
        QVERIFY(f.inchUnits);
        const Stock* e = c.find(QStringLiteral("Avery 8160"));
        QVERIFY(e);
        QCOMPARE(e->equivalentOf, QStringLiteral("5160"));
    }
};

// This main function creates no application object, so the tests here must do without widgets and
// an event loop.
QTEST_APPLESS_MAIN(TestStockCatalogue)
#include "tst_stockcatalogue.moc"
