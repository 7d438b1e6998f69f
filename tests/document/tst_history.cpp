// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history on a bare form, without a window: what a step records and puts back, which
// steps merge, what is left out, the clean state, the 10,000-step bound and the fresh start after
// a new form.

#include "document/FormDocument.h"
#include "document/Format.h"
#include "document/History.h"

#include <QTest>

using core::ElementRef;
using core::FamilyId;
using document::History;
using document::Merge;

class TestHistory : public QObject {
    Q_OBJECT

    // A text element at a place, made in a step of its own.
    static ElementRef makeText(document::FormDocument& doc, History& h, float left) {
        History::Step step(&h, QStringLiteral("New Text Object"));
        const int slot = doc.nextSlot();
        core::TextElement& e = doc.createText(slot);
        e.left = left;
        e.caption = QStringLiteral("label");
        return {FamilyId::Textbox, slot};
    }
    static void moveTo(document::FormDocument& doc, History& h, const ElementRef& ref, float left,
                       Merge merge) {
        History::Step step(&h, QStringLiteral("Move"), merge, ref);
        doc.update(ref, [left](core::ElementBase& e) { e.left = left; });
    }

private slots:
    void undoAndRedoPutBackWhatAStepChanged() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        moveTo(doc, h, t, 500, Merge::None);
        QCOMPARE(h.count(), 2);
        QCOMPARE(h.undoText(), QStringLiteral("Move"));
        h.undo();
        QCOMPARE(doc.text(t.index)->left, 100.f);
        h.undo();
        QVERIFY(!doc.exists(t));
        // Counters only grow: the slot stays handed out.
        QCOMPARE(doc.slotCount(), 1);
        h.redo();
        QCOMPARE(doc.text(t.index)->caption, QStringLiteral("label"));
        h.redo();
        QCOMPARE(doc.text(t.index)->left, 500.f);
        QVERIFY(!h.canRedo());
    }

    void consecutiveStepsOfOneObjectMerge_data() {
        QTest::addColumn<int>("merge");
        QTest::addColumn<bool>("sameObject");
        QTest::addColumn<int>("steps");
        QTest::newRow("drags of one object") << int(Merge::Move) << true << 1;
        QTest::newRow("key runs of one object") << int(Merge::Keys) << true << 1;
        QTest::newRow("drags of two objects") << int(Merge::Move) << false << 3;
        QTest::newRow("steps that do not merge") << int(Merge::None) << true << 3;
    }
    void consecutiveStepsOfOneObjectMerge() {
        QFETCH(int, merge);
        QFETCH(bool, sameObject);
        QFETCH(int, steps);
        document::FormDocument doc;
        History h(doc);
        const ElementRef a = makeText(doc, h, 100);
        const ElementRef b = makeText(doc, h, 100);
        h.clear();
        moveTo(doc, h, a, 200, Merge(merge));
        moveTo(doc, h, sameObject ? a : b, 300, Merge(merge));
        moveTo(doc, h, a, 400, Merge(merge));
        QCOMPARE(h.count(), steps);
        while (h.canUndo())
            h.undo();
        QCOMPARE(doc.text(a.index)->left, 100.f);
        QCOMPARE(doc.text(b.index)->left, 100.f);
    }

    // A new run (a press on the canvas) keeps the next step apart.
    void runsEndAtAPress() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        h.clear();
        moveTo(doc, h, t, 200, Merge::Move);
        h.endRun();
        moveTo(doc, h, t, 300, Merge::Move);
        QCOMPARE(h.count(), 2);
        h.undo();
        QCOMPARE(doc.text(t.index)->left, 200.f);
    }

    // A run that ends where it began leaves nothing to undo; a step that changes nothing is not
    // kept at all.
    void nothingChangedLeavesNoStep() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        h.clear();
        moveTo(doc, h, t, 100, Merge::None);
        QCOMPARE(h.count(), 0);
        moveTo(doc, h, t, 200, Merge::Keys);
        moveTo(doc, h, t, 100, Merge::Keys);
        QVERIFY(!h.canUndo());
    }

    // Nested steps are one step; a change outside any step still is undoable.
    void nestedAndImplicitSteps() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        h.clear();
        {
            History::Step outer(&h, QStringLiteral("Snap to Grid"));
            moveTo(doc, h, t, 200, Merge::None);
            doc.update<core::TextElement>(t.index, [](core::TextElement& e) { e.top = 50; });
        }
        QCOMPARE(h.count(), 1);
        QCOMPARE(h.undoText(), QStringLiteral("Snap to Grid"));
        doc.update<core::TextElement>(t.index, [](core::TextElement& e) { e.caption = QStringLiteral("x"); });
        QCoreApplication::processEvents(); // the implicit step closes with the event loop
        QCOMPARE(h.count(), 2);
        h.undo();
        QCOMPARE(doc.text(t.index)->caption, QStringLiteral("label"));
        h.undo();
        QCOMPARE(doc.text(t.index)->left, 100.f);
        QCOMPARE(doc.text(t.index)->top, 0.f);
    }

    // A removal of an object brings back every element of it, stacking order included.
    void removalComesBackWhole() {
        document::FormDocument doc;
        History h(doc);
        const int slot = doc.nextSlot();
        {
            History::Step step(&h, QStringLiteral("New Rectangle"));
            doc.createText(slot).tag = QStringLiteral("square");
            doc.createShape(slot).fillColor = 0x123456u;
            doc.bringToFront({FamilyId::Textbox, slot});
        }
        const auto order = doc.stackingOrder();
        {
            History::Step step(&h, QStringLiteral("Remove Object"));
            doc.removeObject({FamilyId::Textbox, slot});
        }
        QCOMPARE(doc.elementCount(), 0);
        h.undo();
        QCOMPARE(doc.elementCount(), 2);
        QCOMPARE(doc.shape(slot)->fillColor, 0x123456u);
        QVERIFY(doc.stackingOrder() == order);
        h.redo();
        QCOMPARE(doc.elementCount(), 0);
    }

    void formatChangesAreSteps() {
        document::FormDocument doc;
        History h(doc);
        core::SheetFormat f = doc.format();
        f.labelWidth = 9999;
        QVERIFY(document::changeFormat(doc, f, QStringLiteral("Format")));
        // The same format again changes nothing and leaves nothing more to undo.
        QVERIFY(!document::changeFormat(doc, f, QStringLiteral("Format")));
        QCOMPARE(h.count(), 1);
        QCOMPARE(h.undoText(), QStringLiteral("Format"));
        h.undo();
        QCOMPARE(doc.format().labelWidth, core::SheetFormat().labelWidth);
        h.redo();
        QCOMPARE(doc.format().labelWidth, 9999.f);
    }

    // Merged steps keep the first step's "before" and the last step's "after", for the sheet
    // format as for the elements: undoing the merged step goes back to where the run began.
    void aMergeKeepsTheFirstBeforeOfFormatAndElements() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        h.clear();
        const float widths[] = {6000, 7000, 8000};
        for (int i = 0; i < 3; ++i) {
            History::Step step(&h, QStringLiteral("Move"), Merge::Move, t);
            doc.update(t, [&](core::ElementBase& e) { e.left = 200.f + 100.f * i; });
            core::SheetFormat f = doc.format();
            f.labelWidth = widths[i];
            doc.setFormat(f);
        }
        QCOMPARE(h.count(), 1);
        h.undo();
        QCOMPARE(doc.text(t.index)->left, 100.f);
        QCOMPARE(doc.format().labelWidth, core::SheetFormat().labelWidth);
        h.redo();
        QCOMPARE(doc.text(t.index)->left, 400.f);
        QCOMPARE(doc.format().labelWidth, 8000.f);

        // A later step of the run that changes only the format still keeps the first "before".
        const ElementRef u = makeText(doc, h, 100);
        h.clear();
        {
            History::Step step(&h, QStringLiteral("Move"), Merge::Move, u);
            doc.update(u, [](core::ElementBase& e) { e.left = 150; });
        }
        for (float w : {5000.f, 4000.f}) {
            History::Step step(&h, QStringLiteral("Move"), Merge::Move, u);
            core::SheetFormat f = doc.format();
            f.labelWidth = w;
            doc.setFormat(f);
        }
        QCOMPARE(h.count(), 1);
        h.undo();
        QCOMPARE(doc.format().labelWidth, 8000.f);
        QCOMPARE(doc.text(u.index)->left, 100.f);
    }

    void cleanStateFollowsUndoAndRedo() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        h.setClean();
        moveTo(doc, h, t, 200, Merge::None);
        QVERIFY(!h.isClean());
        h.undo();
        QVERIFY(h.isClean());
        h.redo();
        QVERIFY(!h.isClean());
    }

    // A new form (and a form read over the old one) starts a fresh history; its building is not
    // recorded.
    void clearingTheFormStartsAfresh() {
        document::FormDocument doc;
        History h(doc);
        makeText(doc, h, 100);
        QVERIFY(h.canUndo());
        doc.clearForm();
        QVERIFY(!h.canUndo());
        doc.createText(doc.nextSlot()); // as the form file reader builds a form
        QCoreApplication::processEvents();
        QVERIFY(!h.canUndo());
        QVERIFY(h.isClean());
    }

    // The stack holds the last 10,000 steps; undoing all of them comes back to the 10,000th
    // from the end, not to the start.
    void theOldestStepsGoPastTheLimit() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 0);
        for (int i = 1; i <= History::kUndoLimit + 50; ++i)
            moveTo(doc, h, t, float(i), Merge::None);
        QCOMPARE(h.count(), History::kUndoLimit);
        int undone = 0;
        while (h.canUndo()) {
            h.undo();
            ++undone;
        }
        QCOMPARE(undone, History::kUndoLimit);
        QCOMPARE(doc.text(t.index)->left, 50.f);
    }

    // Undo in the middle of a step does nothing half-done.
    void noUndoInsideAStep() {
        document::FormDocument doc;
        History h(doc);
        const ElementRef t = makeText(doc, h, 100);
        {
            History::Step step(&h, QStringLiteral("Move"));
            doc.update(t, [](core::ElementBase& e) { e.left = 300; });
            h.undo();
            QCOMPARE(doc.text(t.index)->left, 300.f);
        }
        QCOMPARE(h.undoText(), QStringLiteral("Move"));
    }

    // A history that goes away first leaves the document recording nowhere.
    void historyGoesFirst() {
        document::FormDocument doc;
        {
            History h(doc);
            QCOMPARE(History::of(doc), &h);
        }
        QCOMPARE(History::of(doc), nullptr);
        doc.createText(1);
        QVERIFY(doc.exists({FamilyId::Textbox, 1}));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
