// SPDX-License-Identifier: GPL-3.0-or-later
// The two sides of a form: the families are those of the side shown, the other side keeps its
// design untouched, the sheet format is shared, and the undo history spans both sides, naming
// the side a step changed and showing it again on undo.

#include "core/EditorState.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"

#include <QSignalSpy>
#include <QTest>

using core::ElementRef;
using core::FamilyId;
using document::History;
using document::Side;

class TestSides : public QObject {
    Q_OBJECT

    static ElementRef makeText(document::FormDocument& doc, History& h, const QString& caption) {
        History::Step step(&h, QStringLiteral("New Text Object"));
        const int slot = doc.nextSlot();
        core::TextElement& e = doc.createText(slot);
        e.caption = caption;
        return {FamilyId::Textbox, slot};
    }

private slots:
    void eachSideKeepsItsOwnDesign() {
        document::FormDocument doc;
        History h(doc);
        QSignalSpy sideSpy(&doc, &document::FormDocument::sideChanged);
        const ElementRef front = makeText(doc, h, QStringLiteral("front"));
        QVERIFY(!doc.hasBack());
        doc.showSide(Side::Back);
        QCOMPARE(doc.side(), Side::Back);
        QCOMPARE(sideSpy.count(), 1);
        // The back starts empty, with counters of its own.
        QCOMPARE(doc.elementCount(), 0);
        QCOMPARE(doc.slotCount(), 0);
        const ElementRef back = makeText(doc, h, QStringLiteral("back"));
        QCOMPARE(back.index, front.index);
        QVERIFY(doc.hasBack());
        QCOMPARE(doc.design(Side::Front).text(front.index)->caption, QStringLiteral("front"));
        QCOMPARE(doc.design(Side::Back).text(back.index)->caption, QStringLiteral("back"));
        QCOMPARE(&doc.design(Side::Back), &doc);
        // The format is one for both.
        core::SheetFormat f = doc.format();
        f.labelWidth = 5000;
        doc.setFormat(f);
        QCOMPARE(doc.design(Side::Front).format().labelWidth, 5000.f);
        doc.showSide(Side::Front);
        QCOMPARE(doc.text(front.index)->caption, QStringLiteral("front"));
        QCOMPARE(doc.design(Side::Back).text(back.index)->caption, QStringLiteral("back"));
        // A new form is single-sided again and shows its front.
        doc.showSide(Side::Back);
        doc.clearForm();
        QCOMPARE(doc.side(), Side::Front);
        QVERIFY(!doc.hasBack());
        QCOMPARE(doc.design(Side::Back).slotCount(), 0);
    }

    void stepsNameTheirSideAndUndoShowsIt() {
        document::FormDocument doc;
        History h(doc);
        core::EditorState state;
        const ElementRef front = makeText(doc, h, QStringLiteral("front"));
        // A single-sided form keeps the names it always had.
        QCOMPARE(h.undoText(), QStringLiteral("New Text Object"));
        doc.showSide(Side::Back);
        const ElementRef back = makeText(doc, h, QStringLiteral("back"));
        QCOMPARE(h.undoText(), QStringLiteral("New Text Object (Back)"));
        QVERIFY(document::dropObject(doc, state, back, QPointF(300, 400)));
        QCOMPARE(h.undoText(), QStringLiteral("Move (Back)"));
        doc.showSide(Side::Front);
        QVERIFY(document::dropObject(doc, state, front, QPointF(700, 800)));
        QCOMPARE(h.undoText(), QStringLiteral("Move (Front)"));

        h.undo(); // the front's move
        QCOMPARE(doc.side(), Side::Front);
        QCOMPARE(doc.text(front.index)->left, 0.f);
        h.undo(); // the back's move: the back shows, and only its element moves back
        QCOMPARE(doc.side(), Side::Back);
        QCOMPARE(doc.text(back.index)->left, 0.f);
        QCOMPARE(doc.text(back.index)->caption, QStringLiteral("back"));
        QCOMPARE(doc.design(Side::Front).text(front.index)->caption, QStringLiteral("front"));
        h.undo(); // the back's creation
        QVERIFY(!doc.exists(back));
        QVERIFY(!doc.hasBack());
        QVERIFY(doc.design(Side::Front).text(front.index));
        h.redo();
        h.redo();
        QCOMPARE(doc.side(), Side::Back);
        QCOMPARE(doc.text(back.index)->left, 300.f);
        h.redo();
        QCOMPARE(doc.side(), Side::Front);
        QCOMPARE(doc.text(front.index)->left, 700.f);
    }

    void movesOnDifferentSidesNeverMerge() {
        document::FormDocument doc;
        History h(doc);
        core::EditorState state;
        const ElementRef front = makeText(doc, h, QStringLiteral("front"));
        doc.showSide(Side::Back);
        makeText(doc, h, QStringLiteral("back"));
        const int before = h.count();
        // The same slot on both sides, moved in one run.
        doc.showSide(Side::Front);
        QVERIFY(document::nudgeObject(doc, state, front, document::Nudge::Right, 15));
        doc.showSide(Side::Back);
        QVERIFY(document::nudgeObject(doc, state, front, document::Nudge::Right, 15));
        QCOMPARE(h.count(), before + 2);
    }

    void snapshotCopiesBothSides() {
        document::FormDocument doc;
        History h(doc);
        makeText(doc, h, QStringLiteral("front"));
        doc.showSide(Side::Back);
        makeText(doc, h, QStringLiteral("back"));
        document::FormDocument copy;
        copy.copyContentsOf(doc);
        QCOMPARE(copy.side(), Side::Back);
        QCOMPARE(copy.design(Side::Front).text(1)->caption, QStringLiteral("front"));
        QCOMPARE(copy.design(Side::Back).text(1)->caption, QStringLiteral("back"));
        document::FormDocument other;
        other.swapContents(copy);
        QCOMPARE(other.design(Side::Back).text(1)->caption, QStringLiteral("back"));
        QVERIFY(!copy.hasBack());
    }
};

QTEST_GUILESS_MAIN(TestSides)
#include "tst_sides.moc"
