// SPDX-License-Identifier: GPL-3.0-or-later
// A form's back design in the form file: read and written back byte for byte, written the same
// whichever side the editor shows, and invisible to a reader that knows only the record rules
// of single-sided forms: such a reader gets exactly the front it gets from the front alone.

#include "core/Numbers.h"
#include "document/FormDocument.h"
#include "files/FormFile.h"

#include <QTest>

using document::FormDocument;
using document::Side;

namespace {

// What a reader of single-sided forms does with a file, following the record rules only: every
// line trimmed and upper-cased is tested for the six markers; other lines are value lines of the
// current record, counted from its marker, and each known line of a record sets one property.
// The result lists every property set, in order: "TEXT 1 n=3 value".
QStringList singleSidedReading(const QByteArray& bytes) {
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    QStringList set;
    QString section;
    int n = 0;
    QString index;
    bool properties = false;
    // The last value line of each record that sets a property (after *PROPERTIES* for texts).
    const auto lastLine = [&](const QString& s) {
        if (s == QLatin1String("*GRAPHICS*"))
            return 8;
        if (s == QLatin1String("*SHAPE*"))
            return 12;
        if (s == QLatin1String("*LINE*"))
            return 8;
        if (s == QLatin1String("*TEXT*"))
            return properties ? 22 : 1 << 30; // caption lines until *PROPERTIES*
        return properties ? 18 : 1 << 30;     // *ROTATE*
    };
    for (int i = 13; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed().toUpper();
        if (t == QLatin1String("*GRAPHICS*") || t == QLatin1String("*SHAPE*") ||
            t == QLatin1String("*LINE*") || t == QLatin1String("*TEXT*") || t == QLatin1String("*ROTATE*")) {
            section = t;
            n = 0;
            properties = false;
            continue;
        }
        if (t == QLatin1String("*PROPERTIES*")) {
            properties = true;
            n = 2;
            continue;
        }
        if (section.isEmpty())
            continue;
        ++n;
        if (n == 1)
            index = lines[i];
        if (n <= lastLine(section))
            set << QStringLiteral("%1 %2 n=%3 %4").arg(section, index).arg(n).arg(lines[i]);
    }
    return set;
}

// A front and a back with every kind of record, the back's indices overlapping the front's.
void fillSide(FormDocument& doc, const QString& word) {
    core::TextElement& t = doc.createText(doc.nextSlot());
    t.tag = QStringLiteral("text");
    t.caption = word + QStringLiteral(" first line\r\n") + word;
    t.left = 100;
    t.width = 2000;
    t.height = 400;
    const int square = doc.nextSlot();
    core::TextElement& anchor = doc.createText(square);
    anchor.tag = QStringLiteral("square");
    anchor.caption = QStringLiteral(" ");
    core::ShapeElement& s = doc.createShape(square);
    s.tag = QStringLiteral("square");
    s.width = 500;
    s.height = 300;
    const int line = doc.nextSlot();
    doc.createText(line).tag = QStringLiteral("line");
    core::LineElement& l = doc.createLine(line);
    l.x2 = 900;
    l.y2 = 40;
    core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
    r.caption = word + QStringLiteral(" turned");
    r.tag = QStringLiteral("rotate");
    core::ImageElement& img = doc.createImage(doc.nextImage());
    img.tag = QStringLiteral("/nowhere/") + word + QStringLiteral(".png");
}

} // namespace

class TestTwoSidedFile : public QObject {
    Q_OBJECT
private slots:
    void backDesignRoundTrips() {
        FormDocument doc;
        fillSide(doc, QStringLiteral("Front"));
        doc.showSide(Side::Back);
        fillSide(doc, QStringLiteral("Back"));
        const QByteArray bytes = files::formFileBytes(doc);
        QVERIFY(bytes.contains("\r\n*BACK SIDE*\r\n|*GRAPHICS*\r\n"));
        // The side shown is neither here nor there.
        doc.showSide(Side::Front);
        QCOMPARE(files::formFileBytes(doc), bytes);

        FormDocument read;
        QVERIFY(files::parseFormFile(bytes, read));
        QCOMPARE(read.side(), Side::Front);
        QCOMPARE(read.text(1)->caption, QStringLiteral("Front first line\r\nFront"));
        const FormDocument& back = read.design(Side::Back);
        QCOMPARE(back.text(1)->caption, QStringLiteral("Back first line\r\nBack"));
        QCOMPARE(back.rotated(1)->caption, QStringLiteral("Back turned"));
        QCOMPARE(back.line(3)->x2, 900.f);
        QCOMPARE(back.slotCount(), 3);
        QCOMPARE(back.elementCount(), doc.design(Side::Back).elementCount());
        // Written again, it is stable (its empty link items come back as "0", as they always do).
        const QByteArray again = files::formFileBytes(read);
        FormDocument reread;
        QVERIFY(files::parseFormFile(again, reread));
        QCOMPARE(files::formFileBytes(reread), again);
        QVERIFY(again.contains("\r\n*BACK SIDE*\r\n"));
    }

    // A front text whose caption has a line that reads as the back's tag keeps it: the tag counts
    // only after a record's last line.
    void aCaptionLineLikeTheTagStaysInTheCaption() {
        FormDocument doc;
        fillSide(doc, QStringLiteral("Front"));
        doc.update<core::TextElement>(1, [](core::TextElement& e) {
            e.caption =
                QStringLiteral("one\r\n") + QString::fromLatin1(files::kBackTag) + QStringLiteral("\r\n|two");
        });
        FormDocument read;
        QVERIFY(files::parseFormFile(files::formFileBytes(doc), read));
        QCOMPARE(read.text(1)->caption, doc.text(1)->caption);
        QVERIFY(!read.hasBack());
        QCOMPARE(read.elementCount(), doc.elementCount());
    }

    void aFormWithoutBackWritesWhatItAlwaysWrote() {
        FormDocument doc;
        fillSide(doc, QStringLiteral("Front"));
        const QByteArray single = files::formFileBytes(doc);
        QVERIFY(!single.contains("BACK"));
        // A back visited and left empty adds nothing.
        doc.showSide(Side::Back);
        QCOMPARE(files::formFileBytes(doc), single);
    }

    // What Open and Save tell of a form holds for its back too: the back's missing images, and
    // the back's objects the file cannot bring back, said to be on the back.
    void messagesCoverTheBack() {
        FormDocument doc;
        fillSide(doc, QStringLiteral("Front"));
        doc.showSide(Side::Back);
        fillSide(doc, QStringLiteral("Back"));
        doc.update<core::TextElement>(
            1, [](core::TextElement& e) { e.caption = QStringLiteral("a\r\n*TEXT*"); });
        doc.showSide(Side::Front);
        QCOMPARE(files::unreadableObjects(doc), QStringList{QStringLiteral("text object 1 on the back")});
        core::ImageElement* image = doc.readerElement<core::ImageElement>(1);
        image->viewer.setPicture(QStringLiteral("/nowhere/front.png"));
        doc.showSide(Side::Back);
        doc.readerElement<core::ImageElement>(1)->viewer.setPicture(QStringLiteral("/nowhere/back.png"));
        QCOMPARE(files::missingImages(doc),
                 (QStringList{QStringLiteral("/nowhere/front.png"), QStringLiteral("/nowhere/back.png")}));
        QCOMPARE(doc.side(), Side::Back);
    }

    void aSingleSidedReaderGetsTheFrontUndamaged_data() {
        QTest::addColumn<bool>("frontHasRecords");
        QTest::newRow("front with every record kind") << true;
        QTest::newRow("empty front") << false;
    }
    void aSingleSidedReaderGetsTheFrontUndamaged() {
        QFETCH(bool, frontHasRecords);
        FormDocument front;
        if (frontHasRecords)
            fillSide(front, QStringLiteral("Front"));
        FormDocument both;
        both.copyContentsOf(front);
        both.showSide(Side::Back);
        fillSide(both, QStringLiteral("Back"));
        const QByteArray frontBytes = files::formFileBytes(front);
        const QByteArray bothBytes = files::formFileBytes(both);
        QVERIFY(bothBytes.size() > frontBytes.size());
        // The front's lines come first, as the front alone writes them (less its last empty line).
        QVERIFY(bothBytes.startsWith(frontBytes.left(frontBytes.size() - 2)));
        const QStringList alone = singleSidedReading(frontBytes);
        const QStringList withBack = singleSidedReading(bothBytes);
        QCOMPARE(withBack, alone);
        QVERIFY(!withBack.join(u'\n').contains(QLatin1String("Back")));
        QCOMPARE(alone.isEmpty(), !frontHasRecords);
    }
};

QTEST_GUILESS_MAIN(TestTwoSidedFile)
#include "tst_twosidedfile.moc"
