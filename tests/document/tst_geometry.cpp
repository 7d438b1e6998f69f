// SPDX-License-Identifier: GPL-3.0-or-later
// The operations that place and size objects, on a bare form with its history: each is one step
// named as the Edit menu shows it, undo puts the whole form back and redo brings the operation's
// result back; a missing object changes nothing and leaves nothing to undo; the objects that
// belong together (a shape or line and its anchor) move together.

#include "core/EditorState.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"

#include <QTest>
#include <functional>

using core::ElementRef;
using core::FamilyId;
namespace cmd = document;

namespace {

// A form of three objects: a text label, a square (anchor and shape in slot 2) and a line
// (anchor and line in slot 3), built outside the history.
struct Form {
    document::FormDocument doc;
    core::EditorState state;
    // Holds on to doc, so it must stay declared after it: members are built in this order and
    // destroyed in reverse, which lets the history go first.
    cmd::History history{doc};
    // The three references rely on the constructor asking for slots in this order: a new document
    // hands out 1, 2 and 3.
    ElementRef text{FamilyId::Textbox, 1};
    ElementRef square{FamilyId::Textbox, 2};
    ElementRef line{FamilyId::Textbox, 3};

    Form() {
        // Pins the shared screen metrics, so the expected numbers do not depend on the display of
        // the machine running the tests.
        core::ScreenMetrics::instance().setFixed(15, 15);
        {
            core::TextElement& t = doc.createText(doc.nextSlot());
            t.tag = QStringLiteral("text");
            t.left = 110, t.top = 130, t.width = 600, t.height = 240;
            // Starts unlocked, so that the "lock" row has something to change; with 0 here its
            // before and after snapshots would be equal and the test would fail.
            t.dragMode = 1;
        }
        {
            const int s = doc.nextSlot();
            core::TextElement& a = doc.createText(s);
            a.tag = QStringLiteral("square");
            a.left = 1000, a.top = 500, a.width = 700, a.height = 400;
            core::ShapeElement& sh = doc.createShape(s);
            sh.left = 1000, sh.top = 500, sh.width = 700, sh.height = 400;
        }
        {
            const int s = doc.nextSlot();
            core::TextElement& a = doc.createText(s);
            a.tag = QStringLiteral("line");
            // The anchor frames the level line with 96 above and below it: 2000 - 96 = 1904, and
            // the height is 2 * 96 = 192.
            a.left = 200, a.top = 1904, a.width = 1500, a.height = 192;
            core::LineElement& l = doc.createLine(s);
            l.x1 = 200, l.y1 = 2000, l.x2 = 1700, l.y2 = 2000;
        }
        // Starts each test from an empty stack, so that a count of 1 means the tested operation
        // alone.
        history.clear();
    }

    // Nine values, one for each family and slot, read whether or not the element exists, so a
    // removal shows up as a difference too. Stacking order, sheet format and editor state are not
    // covered; a row that cares about them checks them in its own "after". A fourth object in the
    // form would need a wider loop.
    std::vector<document::ElementValue> snapshot() const {
        std::vector<document::ElementValue> v;
        for (int slot = 1; slot <= 3; ++slot)
            for (FamilyId f : {FamilyId::Textbox, FamilyId::Shapebox, FamilyId::Linebox})
                v.push_back(doc.value({f, slot}));
        return v;
    }
};

using Operation = std::function<bool(Form&)>;

} // namespace

// Lets addColumn and QFETCH carry a std::function as test data.
Q_DECLARE_METATYPE(Operation)

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void everyOperationIsOneStepThatUndoes_data() {
        QTest::addColumn<Operation>("setup"); // shapes the form first (not part of the step)
        QTest::addColumn<Operation>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Operation>("after"); // checks the result of the operation
        // An empty function; the test checks for it and then skips the setup.
        const Operation none;

        QTest::newRow("drop text") << none << Operation([](Form& f) {
            return cmd::dropObject(f.doc, f.state, f.text, QPointF(400, 520));
        }) << "Move" << Operation([](Form& f) {
            // oldLeft has to hold the position before the drop, 110. This check runs again after
            // undo and redo, so the editor state must still hold it then.
            return f.doc.text(1)->left == 400 && f.doc.text(1)->top == 520 && f.state.oldLeft == 110;
        });
        QTest::newRow("drop line anchor") << none << Operation([](Form& f) {
            f.state.currentObject = f.line;
            return cmd::dropObject(f.doc, f.state, f.line, QPointF(300, 2004));
        }) << "Move" << Operation([](Form& f) {
            const core::LineElement* l = f.doc.line(3);
            // The anchor goes from (200, 1904) to (300, 2004), a shift of 100 both ways, and both
            // line ends take the same shift: x 200 and 1700 become 300 and 1800, y 2000 becomes
            // 2100.
            return l->x1 == 300 && l->x2 == 1800 && l->y1 == 2100 && l->y2 == 2100;
        });
        QTest::newRow("drop square anchor") << none << Operation([](Form& f) {
            f.state.currentObject = f.square;
            return cmd::dropObject(f.doc, f.state, f.square, QPointF(60, 90));
        }) << "Move" << Operation([](Form& f) {
            const core::ShapeElement* s = f.doc.shape(2);
            const auto order = f.doc.stackingOrder();
            // The shape follows and comes forward, with its anchor in front of it.
            return s->left == 60 && s->top == 90 && order.back() == f.square &&
                   order[order.size() - 2] == ElementRef{FamilyId::Shapebox, 2};
        });
        // A nudge lands on a multiple of its step rather than adding it to the old position: 110
        // counts from 108, the multiple of 12 below it, and ends at 120, not 122.
        QTest::newRow("nudge text") << none << Operation([](Form& f) {
            return cmd::nudgeObject(f.doc, f.state, f.text, cmd::Nudge::Right, 12);
        }) << "Move" << Operation([](Form& f) { return f.doc.text(1)->left == 120; });
        QTest::newRow("nudge square anchor") << none << Operation([](Form& f) {
            return cmd::nudgeObject(f.doc, f.state, f.square, cmd::Nudge::Up, 120);
        }) << "Move" << Operation([](Form& f) {
            // Going up, 500 counts from 480, the multiple of 120 below it, and one step less is
            // 360. The shape must end at the same top as its anchor.
            return f.doc.text(2)->top == 360 && f.doc.shape(2)->top == 360;
        });
        QTest::newRow("nudge line") << none << Operation([](Form& f) {
            return cmd::nudgeLine(f.doc, f.line, cmd::Nudge::Down, 120);
        }) << "Move" << Operation([](Form& f) {
            // Both ends move, and the anchor keeps framing the level line.
            return f.doc.line(3)->y1 == 2040 && f.doc.line(3)->y2 == 2040 && f.doc.text(3)->top == 1944;
        });
        QTest::newRow("resize square anchor") << none << Operation([](Form& f) {
            return cmd::resizeObject(f.doc, f.square, QRectF(900, 450, 1200, 600));
        }) << "Resize" << Operation([](Form& f) {
            const core::ShapeElement* s = f.doc.shape(2);
            return s->left == 900 && s->top == 450 && s->width == 1200 && s->height == 600;
        });
        QTest::newRow("line ends") << none << Operation([](Form& f) {
            // The second end swings from (1700, 2000) to (200, 3000), which makes the level line
            // vertical. Only the line is checked here; fitting the anchor is the next row's job.
            return cmd::setLineEnds(f.doc, f.line, QPointF(200, 2000), QPointF(200, 3000));
        }) << "Move Line End" << Operation([](Form& f) { return f.doc.line(3)->y2 == 3000; });
        QTest::newRow("fit anchor to a vertical line") << none << Operation([](Form& f) {
            // The outer step joins both calls into one, as the test demands a count of 1. It
            // closes when the lambda returns, before the history is examined.
            cmd::History::Step step(&f.history, QStringLiteral("Move Line End"));
            cmd::setLineEnds(f.doc, f.line, QPointF(200, 2000), QPointF(200, 3000));
            return cmd::fitAnchorToLine(f.doc, f.line);
        }) << "Move Line End" << Operation([](Form& f) {
            const core::TextElement* a = f.doc.text(3);
            // The frame has turned with the line: 96 on either side of x = 200 gives left 104 and
            // width 192, while top and height follow the line from 2000 to 3000.
            return a->left == 104 && a->width == 192 && a->top == 2000 && a->height == 1000;
        });
        QTest::newRow("snap text") << none << Operation([](Form& f) {
            return cmd::snapObject(f.doc, f.state, f.text, 100);
        }) << "Snap to Grid" << Operation([](Form& f) {
            return f.doc.text(1)->left == 100 && f.doc.text(1)->top == 100;
        });
        QTest::newRow("snap square") << Operation([](Form& f) {
            // The anchor gets an uneven left and width, the shape only an uneven width. With a
            // grid of 100 both widths must come back to 700 and the shape must be at 1000.
            f.doc.update(f.square, [](core::ElementBase& e) { e.width = 730, e.left = 1030; });
            return f.doc.update(ElementRef{FamilyId::Shapebox, 2},
                                [](core::ElementBase& e) { e.width = 730; });
        }) << Operation([](Form& f) {
            return cmd::snapShape(f.doc, f.state, f.square, 100);
        }) << "Snap to Grid" << Operation([](Form& f) {
            const core::ShapeElement* s = f.doc.shape(2);
            return f.doc.text(2)->width == 700 && s->width == 700 && s->left == 1000;
        });
        QTest::newRow("snap line") << Operation([](Form& f) {
            // 1690 must go to 1700, so snapping rounds to the nearest grid line and not down to
            // 1600.
            return f.doc.update<core::LineElement>(3, [](core::LineElement& l) { l.x2 = 1690; });
        }) << Operation([](Form& f) { return cmd::snapLine(f.doc, f.line, 100); })
                                   << "Snap to Grid"
                                   << Operation([](Form& f) { return f.doc.line(3)->x2 == 1700; });
        QTest::newRow("lock") << none
                              << Operation([](Form& f) { return cmd::setLocked(f.doc, f.text, true); })
                              << "Lock" << Operation([](Form& f) { return f.doc.text(1)->dragMode == 0; });
        QTest::newRow("remove square")
            << none << Operation([](Form& f) { return cmd::removeObject(f.doc, f.square); })
            << "Remove Object"
            << Operation([](Form& f) { return !f.doc.text(2) && !f.doc.shape(2) && f.doc.text(1); });
        // Both the anchor and the line in slot 3 must go, although only the anchor's reference is
        // passed.
        QTest::newRow("remove line") << none << Operation([](Form& f) {
            return cmd::removeObject(f.doc, f.line);
        }) << "Remove Object" << Operation([](Form& f) { return !f.doc.text(3) && !f.doc.line(3); });
    }
    // Runs one row in a fixed order: setup, operation, check, undo, redo, check again. As "after"
    // runs twice, it may only read the form.
    void everyOperationIsOneStepThatUndoes() {
        QFETCH(Operation, setup);
        QFETCH(Operation, op);
        QFETCH(QString, text);
        QFETCH(Operation, after);
        Form f;
        if (setup) {
            QVERIFY(setup(f));
            // Drops what the setup recorded, so that the count below covers the operation alone
            // and undo cannot go back past the shaped form.
            f.history.clear();
        }
        const auto before = f.snapshot();
        QVERIFY(op(f));
        QVERIFY(after(f));
        const auto done = f.snapshot();
        // Catches an operation that reports success without changing an element; the comparisons
        // after undo and redo would prove nothing in that case.
        QVERIFY(done != before);
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), text);
        f.history.undo();
        QVERIFY(f.snapshot() == before);
        f.history.redo();
        QVERIFY(f.snapshot() == done);
        QVERIFY(after(f));
    }

    void aMissingObjectChangesNothing_data() {
        QTest::addColumn<Operation>("op");
        // The form uses slots 1 to 3 only, so nothing was ever created in slot 9.
        const ElementRef gone{FamilyId::Textbox, 9};
        QTest::newRow("drop") << Operation(
            [gone](Form& f) { return cmd::dropObject(f.doc, f.state, gone, {}); });
        QTest::newRow("nudge") << Operation(
            [gone](Form& f) { return cmd::nudgeObject(f.doc, f.state, gone, cmd::Nudge::Left, 12); });
        // The text in slot 1 exists but has no line beside it, so the line operations must refuse
        // it just as they refuse a missing object.
        QTest::newRow("nudge a text as a line")
            << Operation([](Form& f) { return cmd::nudgeLine(f.doc, f.text, cmd::Nudge::Left, 12); });
        QTest::newRow("resize") << Operation([gone](Form& f) {
            return cmd::resizeObject(f.doc, gone, {0, 0, 9, 9});
        });
        QTest::newRow("line ends of a text") << Operation([](Form& f) {
            return cmd::setLineEnds(f.doc, f.text, {0, 0}, {9, 9});
        });
        QTest::newRow("snap") << Operation(
            [gone](Form& f) { return cmd::snapObject(f.doc, f.state, gone, 100); });
        // The object exists here, but a spacing of 0 or, in the next row, below 0 means no grid,
        // and the call must report that it did nothing.
        QTest::newRow("snap without a grid")
            << Operation([](Form& f) { return cmd::snapObject(f.doc, f.state, f.text, 0); });
        QTest::newRow("snap a line without a grid")
            << Operation([](Form& f) { return cmd::snapLine(f.doc, f.line, -5); });
        QTest::newRow("lock") << Operation([gone](Form& f) { return cmd::setLocked(f.doc, gone, true); });
        QTest::newRow("remove") << Operation([gone](Form& f) { return cmd::removeObject(f.doc, gone); });
    }
    void aMissingObjectChangesNothing() {
        QFETCH(Operation, op);
        Form f;
        const auto before = f.snapshot();
        QVERIFY(!op(f));
        QVERIFY(f.snapshot() == before);
        // Returning false is not enough: an empty step left behind would give the user an undo
        // that does nothing.
        QVERIFY(!f.history.canUndo());
    }

    // One drag is one step however many drops it makes; a run of arrow keys too. A press on the
    // canvas ends the run: the next drag is a step of its own.
    void aDragAndAKeyRunAreOneStepEach() {
        Form f;
        // Five drops, at 200, 300, 400, 500 and 600, each a separate call with no step around
        // them; they join because they move the same object in one run.
        for (int x = 200; x <= 600; x += 100)
            cmd::dropObject(f.doc, f.state, f.text, QPointF(x, 130));
        QCOMPARE(f.history.count(), 1);
        f.history.endRun();
        for (int i = 0; i < 5; ++i)
            cmd::nudgeObject(f.doc, f.state, f.text, cmd::Nudge::Down, 12);
        QCOMPARE(f.history.count(), 2);
        QCOMPARE(f.doc.text(1)->top, 180.f); // 130 aligns to 132, then four steps more
        // The first undo takes back all five key presses but leaves the drag, so left is still
        // 600. The second goes back to 110, where the drag began, and not to 500, the drop before
        // the last.
        f.history.undo();
        QCOMPARE(f.doc.text(1)->top, 130.f);
        QCOMPARE(f.doc.text(1)->left, 600.f);
        f.history.undo();
        QCOMPARE(f.doc.text(1)->left, 110.f);
    }

    // Positions far outside any label stay finite numbers.
    void hugePositionsStayFinite() {
        Form f;
        // QPointF holds doubles but the element stores floats, whose largest value is about
        // 3.4e38, so 1e300 cannot be stored as it is. The drop must still succeed, with a finite
        // position in both directions.
        QVERIFY(cmd::dropObject(f.doc, f.state, f.text, QPointF(1e300, -1e300)));
        QVERIFY(std::isfinite(f.doc.text(1)->left));
        QVERIFY(std::isfinite(f.doc.text(1)->top));
        // Nudging on from the extreme position must not push it over into infinity either.
        QVERIFY(cmd::nudgeObject(f.doc, f.state, f.text, cmd::Nudge::Right, 12));
        QVERIFY(std::isfinite(f.doc.text(1)->left));
    }
};

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
