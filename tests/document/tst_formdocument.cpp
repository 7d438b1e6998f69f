// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FormDocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace core;
using document::FormDocument;

// Exercises a bare FormDocument with no history attached: numbers are handed out by the next...
// calls, elements are created under those numbers, and lookups, kinds and stacking order are read
// back. A slot number links the elements of one object, so a text and a shape in the same slot
// live and go together. Each test builds its own document, so the tests share no state and can run
// in any order.
class TestFormDocument : public QObject {
    Q_OBJECT
private slots:
    void countersOnlyGrowAndLeaveHoles() {
        FormDocument doc;
        for (int i = 0; i < 3; ++i) {
            int slot = doc.nextSlot();
            doc.createText(slot).tag = QStringLiteral("text");
        }
        QCOMPARE(doc.slotCount(), 3);
        // Slots 1, 2 and 3 are in use. Taking out 2 leaves a hole: the count stays 3, the next
        // number is 4, and iteration skips from 1 to 3.
        doc.removeObject({FamilyId::Textbox, 2});
        QCOMPARE(doc.slotCount(), 3);
        QVERIFY(!doc.text(2));
        QCOMPARE(doc.nextSlot(), 4);

        QList<int> seen;
        doc.textboxes.forEach([&](int i, const TextElement&) { seen << i; });
        QCOMPARE(seen, (QList<int>{1, 3}));
    }

    void removingAnAnchorRemovesItsShape() {
        FormDocument doc;
        int slot = doc.nextSlot();
        doc.createText(slot).tag = QStringLiteral("square");
        // Sharing the slot number is what ties the shape to its anchor, so removing the textbox
        // reference must take both.
        doc.createShape(slot).tag = QStringLiteral("square");
        QCOMPARE(doc.objectKind({FamilyId::Textbox, slot}), ObjectKind::Square);
        doc.removeObject({FamilyId::Textbox, slot});
        QVERIFY(!doc.shape(slot));
        QVERIFY(!doc.text(slot));
        QCOMPARE(doc.elementCount(), 0);
    }

    void clearFormResetsCountersButKeepsFormat() {
        FormDocument doc;
        SheetFormat f;
        f.labelWidth = 1234;
        doc.setFormat(f);
        doc.createImage(doc.nextImage());
        doc.createRotated(doc.nextRotated());
        doc.createText(doc.nextSlot());
        doc.clearForm();
        QCOMPARE(doc.slotCount(), 0);
        QCOMPARE(doc.imageCount(), 0);
        QCOMPARE(doc.rotatedCount(), 0);
        QCOMPARE(doc.elementCount(), 0);
        QCOMPARE(doc.format().labelWidth, 1234.0f);
        // Numbering starts again at 1, so a reference kept from before the clear could name a new
        // object.
        QCOMPARE(doc.nextSlot(), 1);
    }

    void templateIsNeverAnObject() {
        FormDocument doc;
        QVERIFY(!doc.text(0));
        QVERIFY(!doc.text(-1));
        QVERIFY(!doc.text(99999));
        // The template has to be changed before createText, because the new element takes its font
        // size from it when it is made.
        doc.textTemplate().fontSize = 9;
        TextElement& t = doc.createText(doc.nextSlot());
        QCOMPARE(t.fontSize, 9.0f);
        QVERIFY(t.visible);
    }

    void objectKindFromFamilyAndTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << "text" << int(ObjectKind::Text);
        QTest::newRow("barcode") << "barcode" << int(ObjectKind::BarCode);
        QTest::newRow("postnet") << "postnet" << int(ObjectKind::Postnet);
        QTest::newRow("circle") << "circle" << int(ObjectKind::Circle);
        QTest::newRow("hline") << "hline" << int(ObjectKind::HorizontalLine);
        QTest::newRow("vline") << "vline" << int(ObjectKind::VerticalLine);
        QTest::newRow("upper case is no kind") << "TEXT" << int(ObjectKind::None);
    }
    void objectKindFromFamilyAndTag() {
        QFETCH(QString, tag);
        QFETCH(int, kind);
        FormDocument doc;
        int s = doc.nextSlot();
        doc.createText(s).tag = tag;
        QCOMPARE(int(doc.objectKind({FamilyId::Textbox, s})), kind);
        int g = doc.nextImage();
        // On a textbox this tag would mean ObjectKind::Text; for an image the family alone
        // decides.
        doc.createImage(g).tag = QStringLiteral("text");
        QCOMPARE(doc.objectKind({FamilyId::Graphicsbox, g}), ObjectKind::Image);
        int r = doc.nextRotated();
        doc.createRotated(r);
        QCOMPARE(doc.objectKind({FamilyId::Rotextbox, r}), ObjectKind::RotatedText);
    }

    void bringToFrontChangesStackingOrder() {
        FormDocument doc;
        int a = doc.nextSlot();
        doc.createText(a);
        int g = doc.nextImage();
        doc.createImage(g);
        auto order = doc.stackingOrder();
        QCOMPARE(order.back(), (ElementRef{FamilyId::Graphicsbox, g}));
        // Attached after both elements exist, so the count covers bringToFront alone.
        QSignalSpy spy(&doc, &FormDocument::elementChanged);
        doc.bringToFront({FamilyId::Textbox, a});
        QCOMPARE(spy.count(), 1);
        order = doc.stackingOrder();
        QCOMPARE(order.back(), (ElementRef{FamilyId::Textbox, a}));
    }

    void countersStopAtSixteenBits() {
        FormDocument doc;
        // 32767 is the largest signed 16-bit value. The next request returns 0, which is no valid
        // slot, and leaves the counter where it is instead of wrapping to a negative number.
        doc.setCounters(32767, 0, 0);
        QCOMPARE(doc.nextSlot(), 0);
        QCOMPARE(doc.slotCount(), 32767);
    }
};

QTEST_APPLESS_MAIN(TestFormDocument)
#include "tst_formdocument.moc"
