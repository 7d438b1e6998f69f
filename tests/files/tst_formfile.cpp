// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormFile.h"

#include "FullDisk.h"
#include "core/Numbers.h"
#include "core/Units.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace core;
using document::FormDocument;

namespace {

// LUMETTA_FIXTURES has to expand to a string literal, because it is joined to the next literal at
// compile time; a variable would not build here.
QString fixture(const QString& name) {
    return QStringLiteral(LUMETTA_FIXTURES "/files/") + name;
}

// A file that cannot be opened gives the same empty result as an empty file. A test that compares
// two such results would pass for nothing, so one that depends on the content should check for
// emptiness first, as formsWithoutSymbolsAreByteIdentical does.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The 13 header lines of a format, as the writer lays them out.
QByteArray header() {
    return "FORMAT2\r\nTrue\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n0\r\n0\r\n0\r\n\r\n";
}

QByteArray textRecord(int slot, const QByteArray& caption, const QByteArray& tag = "text",
                      const QByteArray& linkItem = "") {
    // The marker and slot come first and next to each other, so a test can swap the index by
    // replacing "*TEXT*\r\n1". The colour -2147483640 is the signed form of 0x80000008, the value
    // of kWindowTextColour.
    return "*TEXT*\r\n" + QByteArray::number(slot) + "\r\n" + caption +
           "\r\n*PROPERTIES*\r\n12\r\nArial\r\n12\r\nFalse\r\nFalse\r\nFalse\r\n\r\n-2147483640\r\n0\r\n"
           "100\r\n200\r\n1500\r\n300\r\nTrue\r\n0\r\n0\r\n0\r\n" +
           linkItem + "\r\n" + tag + "\r\n1\r\n";
}

// A rotated record has no LinkItem, alignment or auto size. After the three font flags come the
// angle (90), text colour, left, top, width, height, back style, back colour, tag and DragMode.
// The 90 stands on a line of its own and occurs once, which lets otherRefusedValues replace it by
// its text.
QByteArray rotateRecord(int index, const QByteArray& caption) {
    return "*ROTATE*\r\n" + QByteArray::number(index) + "\r\n" + caption +
           "\r\n*PROPERTIES*\r\n10\r\nArial\r\n10\r\nFalse\r\nFalse\r\nFalse\r\n90\r\n0\r\n10\r\n20\r\n"
           "300\r\n1200\r\n0\r\n16777215\r\nrotate\r\n1\r\n";
}

// A form with one object of every kind, every property away from its template value.
void fillEveryKind(FormDocument& doc, const QString& imagePath) {
    // Each header field gets its own value, so two swapped fields change the written bytes. The
    // fractions 316.8, 720.5 and 12.25 show that sizes are not rounded to whole numbers on the
    // way.
    SheetFormat f;
    f.leftMargin = 400;
    f.topMargin = 316.8f;
    f.labelWidth = 2520;
    f.labelHeight = 720.5f;
    f.rowCount = 20;
    f.columnCount = 4;
    f.columnGap = 453;
    f.rowGap = 12.25f;
    f.inchUnits = false;
    f.mmUnits = true;
    f.cropMarks = 1;
    doc.setFormat(f);

    // The two images cover both uses of a picture: image 1 names a file, image 2 holds a
    // placeholder. nextImage() hands out the index and createImage() makes the element there, so
    // the indices are 1 and 2.
    auto& img = doc.createImage(doc.nextImage());
    img.tag = imagePath;
    img.viewer.setPicture(imagePath);
    img.left = 15;
    img.top = 30.5f;
    img.width = 1440;
    img.height = 960;
    img.dragMode = 0;
    // The viewer gets no picture here, while the reader puts the placeholder text into it. The
    // second save in the byte-exact round trip therefore starts from another viewer state than the
    // first and still has to give the same bytes.
    auto& ph = doc.createImage(doc.nextImage());
    ph.tag = QStringLiteral("*Import*[4]");
    ph.left = -45;
    ph.top = 60;
    ph.width = 600;
    ph.height = 600;

    // Returns a reference to the element in the document, so the calls below can override a single
    // property after the common ones are set. The three calls fill slots 1 to 3.
    auto text = [&](const QString& tag, const QString& caption) -> TextElement& {
        auto& t = doc.createText(doc.nextSlot());
        t.tag = tag;
        t.caption = caption;
        t.fontName = QStringLiteral("Courier New");
        t.fontSize = 13.5f;
        t.fontBold = true;
        t.fontUnderline = true;
        t.fontItalic = true;
        t.foreColor = rgbColour(1, 2, 3);
        t.borderStyle = 1;
        t.left = 111.1f;
        t.top = 222.2f;
        t.width = 3333;
        t.height = 444.4f;
        t.autoSize = true;
        t.backStyle = 1;
        t.backColor = rgbColour(255, 255, 0);
        t.alignment = 2;
        // An empty LinkItem does not survive a round trip but comes back as "0", so the value is
        // set outright to let the document and its copy agree.
        t.linkItem = QStringLiteral("0");
        t.dragMode = 0;
        return t;
    };
    // The caption holds the euro sign to exercise the character set, and an empty middle line,
    // which has to survive the split of a caption into file lines.
    text(QStringLiteral("text"), QStringLiteral("Dear \u20ac customer,\r\n\r\nsee you")).foreColor =
        kWindowTextColour;
    text(QStringLiteral("barcode"), QStringLiteral("SN-0042")).linkItem = QStringLiteral("1");
    text(QStringLiteral("postnet"), QStringLiteral("12345")).linkItem = QStringLiteral("2");

    // A shape or line needs a text element in the same slot, because the reader drops one that has
    // none. The anchor is that element: an empty caption and a tag that names the kind.
    auto anchor = [&](const QString& tag) {
        auto& a = doc.createText(doc.nextSlot());
        a.tag = tag;
        a.caption.clear();
        a.left = 500;
        a.top = 600;
        a.width = 700;
        a.height = 800;
        a.linkItem = QStringLiteral("0");
        // The slot was taken just above, so the count equals its number: 4 for the square, 5 for
        // the circle, 6 for the line.
        return doc.slotCount();
    };
    int sq = anchor(QStringLiteral("square"));
    auto& s = doc.createShape(sq);
    s.tag = QStringLiteral("square");
    s.fillStyle = 6;
    s.borderStyle = 4;
    s.fillColor = rgbColour(0, 128, 0);
    s.borderColor = kWindowTextColour;
    s.borderWidth = 15;
    s.left = 500;
    s.top = 600;
    s.width = 700;
    s.height = 800;
    int ci = anchor(QStringLiteral("circle"));
    auto& c = doc.createShape(ci);
    // The copy brings over the square's tag and shape as well, so both must be set after it. With
    // shape 2 the element is a circle; the square keeps the default 0.
    c = s;
    c.tag = QStringLiteral("circle");
    c.shape = 2;
    int li = anchor(QStringLiteral("line"));
    // A line gets no tag of its own, since its record has no line for one. The tag sits in the
    // anchor text of slot 6.
    auto& l = doc.createLine(li);
    l.borderStyle = 5;
    l.borderWidth = 6;
    l.borderColor = rgbColour(255, 0, 255);
    l.x1 = 10;
    l.y1 = 20.5f;
    l.x2 = 3000;
    l.y2 = 20.5f;

    auto& r = doc.createRotated(doc.nextRotated());
    r.tag = QStringLiteral("rotate");
    r.caption = QStringLiteral("Sideways");
    r.fontName = QStringLiteral("Liberation Serif");
    r.fontSize = 20;
    r.fontBold = true;
    r.fontUnderline = true;
    r.fontItalic = true;
    r.angle = 270;
    r.foreColor = rgbColour(9, 8, 7);
    r.backColor = rgbColour(7, 8, 9);
    r.backStyle = 1;
    r.left = 1;
    r.top = 2;
    r.width = 3;
    r.height = 4;
    r.dragMode = 0;
}

// Latin-1 maps each byte to one character, so the split works whether the file holds Windows-1252
// or UTF-8. Captions beyond ASCII do not come out decoded. Text that ends in CR LF leaves an empty
// last entry, which the checks on the file's end count on.
QStringList fileLines(const QByteArray& bytes) {
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}

} // namespace

class TestFormFile : public QObject {
    Q_OBJECT
private slots:
    // A form moved away from its images' folder finds them beside itself; the rest are named.
    void movedFormFindsItsImagesBesideItself_data() {
        QTest::addColumn<bool>("withImages"); // the form's folder holds logo.png and seal.svg
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("images beside the form") << true << QStringList{"/old/machine/forms/gone.png"};
        QTest::newRow("form alone") << false
                                    << QStringList{"/old/machine/forms/logo.png",
                                                   "C:\\Users\\Ada\\Forms\\seal.svg",
                                                   "/old/machine/forms/gone.png"};
    }
    void movedFormFindsItsImagesBesideItself() {
        QFETCH(bool, withImages);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        const QString fixtures = QStringLiteral(LUMETTA_FIXTURES "/files/moved/");
        QVERIFY(QFile::copy(fixtures + "moved.frm", dir.filePath("moved.frm")));
        if (withImages) {
            QVERIFY(QFile::copy(fixtures + "logo.png", dir.filePath("logo.png")));
            QVERIFY(QFile::copy(fixtures + "seal.svg", dir.filePath("seal.svg")));
        }
        document::FormDocument doc;
        QVERIFY(files::readFormFile(dir.filePath("moved.frm"), doc));
        QCOMPARE(doc.graphicsboxes.size(), 5);
        if (withImages) {
            QCOMPARE(doc.image(1)->viewer.picture(), dir.filePath("logo.png"));
            QCOMPARE(doc.image(1)->viewer.imageWidth(), 300);
            QCOMPARE(doc.image(2)->viewer.picture(), dir.filePath("seal.svg")); // a path of Windows
            QVERIFY(doc.image(2)->viewer.isVector());
        } else {
            QCOMPARE(doc.image(1)->viewer.picture(), QStringLiteral("/old/machine/forms/logo.png"));
            QVERIFY(doc.image(1)->viewer.isEmpty());
        }
        QCOMPARE(doc.image(3)->viewer.picture(), QStringLiteral("/old/machine/forms/gone.png"));
        QCOMPARE(doc.image(5)->viewer.picture(), QStringLiteral("*Import*[3]")); // filled at print time
        // Two objects with the same missing file: named once.
        QCOMPARE(files::missingImages(doc), missing);
        const QString message = files::missingImagesMessage(doc);
        for (const QString& m : missing)
            QVERIFY2(message.contains(m), qPrintable(message));
        QVERIFY(!message.contains(QLatin1String("*Import*")));
    }

    void roundTripOfEveryKindIsByteExact() {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("logo.png"));
        // The small picture is made on the spot so that image 1 has a real file to load. Its width
        // of 8 is checked after the read, which proves the reader loaded the picture and did not
        // just keep its path.
        QImage pic(8, 6, QImage::Format_RGB32);
        pic.fill(Qt::red);
        QVERIFY(pic.save(png));

        FormDocument doc;
        fillEveryKind(doc, png);
        const QString path = dir.filePath(QStringLiteral("every.frm"));
        QString message;
        QVERIFY2(files::writeFormFile(path, doc, &message), qPrintable(message));
        // The bytes have to be taken now, because the second save below goes to the same path and
        // replaces the file.
        const QByteArray first = readAll(path);

        FormDocument back;
        QVERIFY(files::readFormFile(path, back, &message));
        QVERIFY(files::writeFormFile(path, back, &message));
        QCOMPARE(readAll(path), first);

        // Equal bytes alone would miss a property that both writer and reader leave out, so one
        // value or more of each kind is checked on the objects as well. The int16_t casts are
        // needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(back.format(), doc.format());
        QCOMPARE(back.slotCount(), 6);
        QCOMPARE(back.imageCount(), 2);
        QCOMPARE(back.rotatedCount(), 1);
        QCOMPARE(back.image(1)->viewer.imageWidth(), 8);
        QCOMPARE(back.image(1)->tag, png);
        QCOMPARE(back.image(2)->viewer.picture(), QStringLiteral("*Import*[4]"));
        QCOMPARE(back.text(1)->caption, doc.text(1)->caption);
        QCOMPARE(back.text(1)->foreColor, kWindowTextColour);
        QCOMPARE(back.text(2)->linkItem, QStringLiteral("1"));
        QCOMPARE(back.text(2)->fontSize, 13.5f);
        QCOMPARE(back.text(2)->alignment, std::int16_t(2));
        QCOMPARE(back.shape(4)->fillStyle, std::int16_t(6));
        QCOMPARE(back.shape(5)->shape, std::int16_t(2));
        QCOMPARE(back.line(6)->y1, 20.5f);
        QCOMPARE(back.rotated(1)->angle, std::int16_t(270));
        QCOMPARE(back.rotated(1)->dragMode, std::int16_t(0));
        // Slot 6 holds a text and a line together. The line decides the kind, so the anchor is not
        // reported as a text.
        QCOMPARE(back.objectKind({FamilyId::Textbox, 6}), ObjectKind::Line);
        // The euro sign fits Windows-1252: one byte 0x80, not UTF-8.
        QVERIFY(first.contains("Dear \x80 customer"));
    }

    // A symbol is a text record with the tag "symbol", its symbology in LinkItem and its options on
    // lines after DragMode; a form without symbols is written exactly as before.
    void symbolRoundTrip() {
        FormDocument doc;
        fillEveryKind(doc, QStringLiteral("/nowhere/x.bmp"));
        // Taken before the symbol is added, to compare with the form once the symbol is removed
        // again.
        const QByteArray plain = files::formFileBytes(doc);
        auto& sym = doc.createText(doc.nextSlot());
        sym.tag = QStringLiteral("symbol");
        // The stored number is the symbology plus 100: 13 becomes "113", and in
        // handWrittenSymbolRecord 158 leads back to 58. The offset keeps symbols apart from small
        // values such as the "1" of a bar code.
        sym.linkItem = symbolLinkItem(13);
        sym.caption = QStringLiteral("*Import*[2]");
        sym.left = 300;
        sym.top = 100;
        sym.width = 2000.5f;
        sym.height = 900;
        sym.symbol.showText = false;
        sym.symbol.moduleMm = 0.33f;
        sym.symbol.qrLevel = 4;
        sym.symbol.ean8 = true;
        const QByteArray bytes = files::formFileBytes(doc);
        const QStringList lines = fileLines(bytes);
        // The search compares whole lines, so it finds the tag and not "SymbolShowText=False".
        // From there LinkItem is one line up, and DragMode and the four options follow below.
        const qsizetype at = lines.lastIndexOf(QStringLiteral("symbol"));
        QVERIFY(at > 0);
        QCOMPARE(lines.at(at - 1), QStringLiteral("113"));
        // The module size has to come out as 0.33, not with the extra digits of the nearest float.
        QCOMPARE(lines.mid(at + 1, 5), (QStringList{"1", "SymbolShowText=False", "SymbolModuleMm=0.33",
                                                    "SymbolQrLevel=4", "SymbolEan8=True"}));
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        // fillEveryKind used six slots, so the symbol is in slot 7, the current count.
        const TextElement* b = back.text(doc.slotCount());
        QVERIFY(b);
        QCOMPARE(back.objectKind({FamilyId::Textbox, doc.slotCount()}), ObjectKind::Symbol);
        QCOMPARE(b->caption, sym.caption);
        QCOMPARE(b->linkItem, QStringLiteral("113"));
        QCOMPARE(b->symbol, sym.symbol);
        QCOMPARE(b->width, 2000.5f);
        QCOMPARE(files::formFileBytes(back), bytes);

        // Without the symbol the form writes the very bytes it wrote before it had one.
        back.removeObject({FamilyId::Textbox, doc.slotCount()});
        QCOMPARE(files::formFileBytes(back), plain);
    }

    // The fixtures and examples were written by the writer before symbols existed: read and
    // written again they come back byte for byte.
    void formsWithoutSymbolsAreByteIdentical_data() {
        QTest::addColumn<QString>("path");
        for (const char* name : {"graphics.frm", "shape.frm", "line.frm", "text.frm", "rotate.frm"})
            QTest::newRow(name) << fixture(QString::fromLatin1(name));
        for (const char* name : {"business-card.frm", "address-labels.frm", "numbered-ticket.frm"})
            QTest::newRow(name) << QStringLiteral(LUMETTA_EXAMPLES "/") + QString::fromLatin1(name);
    }
    void formsWithoutSymbolsAreByteIdentical() {
        QFETCH(QString, path);
        // The bytes are parsed from memory and written back to memory, so no fixture or example is
        // touched by the test.
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.isEmpty());
        FormDocument doc;
        QVERIFY(files::parseFormFile(bytes, doc));
        QCOMPARE(files::formFileBytes(doc), bytes);
    }

    // A stock's paper rides in header line 13, which readers skip whatever it holds; a form
    // without one keeps that line empty.
    void stockPaperInLineThirteen() {
        FormDocument doc;
        SheetFormat f = doc.format();
        // Paper sizes are in twips, 1440 to the inch: 8.5 inches give 12240 and 11 inches give
        // 15840.
        f.paperWidth = 12240;
        f.paperHeight = 15840;
        f.paperName = QStringLiteral("US Letter");
        f.stockName = QStringLiteral("Avery 5160");
        doc.setFormat(f);
        const QByteArray bytes = files::formFileBytes(doc);
        // The split is at LF alone, so the CR stays at the end of each line and the expected
        // values include it. Entry 12 is the 13th line, and value() gives an empty array instead
        // of failing if the header were shorter.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.value(12), QByteArray("*PAPER*\t12240\t15840\tUS Letter\tAvery 5160\r"));
        FormDocument back;
        SheetFormat other = back.format();
        other.paperWidth = 1; // what an earlier form left is not kept
        back.setFormat(other);
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.format(), f);
        QCOMPARE(files::formFileBytes(back), bytes);

        // The same form without a stock: line 13 is empty again, and reading it drops the paper.
        f.clearStockPaper();
        doc.setFormat(f);
        QCOMPARE(files::formFileBytes(doc).split('\n').value(12), QByteArray("\r"));
        QVERIFY(files::parseFormFile(files::formFileBytes(doc), back));
        QVERIFY(!back.format().hasStockPaper());
    }

    void roundStockKeepsItsOutline() {
        FormDocument doc;
        SheetFormat f = doc.format();
        // A4 in twips: 210 mm / 25.4 * 1440 is about 11906, and 297 mm gives about 16838.
        f.paperWidth = 11906;
        f.paperHeight = 16838;
        f.paperName = QStringLiteral("A4");
        f.stockName = QStringLiteral("Avery L7105");
        f.labelShape = SheetFormat::LabelShape::Round;
        doc.setFormat(f);
        const QByteArray bytes = files::formFileBytes(doc);
        // The outline is a sixth field and appears for a round label. The rectangular stock in
        // stockPaperInLineThirteen ends after the stock name, so files of that kind keep their
        // bytes.
        QCOMPARE(bytes.split('\n').value(12), QByteArray("*PAPER*\t11906\t16838\tA4\tAvery L7105\t1\r"));
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.format().labelShape, SheetFormat::LabelShape::Round);
        QCOMPARE(files::formFileBytes(back), bytes);
        // A shape the reader does not know is a rectangle.
        QByteArray odd = bytes;
        odd.replace("Avery L7105\t1\r", "Avery L7105\t7\r");
        QVERIFY(files::parseFormFile(odd, back));
        QCOMPARE(back.format().labelShape, SheetFormat::LabelShape::Rectangle);
    }

    // A CD stock with its bleed and a second layout: the line keeps all of it, and reads back to
    // the same bytes; damaged values read as none.
    void shapedStockKeepsItsOutlineAndLayouts() {
        FormDocument doc;
        SheetFormat f = doc.format();
        f.paperWidth = 11906;
        f.paperHeight = 16838;
        f.paperName = QStringLiteral("A4");
        f.stockName = QStringLiteral("Testa CD1");
        f.labelShape = SheetFormat::LabelShape::Disc;
        f.discRadius = 3316.5f;
        f.holeRadius = 1134;
        f.bleed = 56.5f;
        SheetFormat::Layout l;
        l.left = 510;
        l.top = 8800;
        l.columnCount = 1;
        l.rowCount = 2;
        l.rowPitch = 6690;
        f.moreLayouts = {l};
        doc.setFormat(f);
        const QByteArray bytes = files::formFileBytes(doc);
        QCOMPARE(
            bytes.split('\n').value(12),
            QByteArray(
                "*PAPER*\t11906\t16838\tA4\tTesta CD1\t3\t0\t3316.5\t1134\t56.5\t510 8800 1 2 0 6690\r"));
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.format(), doc.format());
        QCOMPARE(files::formFileBytes(back), bytes);
        // A layout that is none and lengths that are none are left out.
        QByteArray odd = bytes;
        odd.replace("\t56.5\t510 8800 1 2 0 6690\r", "\t-4\t510 8800 0 2 0 6690\tx y\r");
        QVERIFY(files::parseFormFile(odd, back));
        QCOMPARE(back.format().bleed, 0.0f);
        QVERIFY(back.format().moreLayouts.empty());
        QCOMPARE(back.format().holeRadius, 1134.0f);
    }

    void lineThirteenThatIsNoPaperIsSkipped_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("anything") << QByteArray("whatever it holds");
        QTest::newRow("no size") << QByteArray("*PAPER*");
        QTest::newRow("negative") << QByteArray("*PAPER*\t-5\t100\tA4");
        QTest::newRow("absurd") << QByteArray("*PAPER*\t1e30\t100\tA4");
        QTest::newRow("not a number") << QByteArray("*PAPER*\twide\ttall");
        QTest::newRow("blanks instead of tabs") << QByteArray("*PAPER* 12240 15840");
    }
    void lineThirteenThatIsNoPaperIsSkipped() {
        QFETCH(QByteArray, line);
        QByteArray bytes = header();
        bytes.replace(bytes.size() - 2, 2, line + "\r\n");
        FormDocument doc;
        QVERIFY(files::parseFormFile(bytes + textRecord(1, "Hello") + "\r\n", doc));
        QVERIFY(!doc.format().hasStockPaper());
        QCOMPARE(doc.format().labelWidth, 5040.0f);
        QCOMPARE(doc.text(1)->caption, QStringLiteral("Hello"));
    }

    // A hand-written text record with LinkItem 158 is a QR Code symbol with the default options;
    // option lines with values out of range or unknown names change nothing.
    void handWrittenSymbolRecord() {
        // The record is tagged "text", so LinkItem 158 alone has to turn it into a symbol.
        // SymbolShowText=0 stands last on purpose: it takes effect, which shows that the refused
        // lines before it do not end the option list and that 0 is read as false.
        const QByteArray bytes =
            header() + textRecord(1, "*Import*[1]", "text", "158") +
            "SymbolModuleMm=99\r\nSymbolQrLevel=7\r\nSomethingElse=1\r\nSymbolShowText=0\r\n\r\n";
        FormDocument doc;
        QVERIFY(files::parseFormFile(bytes, doc));
        const TextElement* e = doc.text(1);
        QVERIFY(e);
        QCOMPARE(e->tag, QStringLiteral("symbol"));
        QCOMPARE(zintOfLinkItem(e->linkItem), 58);
        QCOMPARE(e->caption, QStringLiteral("*Import*[1]"));
        QCOMPARE(e->symbol.moduleMm, SymbolOptions().moduleMm);
        QCOMPARE(e->symbol.qrLevel, SymbolOptions().qrLevel);
        QCOMPARE(e->symbol.showText, false);
        // A plain text record with the old kind markers stays a text.
        FormDocument plain;
        QVERIFY(files::parseFormFile(header() + textRecord(1, "Hello", "text", "1") + "\r\n", plain));
        QCOMPARE(plain.text(1)->tag, QStringLiteral("text"));
    }

    void writerLaysOutHeaderAndRecordsInOrder() {
        FormDocument doc;
        fillEveryKind(doc, QStringLiteral("/nowhere/x.bmp"));
        const QStringList lines = fileLines(files::formFileBytes(doc));
        const QStringList head{"FORMAT2", "False", "True", "400",   "316.8", "2520", "720.5",
                               "20",      "4",     "453",  "12.25", "1",     ""};
        // Whole numbers come out without a decimal point and fractions without trailing zeros, so
        // 400 stays "400" and 316.8f is "316.8". The two flags are swapped against header(),
        // because this form is in millimetres.
        QCOMPARE(lines.mid(0, 13), head);
        // A caption such as "*Import*[4]" starts with a star but ends with a bracket, so the test
        // on both ends leaves it out. Shapes and lines come before the texts they are anchored to,
        // and the six texts are three visible ones plus three anchors.
        QStringList markers;
        for (const QString& l : lines)
            if (l.startsWith(u'*') && l.endsWith(u'*') && l != QLatin1String("*PROPERTIES*"))
                markers << l;
        QCOMPARE(markers, (QStringList{"*GRAPHICS*", "*GRAPHICS*", "*SHAPE*", "*SHAPE*", "*LINE*", "*TEXT*",
                                       "*TEXT*", "*TEXT*", "*TEXT*", "*TEXT*", "*TEXT*", "*ROTATE*"}));
        // The file ends with one more CR LF after the last value: an empty last line.
        QCOMPARE(lines.mid(lines.size() - 3), (QStringList{"0", "", ""}));
        // A system colour comes out negative; the shape record's lines in order.
        const qsizetype shape = lines.indexOf(QStringLiteral("*SHAPE*"));
        // Colours are written as red + 256 * green + 65536 * blue, so the fill (0, 128, 0) is 128
        // * 256 = 32768. After the height come the shape code and the tag.
        QCOMPARE(lines.mid(shape, 13), (QStringList{"*SHAPE*", "4", "6", "4", "32768", "-2147483640", "15",
                                                    "500", "600", "700", "800", "0", "square"}));
        const qsizetype line = lines.indexOf(QStringLiteral("*LINE*"));
        // The line record puts the colour before the width, here 255 + 65536 * 255 = 16711935, and
        // ends with the four coordinates.
        QCOMPARE(lines.mid(line, 9),
                 (QStringList{"*LINE*", "6", "5", "16711935", "6", "10", "20.5", "3000", "20.5"}));
        const qsizetype rot = lines.indexOf(QStringLiteral("*ROTATE*"));
        // The font size is written twice, around the font name. Text colour (9, 8, 7) is 9 + 2048
        // + 458752 = 460809 and back colour (7, 8, 9) is 591879; the different values would expose
        // a swap of the two.
        QCOMPARE(lines.mid(rot, 20), (QStringList{"*ROTATE*", "1",
                                                  "Sideways", "*PROPERTIES*",
                                                  "20",       "Liberation Serif",
                                                  "20",       "True",
                                                  "True",     "True",
                                                  "270",      "460809",
                                                  "1",        "2",
                                                  "3",        "4",
                                                  "1",        "591879",
                                                  "rotate",   "0"}));
    }

    // Within a family the records come by ascending index, whatever order the objects were made
    // in: the reader's counters are the index of each family's last record.
    void writerKeepsIndicesAscendingWithinAFamily() {
        FormDocument doc;
        // The counters are raised before any object is made, so the loops below can fill the
        // indices in any order and still stay within them.
        for (int i = 0; i < 6; ++i)
            doc.nextSlot();
        for (int i = 0; i < 3; ++i)
            doc.nextImage();
        for (int i = 0; i < 3; ++i)
            doc.nextRotated();
        // Together the three groups use slots 1 to 6 once each: texts in 5, 2 and 6, squares in 4
        // and 1, and a line in 3. Neither the order of creation nor the kind follows the slot
        // number.
        for (int slot : {5, 2, 6}) {
            auto& t = doc.createText(slot);
            t.tag = QStringLiteral("text");
            t.caption = QStringLiteral("text %1").arg(slot);
        }
        for (int slot : {4, 1}) {
            auto& a = doc.createText(slot);
            a.tag = QStringLiteral("square");
            doc.createShape(slot).tag = QStringLiteral("square");
        }
        doc.createText(3).tag = QStringLiteral("line");
        doc.createLine(3);
        for (int index : {3, 1, 2})
            doc.createImage(index).tag = QStringLiteral("*Import*[%1]").arg(index);
        for (int index : {2, 3, 1}) {
            auto& r = doc.createRotated(index);
            r.tag = QStringLiteral("rotate");
            r.caption = QStringLiteral("turned %1").arg(index);
        }

        const QByteArray bytes = files::formFileBytes(doc);
        const QStringList lines = fileLines(bytes);
        QMap<QString, QList<int>> indices;
        QStringList families;
        // The walk starts behind the 13 header lines and stops one short of the end, because it
        // reads the index from the line after a marker.
        for (qsizetype i = 13; i + 1 < lines.size(); ++i) {
            const QString& l = lines[i];
            if (l.startsWith(u'*') && l.endsWith(u'*') && l != QLatin1String("*PROPERTIES*")) {
                // A family is added whenever the marker changes. If its records were split by
                // another family it would appear twice, so the comparison below also proves that
                // each family is written as one block.
                if (families.isEmpty() || families.back() != l)
                    families << l;
                indices[l] << lines[i + 1].toInt();
            }
        }
        QCOMPARE(families, (QStringList{"*GRAPHICS*", "*SHAPE*", "*LINE*", "*TEXT*", "*ROTATE*"}));
        QCOMPARE(indices.value("*GRAPHICS*"), (QList<int>{1, 2, 3}));
        QCOMPARE(indices.value("*SHAPE*"), (QList<int>{1, 4}));
        QCOMPARE(indices.value("*LINE*"), (QList<int>{3}));
        QCOMPARE(indices.value("*TEXT*"), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(indices.value("*ROTATE*"), (QList<int>{1, 2, 3}));

        // Read back, every object is at its own index and the counters cover them all.
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.slotCount(), 6);
        QCOMPARE(back.imageCount(), 3);
        QCOMPARE(back.rotatedCount(), 3);
        for (int slot : {2, 5, 6})
            QCOMPARE(back.text(slot)->caption, QStringLiteral("text %1").arg(slot));
        QVERIFY(back.shape(1) && back.shape(4) && back.line(3));
        for (int index : {1, 2, 3}) {
            QCOMPARE(back.image(index)->tag, QStringLiteral("*Import*[%1]").arg(index));
            QCOMPARE(back.rotated(index)->caption, QStringLiteral("turned %1").arg(index));
        }
    }

    void fixturesOfEveryRecordKind() {
        // One document takes all five files in turn, so each read also has to clear what the one
        // before it left. The element pointers are used before the next read, since that read
        // drops the elements they point to.
        FormDocument doc;
        QVERIFY(files::readFormFile(fixture("graphics.frm"), doc));
        QCOMPARE(doc.format().cropMarks, std::int16_t(1));
        QCOMPARE(doc.format().rowCount, std::int16_t(5));
        QCOMPARE(doc.imageCount(), 1);
        const ImageElement* img = doc.image(1);
        QVERIFY(img);
        QCOMPARE(img->viewer.picture(), QStringLiteral("*Import*[3]"));
        QVERIFY(img->viewer.isEmpty());
        QCOMPARE(img->tag, QStringLiteral("*Import*[3]"));
        // Packing the four values into a QRectF compares them in one step; the line further down
        // uses QLineF in the same way.
        QCOMPARE(QRectF(img->left, img->top, img->width, img->height), QRectF(100, 200, 1440, 720));
        QCOMPARE(img->dragMode, std::int16_t(0));
        QCOMPARE(img->viewer.displayMode, 2);

        QVERIFY(files::readFormFile(fixture("shape.frm"), doc));
        QCOMPARE(doc.slotCount(), 1);
        const ShapeElement* s = doc.shape(1);
        QVERIFY(s);
        QCOMPARE(s->fillStyle, std::int16_t(6));
        QCOMPARE(s->borderStyle, std::int16_t(2));
        QCOMPARE(s->fillColor, rgbColour(255, 0, 0));
        QCOMPARE(s->borderColor, kWindowTextColour);
        QCOMPARE(s->borderWidth, std::int16_t(3));
        QCOMPARE(QRectF(s->left, s->top, s->width, s->height), QRectF(360, 240, 1800, 900));
        QCOMPARE(s->shape, std::int16_t(2));
        QCOMPARE(doc.objectKind({FamilyId::Textbox, 1}), ObjectKind::Circle);

        QVERIFY(files::readFormFile(fixture("line.frm"), doc));
        const LineElement* l = doc.line(1);
        QVERIFY(l);
        QCOMPARE(l->borderStyle, std::int16_t(3));
        QCOMPARE(l->borderColor, rgbColour(0, 0, 255));
        QCOMPARE(l->borderWidth, std::int16_t(4));
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(100, 150, 2100, 150));
        QVERIFY(!doc.shape(1));
        QVERIFY(!doc.image(1)); // the previous file's image is gone

        QVERIFY(files::readFormFile(fixture("text.frm"), doc));
        QCOMPARE(doc.slotCount(), 2);
        // The file's one text is in slot 2. Slot 1 stays a hole, yet the count is 2, because it
        // follows the highest index and not the number of objects.
        QVERIFY(!doc.text(1));
        const TextElement* t = doc.text(2);
        QVERIFY(t);
        QCOMPARE(t->caption, QStringLiteral("Dear Ms. M\u00fcller,\r\n\r\nregards"));
        QCOMPARE(t->fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(t->fontSize, 14.0f);
        QVERIFY(t->fontBold && !t->fontUnderline && t->fontItalic);
        QCOMPARE(t->foreColor, rgbColour(255, 0, 0));
        QCOMPARE(t->borderStyle, std::int16_t(1));
        QCOMPARE(QRectF(t->left, t->top, t->width, t->height), QRectF(720, 360, 2400, 900));
        QVERIFY(t->autoSize);
        QCOMPARE(t->backStyle, std::int16_t(1));
        QCOMPARE(t->backColor, rgbColour(255, 255, 0));
        QCOMPARE(t->alignment, std::int16_t(2));
        QCOMPARE(t->linkItem, QStringLiteral("1"));
        QCOMPARE(t->tag, QStringLiteral("barcode"));
        QCOMPARE(t->dragMode, std::int16_t(0));

        QVERIFY(files::readFormFile(fixture("rotate.frm"), doc));
        const RotatedTextElement* r = doc.rotated(1);
        QVERIFY(r);
        QCOMPARE(r->caption, QStringLiteral("Up the side"));
        QCOMPARE(r->fontSize, 10.0f);
        QVERIFY(!r->fontBold && r->fontUnderline && !r->fontItalic);
        QCOMPARE(r->angle, std::int16_t(90));
        QCOMPARE(r->foreColor, rgbColour(0, 128, 0));
        QCOMPARE(QRectF(r->left, r->top, r->width, r->height), QRectF(500, 400, 300, 1800));
        QCOMPARE(r->backStyle, std::int16_t(1));
        QCOMPARE(r->backColor, kWhite);
        QCOMPARE(r->tag, QStringLiteral("rotate"));
        QCOMPARE(doc.rotatedCount(), 1);
    }

    void captionLines_data() {
        QTest::addColumn<QByteArray>("captionLines");
        QTest::addColumn<QString>("caption");
        // Only the first line of a caption is special: an empty one is dropped when more follow,
        // while empty lines in the middle or at the end are kept. A marker has to fill its whole
        // line, so "*TEXT* here" is caption text.
        QTest::newRow("empty middle line") << QByteArray("a\r\n\r\nb") << QStringLiteral("a\r\n\r\nb");
        QTest::newRow("leading empty line is lost") << QByteArray("\r\nfirst") << QStringLiteral("first");
        QTest::newRow("trailing empty line kept") << QByteArray("x\r\n") << QStringLiteral("x\r\n");
        QTest::newRow("empty caption") << QByteArray("") << QString();
        QTest::newRow("marker-like but not a marker")
            << QByteArray("*TEXT* here") << QStringLiteral("*TEXT* here");
    }
    void captionLines() {
        QFETCH(QByteArray, captionLines);
        QFETCH(QString, caption);
        FormDocument doc;
        QVERIFY(files::parseFormFile(header() + textRecord(1, captionLines), doc));
        QVERIFY(doc.text(1));
        QCOMPARE(doc.text(1)->caption, caption);
        // Size 12 comes from the record and not from the template, so the caption ended at
        // *PROPERTIES* and the lines after it were read as properties.
        QCOMPARE(doc.text(1)->fontSize, 12.0f);
    }

    void captionEqualToMarkerStartsNewRecord() {
        FormDocument doc;
        auto& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        // The marker is written in lower case with blanks around it, which shows that the reader
        // trims a line and ignores case before it compares. The next line, "two", then stands
        // where the index of a shape record belongs and is not a number.
        t.caption = QStringLiteral("one\r\n  *shape*  \r\ntwo");
        FormDocument back;
        QVERIFY(files::parseFormFile(files::formFileBytes(doc), back));
        QVERIFY(back.text(1));
        QCOMPARE(back.text(1)->caption, QStringLiteral("one"));
        // The rest of the record was read as a shape record; its lines do not fit one and the
        // text keeps its template properties.
        QCOMPARE(back.text(1)->fontSize, 9.0f);
        QCOMPARE(back.text(1)->tag, QString());
    }

    void unreadableObjectsAreNamed() {
        FormDocument doc;
        auto add = [&](const QString& tag, const QString& caption) {
            auto& t = doc.createText(doc.nextSlot());
            t.tag = tag;
            t.caption = caption;
        };
        // Object 1 has an empty line in the middle, which is readable, so it must stay out of the
        // list. Number 2 loses its first empty line, number 3 equals a marker whatever its case,
        // and number 4 is two empty lines, of which the first would be lost.
        add(QStringLiteral("text"), QStringLiteral("fine\r\n\r\nlines"));
        add(QStringLiteral("text"), QStringLiteral("\r\nstarts empty"));
        add(QStringLiteral("barcode"), QStringLiteral("*Properties*"));
        add(QStringLiteral("text"), QStringLiteral("\r\n"));
        auto& r = doc.createRotated(doc.nextRotated());
        r.tag = QStringLiteral("rotate");
        // A rotated caption has a single line in the file, so its second line cannot be read back
        // as caption.
        r.caption = QStringLiteral("two\r\nlines");
        auto& r2 = doc.createRotated(doc.nextRotated());
        r2.tag = QStringLiteral("rotate");
        r2.caption = QStringLiteral("one line");
        QCOMPARE(files::unreadableObjects(doc),
                 (QStringList{"text object 2", "bar code 3", "text object 4", "rotated text 1"}));
        QVERIFY(files::unreadableObjectsMessage(doc).contains(QStringLiteral("bar code 3")));
        // The form is emptied before the last check, so the empty message comes from a form with
        // one readable text and not from the objects above.
        doc.clearForm();
        add(QStringLiteral("text"), QStringLiteral("plain"));
        QCOMPARE(files::unreadableObjectsMessage(doc), QString());
    }

    void holesAreSkippedAndCountersComeBack() {
        FormDocument doc;
        for (int i = 0; i < 4; ++i)
            doc.createText(doc.nextSlot()).tag = QStringLiteral("text");
        doc.removeObject({FamilyId::Textbox, 2});
        const QByteArray bytes = files::formFileBytes(doc);
        QCOMPARE(bytes.count("*TEXT*"), 3);
        // The index follows the marker directly, so this looks for a record of slot 2 and cannot
        // be misled by a 2 among the properties.
        QVERIFY(!bytes.contains("*TEXT*\r\n2\r\n"));
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.slotCount(), 4);
        QVERIFY(back.text(1) && !back.text(2) && back.text(3) && back.text(4));
        // The next slot is 5 and not the free 2: a hole is left alone and the numbers go on from
        // the highest index.
        QCOMPARE(back.nextSlot(), 5);
    }

    void countersFromRecords_data() {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("rotatedCount");
        // The counter is the highest index, so two texts in slots 2 and 5 give 5. Rotated texts
        // have a counter of their own and leave the slots at 0, as the last row shows.
        QTest::newRow("slots 2 and 5") << textRecord(2, "a") + textRecord(5, "b") << 5 << 0;
        // Out of order: the counter still covers the highest element, which would otherwise be
        // left out of the next save and overwritten by the next new object.
        QTest::newRow("out of order") << textRecord(5, "b") + textRecord(2, "a") << 5 << 0;
        QTest::newRow("rotated 3") << rotateRecord(3, "r") << 0 << 3;
    }
    void countersFromRecords() {
        QFETCH(QByteArray, records);
        QFETCH(int, slotCount);
        QFETCH(int, rotatedCount);
        FormDocument doc;
        QVERIFY(files::parseFormFile(header() + records, doc));
        QCOMPARE(doc.slotCount(), slotCount);
        QCOMPARE(doc.rotatedCount(), rotatedCount);
    }

    void linkItemComesBackAsNumberText() {
        FormDocument doc;
        auto& bar = doc.createText(doc.nextSlot());
        bar.tag = QStringLiteral("barcode");
        bar.linkItem = QStringLiteral("1");
        auto& txt = doc.createText(doc.nextSlot());
        txt.tag = QStringLiteral("text");
        QVERIFY(txt.linkItem.isEmpty());
        FormDocument back;
        QVERIFY(files::parseFormFile(files::formFileBytes(doc), back));
        QCOMPARE(back.text(1)->linkItem, QStringLiteral("1"));
        // The second text started with an empty LinkItem. It comes back as "0", so code that asks
        // whether a text has a kind number must treat "" and "0" alike.
        QCOMPARE(back.text(2)->linkItem, QStringLiteral("0"));
    }

    void firstLine_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("FORMAT2") << QByteArray("FORMAT2") << true;
        QTest::newRow("format2") << QByteArray("format2") << true;
        QTest::newRow("FoRmAt2") << QByteArray("FoRmAt2") << true;
        // Case does not matter in the first line, but blanks do: unlike a record marker, it is not
        // trimmed before the comparison.
        QTest::newRow("leading blank") << QByteArray(" FORMAT2") << false;
        QTest::newRow("trailing blank") << QByteArray("FORMAT2 ") << false;
        QTest::newRow("FORMAT1") << QByteArray("FORMAT1") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // The length 8 is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x89PNG\x1a\n\0\0", 8) << false;
    }
    void firstLine() {
        QFETCH(QByteArray, first);
        QFETCH(bool, accepted);
        FormDocument doc;
        // The document starts with an object and a changed label width, so the test can see what a
        // read removes and what it leaves.
        doc.createText(doc.nextSlot()).tag = QStringLiteral("text");
        SheetFormat before = doc.format();
        before.labelWidth = 1234;
        doc.setFormat(before);
        QByteArray bytes = header() + textRecord(1, "x");
        bytes.replace(0, 7, first);
        QString message;
        QCOMPARE(files::parseFormFile(bytes, doc, &message), accepted);
        if (accepted) {
            QVERIFY(doc.text(1));
            QCOMPARE(doc.format().labelWidth, 5040.0f);
        } else {
            QCOMPARE(message, QStringLiteral("Incompatible format."));
            // A refused file still empties the document, but the format stays as it was. Callers
            // that want to keep the open form have to read into another document first.
            QCOMPARE(doc.elementCount(), 0);
            QCOMPARE(doc.slotCount(), 0);
            QCOMPARE(doc.format(), before);
        }
    }

    void systemColourSurvives() {
        FormDocument doc;
        auto& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.foreColor = kWindowTextColour;
        // This is 0x8000000F. With the top bit set, its signed 32-bit value is 2147483663 -
        // 4294967296 = -2147483633, which is the text the file has to hold.
        t.backColor = 0x8000000Fu;
        const QByteArray bytes = files::formFileBytes(doc);
        QVERIFY(bytes.contains("\r\n-2147483640\r\n"));
        QVERIFY(bytes.contains("\r\n-2147483633\r\n"));
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.text(1)->foreColor, kWindowTextColour);
        QCOMPARE(back.text(1)->backColor, 0x8000000Fu);
    }

    void laterRotatedTextIsInFront() {
        FormDocument doc;
        QVERIFY(files::parseFormFile(header() + rotateRecord(1, "first") + rotateRecord(2, "second"), doc));
        const auto order = doc.stackingOrder();
        const qsizetype first =
            std::find(order.begin(), order.end(), ElementRef{FamilyId::Rotextbox, 1}) - order.begin();
        const qsizetype second =
            std::find(order.begin(), order.end(), ElementRef{FamilyId::Rotextbox, 2}) - order.begin();
        // An element that is not found gives the size of the list as its position. This check
        // shows that the second text was found, and the next one then covers the first.
        QVERIFY(second < qsizetype(order.size()));
        QVERIFY(first < second);
        // A second record for index 1 re-uses the element and brings it in front again.
        QVERIFY(files::parseFormFile(header() + rotateRecord(1, "first") + rotateRecord(2, "second") +
                                         "*ROTATE*\r\n1\r\nagain\r\n",
                                     doc));
        QCOMPARE(doc.rotated(1)->caption, QStringLiteral("again"));
        QCOMPARE(doc.rotated(1)->angle, std::int16_t(90));
        QCOMPARE(doc.stackingOrder().back(), (ElementRef{FamilyId::Rotextbox, 1}));
    }

    void lineEndings_data() {
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEndings() {
        QFETCH(QByteArray, ending);
        QByteArray crlf = readAll(fixture("text.frm"));
        QByteArray other = crlf;
        // The caption in this file has line breaks of its own, and they are changed too. Equal
        // bytes after saving mean that the reader takes LF and CR as line ends and stores caption
        // breaks in one form.
        other.replace("\r\n", ending);
        FormDocument a, b;
        QVERIFY(files::parseFormFile(crlf, a));
        QVERIFY(files::parseFormFile(other, b));
        QCOMPARE(files::formFileBytes(b), files::formFileBytes(a));
    }

    void badIndex_data() {
        QTest::addColumn<QByteArray>("index");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("negative") << QByteArray("-3");
        QTest::newRow("1e9") << QByteArray("1e9");
        QTest::newRow("beyond the counters") << QByteArray("32768");
        QTest::newRow("text") << QByteArray("abc");
        QTest::newRow("empty") << QByteArray("");
    }
    void badIndex() {
        QFETCH(QByteArray, index);
        FormDocument doc;
        // The same bad index goes into one record of each of four kinds. A good text in slot 7
        // follows them, so the reader has to skip the refused records without losing its place.
        QByteArray bytes =
            header() + "*GRAPHICS*\r\n" + index + "\r\nx.png\r\n1\r\n2\r\n3\r\n4\r\nx.png\r\n1\r\n" +
            "*SHAPE*\r\n" + index + "\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n10\r\n10\r\n0\r\nsquare\r\n" +
            textRecord(1, "kept").replace("*TEXT*\r\n1", "*TEXT*\r\n" + index) +
            rotateRecord(1, "r").replace("*ROTATE*\r\n1", "*ROTATE*\r\n" + index) + textRecord(7, "good");
        QVERIFY(files::parseFormFile(bytes, doc));
        QCOMPARE(doc.elementCount(), 1);
        QVERIFY(doc.text(7));
        QCOMPARE(doc.text(7)->caption, QStringLiteral("good"));
        QCOMPARE(doc.slotCount(), 7);
        QCOMPARE(doc.imageCount(), 0);
        QCOMPARE(doc.rotatedCount(), 0);
        // Storage never grows toward a refused index.
        QVERIFY(doc.textboxes.extent() <= 8);
        QVERIFY(doc.graphicsboxes.extent() <= 1);
    }

    void outOfRangeValuesAreRefused_data() {
        QTest::addColumn<int>("line"); // line of the text record after *PROPERTIES*, P1 = 1
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("font size 1e30") << 1 << QByteArray("1e30");
        QTest::newRow("font size 0") << 3 << QByteArray("0");
        QTest::newRow("font size NaN") << 1 << QByteArray("NaN");
        QTest::newRow("empty font name") << 2 << QByteArray("");
        QTest::newRow("colour 1e30") << 8 << QByteArray("1e30");
        QTest::newRow("border style 99") << 9 << QByteArray("99");
        QTest::newRow("negative width") << 12 << QByteArray("-100");
        QTest::newRow("height beyond any sheet") << 13 << QByteArray("99999999");
        QTest::newRow("left text") << 10 << QByteArray("left");
        QTest::newRow("auto size garbage") << 14 << QByteArray("maybe");
        QTest::newRow("back style -1") << 15 << QByteArray("-1");
        QTest::newRow("alignment 3") << 17 << QByteArray("3");
        QTest::newRow("drag mode 2") << 20 << QByteArray("2");
    }
    void outOfRangeValuesAreRefused() {
        QFETCH(int, line);
        QFETCH(QByteArray, value);
        // A record of template values, then the same record with one line spoilt.
        QByteArray record =
            "*TEXT*\r\n1\r\ncap\r\n*PROPERTIES*\r\n9\r\nArial\r\n9\r\nFalse\r\nFalse\r\n"
            "False\r\n\r\n-2147483640\r\n0\r\n0\r\n0\r\n0\r\n0\r\nFalse\r\n0\r\n0\r\n0\r\n\r\n\r\n1\r\n";
        // Splitting at LF leaves the CR on each line, so the new value needs one as well. Entry 3
        // is *PROPERTIES*, which puts property 1 at entry 4.
        QList<QByteArray> lines = record.split('\n');
        lines[3 + line] = value + "\r";
        FormDocument expected, doc;
        QVERIFY(files::parseFormFile(header() + record, expected));
        QVERIFY(files::parseFormFile(header() + lines.join('\n'), doc));
        QVERIFY(doc.text(1));
        // A refused value leaves the template value in place, and the untouched record holds
        // template values throughout. Equal bytes therefore mean that the bad line was refused and
        // that no property after it shifted.
        QCOMPARE(files::formFileBytes(doc), files::formFileBytes(expected));
    }

    void otherRefusedValues() {
        FormDocument doc;
        // The shape record comes before its text, as the writer orders them. Whether a shape has
        // an anchor can thus be decided only once the texts are read.
        QByteArray bytes = header() + rotateRecord(1, "r").replace("\r\n90\r\n", "\r\n45\r\n") +
                           "*SHAPE*\r\n1\r\n99\r\n7\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-5\r\n10\r\n1\r\nsquare\r\n" +
                           textRecord(1, "", "square");
        QVERIFY(files::parseFormFile(bytes, doc));
        QCOMPARE(doc.rotated(1)->angle, std::int16_t(0));
        const ShapeElement* s = doc.shape(1);
        QVERIFY(s);
        QCOMPARE(s->fillStyle, std::int16_t(1));   // 99 refused
        QCOMPARE(s->borderStyle, std::int16_t(1)); // 7 refused
        QCOMPARE(s->borderWidth, std::int16_t(1)); // 0 refused
        QCOMPARE(s->width, 720.0f);                // -5 refused
        QCOMPARE(s->height, 10.0f);
        QCOMPARE(s->shape, std::int16_t(0)); // 1 is no shape of ours
    }

    void headerValuesAreClamped() {
        // Header values are treated differently from record values: numbers out of range are
        // brought to the nearest limit, and text that is no number becomes 0. A margin may be
        // negative, so -1e30 stops at the negative limit, while a height of -7 becomes 0.
        QByteArray bytes =
            "FORMAT2\r\nyes\r\n2\r\n-1e30\r\nabc\r\n1e30\r\n-7\r\n-4\r\n99999\r\n1\r\n2\r\n5\r\nxyz\r\n";
        FormDocument doc;
        QVERIFY(files::parseFormFile(bytes, doc));
        const SheetFormat& f = doc.format();
        QVERIFY(!f.inchUnits);
        // Any number other than 0 counts as true, here 2, whereas "yes" is not understood and
        // gives false.
        QVERIFY(f.mmUnits);
        QCOMPARE(f.leftMargin, -files::kMaxFileTwips);
        QCOMPARE(f.topMargin, 0.0f);
        QCOMPARE(f.labelWidth, files::kMaxFileTwips);
        QCOMPARE(f.labelHeight, 0.0f);
        QCOMPARE(f.rowCount, std::int16_t(0));
        QCOMPARE(f.columnCount, std::int16_t(99));
        QCOMPARE(f.cropMarks, std::int16_t(1));
    }

    // Rows and columns are held to what Format Control accepts.
    void labelCountsAreBounded_data() {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QByteArray>("columns");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        QTest::newRow("largest accepted") << QByteArray("99") << QByteArray("99") << 99 << 99;
        QTest::newRow("one more") << QByteArray("100") << QByteArray("100") << 99 << 99;
        QTest::newRow("the old limit") << QByteArray("32767") << QByteArray("32767") << 99 << 99;
        QTest::newRow("a billion") << QByteArray("1000000000") << QByteArray("7") << 99 << 7;
        // The lower bound is 0 and not 1, so a document can hold a format without rows or columns,
        // and code that divides by these counts has to allow for it.
        QTest::newRow("zero stays") << QByteArray("0") << QByteArray("-3") << 0 << 0;
    }
    void labelCountsAreBounded() {
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, columns);
        QFETCH(int, rowCount);
        QFETCH(int, columnCount);
        const QByteArray bytes = "FORMAT2\r\nTrue\r\nFalse\r\n0\r\n0\r\n1440\r\n720\r\n" + rows + "\r\n" +
                                 columns + "\r\n0\r\n0\r\n0\r\n\r\n";
        FormDocument doc;
        QVERIFY(files::parseFormFile(bytes, doc));
        QCOMPARE(int(doc.format().rowCount), rowCount);
        QCOMPARE(int(doc.format().columnCount), columnCount);
    }

    void zeroSizeMillionLabelFixture() {
        FormDocument doc;
        QVERIFY(files::readFormFile(fixture("zero_size_1000x1000.frm"), doc));
        // Both counts stop at 99, so a form like this asks for 99 * 99 = 9801 labels at most. A
        // label size of 0 is kept as it is, which leaves it to the users of the format to cope
        // with.
        QCOMPARE(doc.format().rowCount, std::int16_t(99));
        QCOMPARE(doc.format().columnCount, std::int16_t(99));
        QCOMPARE(doc.format().labelWidth, 0.0f);
        QCOMPARE(doc.format().labelHeight, 0.0f);
        QVERIFY(doc.text(1));
    }

    void truncatedAnywhereKeepsWhatWasRead() {
        // The second file's header is cut off by length, which works as long as that header has as
        // many bytes as header(). The check on both objects below fails if the join does not hold.
        const QByteArray full =
            readAll(fixture("text.frm")) + readAll(fixture("rotate.frm")).mid(header().size());
        FormDocument whole;
        QVERIFY(files::parseFormFile(full, whole));
        QVERIFY(whole.text(2) && whole.rotated(1));
        for (qsizetype n = 0; n < full.size(); ++n) {
            FormDocument doc;
            // The result is ignored, because the shortest pieces do not even contain the full
            // first line and are refused. What counts is the state of the document after each cut.
            files::parseFormFile(full.left(n), doc);
            QVERIFY(doc.elementCount() <= 2);
            // A counter is either 0 or the index of an object that exists. A cut right after an
            // index must therefore not raise the counter without creating the object.
            QVERIFY(doc.slotCount() == 0 || doc.text(doc.slotCount()));
            QVERIFY(doc.rotatedCount() == 0 || doc.rotated(doc.rotatedCount()));
        }
    }

    void manyRecordsAndHugeLines() {
        QByteArray many = header();
        // The indices run from 1 to 40000 two and a half times. Those above kMaxElementIndex are
        // refused and repeated ones use the element again, so count and size both end at the
        // limit.
        for (int i = 0; i < 100000; ++i)
            many += "*TEXT*\r\n" + QByteArray::number(i % 40000 + 1) + "\r\nx\r\n";
        FormDocument doc;
        QVERIFY(files::parseFormFile(many, doc));
        QCOMPARE(doc.slotCount(), kMaxElementIndex);
        QCOMPARE(doc.textboxes.size(), kMaxElementIndex);

        QByteArray huge(10 * 1024 * 1024, 'A');
        FormDocument big;
        QVERIFY(files::parseFormFile(header() + textRecord(1, huge) + rotateRecord(1, huge), big));
        QCOMPARE(big.text(1)->caption.size(), files::kMaxCaptionChars);
        // The caption is cut at the limit, but the rest of its line is still consumed, so the
        // properties after it are read as usual.
        QCOMPARE(big.text(1)->fontSize, 12.0f);
        QCOMPARE(big.rotated(1)->caption.size(), files::kMaxCaptionChars);
        // Ten million digits in place of an index must be refused without overflowing into a valid
        // number. The document held two objects from the read before, so the 0 below also shows
        // that they were cleared.
        QVERIFY(files::parseFormFile(
            header() + "*TEXT*\r\n" + QByteArray(10 * 1024 * 1024, '7') + "\r\nx\r\n", big));
        QCOMPARE(big.elementCount(), 0);
    }

    void orphanShapesAndLinesAreDropped() {
        FormDocument doc;
        // Slot 3 has a shape and slot 4 a line, both without a text. Slot 5 has a line and a shape
        // that compete, and its text is tagged "line".
        QByteArray bytes = header() +
                           "*SHAPE*\r\n3\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n10\r\n10\r\n0\r\nsquare\r\n" +
                           "*LINE*\r\n4\r\n1\r\n0\r\n1\r\n0\r\n0\r\n10\r\n10\r\n" +
                           "*LINE*\r\n5\r\n1\r\n0\r\n1\r\n0\r\n0\r\n10\r\n10\r\n" +
                           "*SHAPE*\r\n5\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n10\r\n10\r\n0\r\nsquare\r\n" +
                           textRecord(5, "", "line");
        QVERIFY(files::parseFormFile(bytes, doc));
        QVERIFY(!doc.shape(3));
        QVERIFY(!doc.line(4));
        // The line stays and the shape goes, although the shape's record came later in the file,
        // so a later record does not simply win a slot.
        QVERIFY(doc.line(5));
        QVERIFY(!doc.shape(5));
        QCOMPARE(doc.slotCount(), 5);
    }

    void characterSet_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("utf8");
        // These letters all exist in Windows-1252, so the file stays in that set. One character
        // outside it is enough for the writer to use UTF-8.
        QTest::newRow("Windows-1252 letters")
            << QStringLiteral("\u00c4rger \u2013 \u201cquotes\u201d \u20ac") << false;
        QTest::newRow("beyond Windows-1252") << QStringLiteral("\u03a9mega \u4e2d") << true;
        // Its Windows-1252 bytes (C3 A9) read as UTF-8 would be another text.
        QTest::newRow("looks like UTF-8") << QStringLiteral("\u00c3\u00a9") << true;
        // The escape takes exactly four digits, so the b after it is a letter of the caption.
        // Bytes 81 and 9D stand for no character in Windows-1252, yet the reader has to give them
        // back as the same code points.
        QTest::newRow("undefined bytes of Windows-1252") << QStringLiteral("a\u0081b\u009d") << false;
    }
    void characterSet() {
        QFETCH(QString, caption);
        QFETCH(bool, utf8);
        FormDocument doc;
        auto& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = caption;
        const QByteArray bytes = files::formFileBytes(doc);
        // The captions all contain characters beyond ASCII, whose UTF-8 form differs from the
        // single bytes, so finding the UTF-8 form shows which set the writer chose.
        QCOMPARE(bytes.contains(caption.toUtf8()), utf8);
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        QCOMPARE(back.text(1)->caption, caption);
    }

    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        FormDocument doc;
        doc.createText(doc.nextSlot()).tag = QStringLiteral("text");
        // A folder in the way.
        const QString folder = dir.filePath(QStringLiteral("card.frm"));
        // A folder with the name of the form makes the save fail whatever the user's rights are,
        // which a write-protected file would not do for an administrator.
        QVERIFY(QDir().mkdir(folder));
        QString message;
        QVERIFY(!files::writeFormFile(folder, doc, &message));
        QVERIFY(!message.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
        // A parent that is a file.
        const QString file = dir.filePath(QStringLiteral("plain"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        // Closing writes the buffered bytes out. Without it the comparison with "old" below might
        // read an empty file.
        f.close();
        // The first failure filled the message, so it is cleared to prove that the second one sets
        // its own.
        message.clear();
        QVERIFY(!files::writeFormFile(file + QStringLiteral("/x.frm"), doc, &message));
        QVERIFY(!message.isEmpty());
        QCOMPARE(readAll(file), QByteArray("old"));
        // Replacing a file leaves no temporary beside it.
        QVERIFY(files::writeFormFile(file, doc, &message));
        QVERIFY(readAll(file).startsWith("FORMAT2\r\n"));
        // The listing is of files alone, so the folder made above does not appear in it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plain"});
    }

    // A small form fits in the write buffer: the write error shows only when it is flushed.
    void saveOntoAFullDiskKeepsTheOldFile() {
        testsupport::FullDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.filePath(QStringLiteral("card.frm"));
        const QByteArray old = readAll(fixture("text.frm"));
        // The old form has to be in place before the disk is filled, since there would be no room
        // for it afterwards.
        QVERIFY(QFile::copy(fixture("text.frm"), path));
        disk.fill();
        FormDocument doc;
        QVERIFY(files::readFormFile(path, doc));
        doc.createText(doc.nextSlot()).caption = QStringLiteral("one more line");
        QString message;
        QVERIFY(!files::writeFormFile(path, doc, &message));
        QVERIFY2(message.contains(QLatin1String("No space left on device")), qPrintable(message));
        // The old file is complete after the failed save, and the listing below shows that the
        // attempt left no partial file beside it.
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"card.frm"});
    }

    void unopenableFilesSayWhy_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/form.frm");
        QTest::newRow("directory") << QStringLiteral(LUMETTA_FIXTURES);
        // This device delivers bytes without end, so a reader that tried to load it to the end
        // would not return.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
    }
    void unopenableFilesSayWhy() {
        QFETCH(QString, path);
        FormDocument doc;
        doc.createText(doc.nextSlot()).tag = QStringLiteral("text");
        QString message;
        QVERIFY(!files::readFormFile(path, doc, &message));
        QVERIFY(!message.isEmpty());
        // The user has to learn that the file could not be read, not that its format is wrong. As
        // with a refused first line, the document is empty afterwards.
        QVERIFY(message != QLatin1String(files::kIncompatibleFormat));
        QCOMPARE(doc.elementCount(), 0);
    }

    // Found by the fuzz target: a text record whose "*PROPERTIES*" line is spoilt reads every
    // further line as its caption; the first save fills in LinkItem "0", and from then on saving
    // and reading give the same bytes.
    void recordWithoutPropertiesSettlesAfterOneSave() {
        FormDocument doc;
        QVERIFY(files::readFormFile(fixture("no_properties.frm"), doc));
        const TextElement* t = doc.text(1);
        QVERIFY(t);
        QVERIFY(t->caption.startsWith(QStringLiteral("*PROPERT\u00c3ES*\r\n9\r\nArial\r\n")));
        // The caption swallowed the tag "circle" and DragMode "1" at the record's end, which is
        // why the tag is empty below. The shape in slot 1 stays all the same: it needs a text in
        // its slot, but that text may be untagged.
        QVERIFY(t->caption.endsWith(QStringLiteral("\r\ncircle\r\n1\r\n")));
        QCOMPARE(t->tag, QString());
        QCOMPARE(t->linkItem, QString());
        QVERIFY(doc.shape(1));
        FormDocument once, twice;
        QVERIFY(files::parseFormFile(files::formFileBytes(doc), once));
        QCOMPARE(once.text(1)->linkItem, QStringLiteral("0"));
        QCOMPARE(once.text(1)->caption, t->caption);
        // The first save is not compared with the second, because LinkItem changes between them.
        // once and twice are the first pair that has to agree.
        QVERIFY(files::parseFormFile(files::formFileBytes(once), twice));
        QCOMPARE(files::formFileBytes(twice), files::formFileBytes(once));
    }

    void readerNotifiesOnceAtTheEnd() {
        FormDocument doc;
        // A spy records from the moment it is made, so all three have to exist before the read.
        // Reading sends no signal for single elements, so a view that listens does not redraw for
        // half-read objects, and the format is announced once.
        QSignalSpy changed(&doc, &FormDocument::elementChanged);
        QSignalSpy all(&doc, &FormDocument::everythingChanged);
        QSignalSpy format(&doc, &FormDocument::formatChanged);
        QVERIFY(files::readFormFile(fixture("text.frm"), doc));
        QCOMPARE(changed.count(), 0);
        QVERIFY(all.count() >= 1);
        QCOMPARE(format.count(), 1);
    }
};

// This main function creates an application object without a GUI, so the tests run without a
// display. The include after it is needed because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestFormFile)
#include "tst_formfile.moc"
