// SPDX-License-Identifier: GPL-3.0-or-later
// The operations on several objects at once: each is one undo step with the name the Edit menu
// shows, shapes and lines go with their anchors, and the arithmetic is exact in twips.

#include "core/EditorState.h"
#include "core/Units.h"
#include "document/Arrange.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "document/Transfer.h"

#include <QTest>

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;
namespace cmd = document;

Q_DECLARE_METATYPE(cmd::Align)
Q_DECLARE_METATYPE(cmd::Order)

namespace {

struct Form {
    document::FormDocument doc;
    core::EditorState state;
    cmd::History history{doc};

    // A text, square or line made as its creation command makes it, then given its bounds.
    ElementRef make(ObjectKind kind, const QRectF& at) {
        ElementRef ref;
        {
            cmd::Creation c(doc, state, kind);
            ref = c.newLabel().value();
            if (kind == ObjectKind::Square) {
                c.addShape(ref.index);
                c.bringUp(ref, {FamilyId::Shapebox, ref.index});
            } else if (kind == ObjectKind::Line) {
                c.addLine(ref.index);
                c.bringUpLine(ref.index);
            } else {
                c.bringUp(ref, ref);
            }
        }
        if (kind == ObjectKind::Line) {
            cmd::setLineEnds(doc, ref, at.topLeft(), at.bottomRight());
            cmd::fitAnchorToLine(doc, ref);
        } else {
            doc.update(ref, [&at](core::ElementBase& e) {
                e.left = float(at.left());
                e.top = float(at.top());
                e.width = float(at.width());
                e.height = float(at.height());
            });
            if (kind == ObjectKind::Square)
                cmd::fitShapeToAnchor(doc, ref);
        }
        return ref;
    }
    // Three squares of different widths, made outside the history.
    cmd::Objects squares(const std::vector<QRectF>& at) {
        cmd::Objects out;
        for (const QRectF& r : at)
            out.push_back(make(ObjectKind::Square, r));
        history.clear();
        return out;
    }
    QRectF box(const ElementRef& r) const { return cmd::objectBounds(doc, r); }
};

} // namespace

class TestArrange : public QObject {
    Q_OBJECT

private slots:
    // A text, a square and a line move by one offset as one step; the square's shape and the
    // line's ends go along; undo and redo put all three back and forth.
    void moveIsOneStepForAll() {
        Form f;
        const ElementRef text = f.make(ObjectKind::Text, QRectF(100, 100, 600, 300));
        const ElementRef square = f.make(ObjectKind::Square, QRectF(1000, 500, 800, 400));
        const ElementRef line = f.make(ObjectKind::Line, QRectF(200, 1500, 1000, 0));
        f.history.clear();
        QVERIFY(cmd::moveObjects(f.doc, f.state, {text, square, line}, QPointF(120, -60)));
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), QStringLiteral("Move 3 Objects"));
        QCOMPARE(f.doc.text(text.index)->left, 220.f);
        QCOMPARE(f.doc.shape(square.index)->left, 1120.f);
        QCOMPARE(f.doc.shape(square.index)->top, 440.f);
        const core::LineElement* l = f.doc.line(line.index);
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(320, 1440, 1320, 1440));
        // The anchor is fitted to the line (192 twips high round a level line).
        QCOMPARE(f.doc.text(line.index)->top, 1440.f - 96);
        f.history.undo();
        QCOMPARE(f.doc.text(text.index)->left, 100.f);
        QCOMPARE(f.doc.shape(square.index)->left, 1000.f);
        QCOMPARE(f.doc.line(line.index)->x1, 200.f);
        f.history.redo();
        QCOMPARE(f.doc.shape(square.index)->top, 440.f);
        QCOMPARE(f.doc.line(line.index)->y2, 1440.f);
    }

    // A run of arrow keys on a selection is one step; the current object's edge goes to the
    // key step's multiple and the others keep their distance to it.
    void nudgeMovesByTheCurrentObjectsStep() {
        Form f;
        const cmd::Objects sq = f.squares({QRectF(100, 100, 300, 300), QRectF(505, 700, 300, 300)});
        QVERIFY(cmd::nudgeObjects(f.doc, f.state, sq, sq[0], cmd::Nudge::Right, 12));
        QVERIFY(cmd::nudgeObjects(f.doc, f.state, sq, sq[0], cmd::Nudge::Right, 12));
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), QStringLiteral("Move 2 Objects"));
        QCOMPARE(f.box(sq[0]).left(), 120.0); // 100 -> 108 -> 120
        QCOMPARE(f.box(sq[1]).left(), 525.0);
        f.history.undo();
        QCOMPARE(f.box(sq[1]).left(), 505.0);
    }

    void snapMovesTheOthersByTheCurrentObjectsOffset() {
        Form f;
        const cmd::Objects sq = f.squares({QRectF(1000, 1000, 1000, 500), QRectF(2000, 2100, 300, 300)});
        QVERIFY(cmd::snapObjects(f.doc, f.state, sq, sq[0], 360));
        QCOMPARE(f.history.undoText(), QStringLiteral("Snap to Grid"));
        QCOMPARE(f.box(sq[0]), QRectF(720, 720, 720, 360));
        QCOMPARE(f.box(sq[1]).topLeft(), QPointF(1720, 1820));
    }

    void removeAndLockAreOneStep() {
        Form f;
        const cmd::Objects sq =
            f.squares({QRectF(0, 0, 100, 100), QRectF(200, 0, 100, 100), QRectF(400, 0, 100, 100)});
        QVERIFY(cmd::setObjectsLocked(f.doc, sq, true));
        QCOMPARE(f.history.undoText(), QStringLiteral("Lock 3 Objects"));
        for (const ElementRef& r : sq)
            QCOMPARE(f.doc.text(r.index)->dragMode, std::int16_t(0));
        QVERIFY(cmd::removeObjects(f.doc, sq));
        QCOMPARE(f.history.undoText(), QStringLiteral("Delete 3 Objects"));
        QCOMPARE(f.doc.elementCount(), 0);
        f.history.undo();
        QCOMPARE(f.doc.elementCount(), 6);
        QCOMPARE(f.doc.shape(sq[2].index)->left, 400.f);
    }

    void align_data() {
        QTest::addColumn<cmd::Align>("how");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("second"); // where the second square's corner goes
        // Aligned to the reference rectangle (1000, 1000, 400, 200).
        QTest::newRow("left") << cmd::Align::Left << "Align Left Edges" << QPointF(1000, 900);
        QTest::newRow("centre") << cmd::Align::HCentre << "Align Centres" << QPointF(1050, 900);
        QTest::newRow("right") << cmd::Align::Right << "Align Right Edges" << QPointF(1100, 900);
        QTest::newRow("top") << cmd::Align::Top << "Align Top Edges" << QPointF(50, 1000);
        QTest::newRow("middle") << cmd::Align::VMiddle << "Align Middles" << QPointF(50, 1075);
        QTest::newRow("bottom") << cmd::Align::Bottom << "Align Bottom Edges" << QPointF(50, 1150);
    }
    void align() {
        QFETCH(cmd::Align, how);
        QFETCH(QString, name);
        QFETCH(QPointF, second);
        Form f;
        const cmd::Objects sq = f.squares({QRectF(0, 0, 100, 100), QRectF(50, 900, 300, 50)});
        QVERIFY(cmd::alignObjects(f.doc, f.state, sq, how, QRectF(1000, 1000, 400, 200)));
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), name);
        QCOMPARE(f.box(sq[1]).topLeft(), second);
        QCOMPARE(f.doc.shape(sq[1].index)->left, float(second.x()));
        f.history.undo();
        QCOMPARE(f.box(sq[1]).topLeft(), QPointF(50, 900));
    }

    // The first and last stay; the gaps between are equal, each place rounded to a whole twip.
    void distributeGivesEqualGaps() {
        Form f;
        const cmd::Objects sq = f.squares({QRectF(3000, 0, 100, 100), QRectF(0, 0, 100, 100),
                                           QRectF(400, 200, 300, 100), QRectF(500, 400, 50, 100)});
        QVERIFY(cmd::distributeObjects(f.doc, f.state, sq, Qt::Horizontal));
        QCOMPARE(f.history.undoText(), QStringLiteral("Distribute Horizontally"));
        // Span 0..3000 less widths 100 + 300 + 50 = 2550 of space, 850 a gap.
        QCOMPARE(f.box(sq[1]).left(), 0.0);
        QCOMPARE(f.box(sq[2]).left(), 950.0);
        QCOMPARE(f.box(sq[3]).left(), 2100.0);
        QCOMPARE(f.box(sq[0]).left(), 3000.0);
        QCOMPARE(f.box(sq[3]).top(), 400.0);
        // Fewer than three: nothing to do, no step.
        QVERIFY(!cmd::distributeObjects(f.doc, f.state, {sq[0], sq[1]}, Qt::Vertical));
        QCOMPARE(f.history.count(), 1);
    }

    void sameSizeAndCentre() {
        Form f;
        const ElementRef text = f.make(ObjectKind::Text, QRectF(10, 10, 500, 200));
        const cmd::Objects sq = f.squares({QRectF(100, 100, 300, 300), QRectF(700, 900, 800, 100)});
        QVERIFY(cmd::sameSize(f.doc, f.state, {text, sq[0], sq[1]}, Qt::Horizontal, 800));
        QCOMPARE(f.box(sq[0]).width(), 800.0);
        QCOMPARE(f.doc.shape(sq[0].index)->width, 800.f);
        QCOMPARE(f.box(text).width(), 500.0); // a text keeps the size of its caption
        QVERIFY(cmd::centreOnLabel(f.doc, f.state, sq, Qt::Vertical, QSizeF(5040, 2880)));
        QCOMPARE(f.history.undoText(), QStringLiteral("Centre Vertically"));
        // Bounds 100..1000 high (900) come to (2880 - 900) / 2 = 990.
        QCOMPARE(f.box(sq[0]).top(), 990.0);
        QCOMPARE(f.box(sq[1]).top(), 1790.0);
    }

    void order_data() {
        QTest::addColumn<cmd::Order>("order");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("result"); // the squares back to front
        // Four overlapping squares 1, 2, 3, 4 back to front; 2 and 3 are ordered.
        QTest::newRow("front") << cmd::Order::Front << "Bring to Front" << QList<int>{1, 4, 2, 3};
        QTest::newRow("back") << cmd::Order::Back << "Send to Back" << QList<int>{2, 3, 1, 4};
        QTest::newRow("forward") << cmd::Order::Forward << "Bring Forward" << QList<int>{1, 4, 2, 3};
        QTest::newRow("backward") << cmd::Order::Backward << "Send Backward" << QList<int>{2, 3, 1, 4};
    }
    void order() {
        QFETCH(cmd::Order, order);
        QFETCH(QString, name);
        QFETCH(QList<int>, result);
        Form f;
        const cmd::Objects sq = f.squares({QRectF(0, 0, 500, 500), QRectF(100, 100, 500, 500),
                                           QRectF(200, 200, 500, 500), QRectF(300, 300, 500, 500)});
        QVERIFY(cmd::reorderObjects(f.doc, {sq[1], sq[2]}, order));
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), name);
        auto squaresInOrder = [&f] {
            QList<int> out;
            for (const ElementRef& e : f.doc.stackingOrder())
                if (e.family == FamilyId::Textbox)
                    out << e.index;
            return out;
        };
        QCOMPARE(squaresInOrder(), result);
        // Each shape stays right behind its anchor.
        const std::vector<ElementRef> all = f.doc.stackingOrder();
        for (std::size_t i = 0; i < all.size(); i += 2) {
            QCOMPARE(all[i].family, FamilyId::Shapebox);
            QCOMPARE(all[i + 1], (ElementRef{FamilyId::Textbox, all[i].index}));
        }
        f.history.undo();
        QCOMPARE(squaresInOrder(), (QList<int>{1, 2, 3, 4}));
        // Already at the front: nothing changes, no step.
        QVERIFY(!cmd::reorderObjects(f.doc, {sq[3]}, cmd::Order::Front));
    }

    // The selection's bounds scale as a block: squares take their share, a text moves only.
    void boundsScaleTheBlock() {
        Form f;
        const ElementRef text = f.make(ObjectKind::Text, QRectF(500, 0, 300, 200));
        const cmd::Objects sq = f.squares({QRectF(0, 0, 500, 500), QRectF(500, 500, 500, 500)});
        QVERIFY(cmd::setObjectsBounds(f.doc, f.state, {sq[0], sq[1], text}, QRectF(1440, 720, 2000, 500)));
        QCOMPARE(f.history.undoText(), QStringLiteral("Position and Size"));
        QCOMPARE(f.box(sq[0]), QRectF(1440, 720, 1000, 250));
        QCOMPARE(f.box(sq[1]), QRectF(2440, 970, 1000, 250));
        QCOMPARE(f.box(text), QRectF(2440, 720, 300, 200));
        QCOMPARE(f.doc.shape(sq[1].index)->top, 970.f);
    }

    void insideLabel_data() {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("inside") << QRectF(10, 10, 100, 100) << QPointF(0, 0);
        QTest::newRow("past right and bottom") << QRectF(5000, 2800, 100, 100) << QPointF(-60, -20);
        QTest::newRow("before left and top") << QRectF(-30, -5, 100, 100) << QPointF(30, 5);
        QTest::newRow("larger than the label") << QRectF(100, 0, 6000, 100) << QPointF(-100, 0);
    }
    void insideLabel() {
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, offset);
        QCOMPARE(cmd::insideLabel(bounds, QSizeF(5040, 2880)), offset);
    }

    // Objects taken out and put back in: new numbers from the counters, one step, moved by the
    // offset; the shape comes with its anchor.
    void extractAndInsert() {
        Form f;
        const ElementRef text = f.make(ObjectKind::Text, QRectF(300, 400, 600, 200));
        const cmd::Objects sq = f.squares({QRectF(1000, 1000, 500, 500)});
        document::FormDocument part;
        QCOMPARE(cmd::extractObjects(f.doc, {text, sq[0]}, part), QRectF(300, 400, 1200, 1100));
        QCOMPARE(part.slotCount(), 2);
        QCOMPARE(part.text(1)->left, 0.f);
        QCOMPARE(part.shape(2)->left, 700.f);
        const cmd::Insertion in =
            cmd::insertObjects(f.doc, part, QPointF(100, 100), QStringLiteral("Paste 2 Objects"));
        QCOMPARE(in.unplaced, 0);
        QCOMPARE(in.placed, (cmd::Objects{{FamilyId::Textbox, 3}, {FamilyId::Textbox, 4}}));
        QCOMPARE(f.history.undoText(), QStringLiteral("Paste 2 Objects"));
        QCOMPARE(f.doc.text(3)->left, 100.f);
        QCOMPARE(f.doc.shape(4)->top, 700.f);
        QCOMPARE(f.doc.text(4)->tag, QStringLiteral("square"));
        f.history.undo();
        QVERIFY(!f.doc.text(3) && !f.doc.shape(4));
        QCOMPARE(f.doc.slotCount(), 4); // counters only grow
    }

    // A family that has room for fewer objects than come: none is placed, and the count of
    // those that did not fit is told.
    void insertIntoAFullFamilyPlacesNone() {
        Form f;
        f.squares({QRectF(0, 0, 100, 100), QRectF(200, 0, 100, 100), QRectF(400, 0, 100, 100)});
        document::FormDocument part;
        cmd::extractObjects(f.doc, {{FamilyId::Textbox, 1}, {FamilyId::Textbox, 2}, {FamilyId::Textbox, 3}},
                            part);
        f.doc.setCounters(core::kMaxElementIndex - 1, 0, 0);
        const int before = f.doc.elementCount();
        const cmd::Insertion in = cmd::insertObjects(f.doc, part, QPointF(), QStringLiteral("Paste"));
        QCOMPARE(in.unplaced, 2);
        QVERIFY(in.placed.empty());
        QCOMPARE(f.doc.elementCount(), before);
        QCOMPARE(f.history.count(), 0);
        QCOMPARE(f.doc.slotCount(), core::kMaxElementIndex - 1);
    }
};

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
