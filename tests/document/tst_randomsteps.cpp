// SPDX-License-Identifier: GPL-3.0-or-later
// Long random runs of the editor's operations on one form, with undo and redo mixed in: after
// every step the history must lead back through exactly the forms seen before, in order, and
// forward again to the same forms. Catches an operation that writes outside its step, a merge
// that loses a state, or an undo that leaves part of a change behind.

#include "core/EditorState.h"
#include "core/Fonts.h"
#include "document/Arrange.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "document/Format.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "document/Properties.h"
#include "document/Transfer.h"

#include <QRandomGenerator>
#include <QTest>
#include <array>
#include <vector>

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;
namespace cmd = document;

namespace {

// Everything undo and redo put back: every element of the first indexes (more than a run hands
// out; counters only grow, so an undone creation leaves its index handed out), and the format.
constexpr int kSlots = 64;
constexpr int kRotated = 4;

struct Snapshot {
    std::vector<document::ElementValue> values;
    core::SheetFormat format;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const document::FormDocument& doc) {
    Snapshot s;
    for (int i = 1; i <= kSlots; ++i)
        for (FamilyId f : {FamilyId::Textbox, FamilyId::Shapebox, FamilyId::Linebox})
            s.values.push_back(doc.value({f, i}));
    for (int i = 1; i <= kRotated; ++i)
        s.values.push_back(doc.value({FamilyId::Rotextbox, i}));
    s.format = doc.format();
    return s;
}

cmd::TextSizing sizing() {
    return {core::elementFont(QStringLiteral("Arial"), 12, false, false, false), 0};
}

struct Run {
    document::FormDocument doc;
    core::EditorState state;
    cmd::History history{doc};
    QRandomGenerator random;

    explicit Run(quint32 seed) : random(seed) {
        for (ObjectKind k : {ObjectKind::Text, ObjectKind::Square, ObjectKind::Line, ObjectKind::Text})
            create(k);
        cmd::Creation rotated(doc, state, ObjectKind::RotatedText);
        rotated.newRotatedText();
        history.clear();
    }

    int pick(int n) { return int(random.bounded(quint32(n))); }
    double coordinate() { return random.bounded(6000.0) - 500; }

    void create(ObjectKind kind) {
        cmd::Creation c(doc, state, kind);
        const auto ref = c.newLabel();
        if (!ref)
            return;
        if (kind == ObjectKind::Line) {
            c.addLine(ref->index);
            c.bringUpLine(ref->index);
        } else if (kind == ObjectKind::Square) {
            c.addShape(ref->index);
            c.bringUp(*ref, {FamilyId::Shapebox, ref->index});
        } else {
            c.bringUp(*ref, *ref);
        }
    }

    // Some object of the form's text labels (anchors included), existing or not.
    ElementRef anyLabel() { return {FamilyId::Textbox, 1 + pick(std::max(1, doc.slotCount() + 1))}; }

    // A few objects of the form (some may not exist), the rotated text now and then.
    cmd::Objects anySet() {
        cmd::Objects set;
        for (int i = 0, n = 2 + pick(3); i < n; ++i)
            set.push_back(anyLabel());
        if (pick(3) == 0)
            set.push_back({FamilyId::Rotextbox, 1});
        return set;
    }

    // One random operation, as a user's action would make it (a press ends a run first, now and
    // then, as a press on the canvas does).
    void operate() {
        if (pick(4) == 0)
            history.endRun();
        const ElementRef ref = anyLabel();
        state.currentObject = ref;
        switch (pick(25)) {
        case 0:
            cmd::dropObject(doc, state, ref, QPointF(coordinate(), coordinate()));
            break;
        case 1:
            cmd::nudgeObject(doc, state, ref, cmd::Nudge(pick(4)), 12 * (1 + pick(3)));
            break;
        case 2:
            cmd::nudgeLine(doc, ref, cmd::Nudge(pick(4)), 12);
            break;
        case 3:
            cmd::resizeObject(doc, ref, QRectF(coordinate(), coordinate(), 15 + pick(3000), 15 + pick(3000)));
            break;
        case 4: {
            cmd::History::Step step(&history, QStringLiteral("Move Line End"), cmd::Merge::LineEnd, ref);
            cmd::setLineEnds(doc, ref, QPointF(coordinate(), coordinate()),
                             QPointF(coordinate(), coordinate()));
            cmd::fitAnchorToLine(doc, ref);
            break;
        }
        case 5:
            cmd::snapObject(doc, state, ref, 120 * pick(3));
            break;
        case 6:
            cmd::snapShape(doc, state, ref, 100);
            break;
        case 7:
            cmd::snapLine(doc, ref, 100);
            break;
        case 8:
            cmd::setLocked(doc, ref, pick(2) == 0);
            break;
        case 9:
            if (pick(3) == 0)
                cmd::removeObject(doc, ref);
            break;
        case 10:
            if (pick(3) == 0 && doc.slotCount() < kSlots - 2)
                create(std::array{ObjectKind::Text, ObjectKind::Square, ObjectKind::Line,
                                  ObjectKind::BarCode}[pick(4)]);
            break;
        case 11:
            cmd::typeText(doc, state, ref, QString(QLatin1Char(char('a' + pick(26)))).repeated(1 + pick(5)));
            break;
        case 12:
            cmd::setFontStyle(doc, ref, cmd::FontStyle(pick(3)), pick(2) == 0, sizing());
            break;
        case 13:
            cmd::setAlignment(doc, ref.index, pick(3));
            break;
        case 14:
            cmd::setFillStyle(doc, ref.index, pick(8));
            cmd::setLineWidth(doc, ref.index, 1 + pick(5));
            break;
        case 15: {
            core::SheetFormat f = doc.format();
            f.labelWidth = float(1440 + 15 * pick(200));
            cmd::changeFormat(doc, f, QStringLiteral("Format"));
            break;
        }
        // The operations on several objects at once.
        case 16:
            cmd::moveObjects(doc, state, anySet(), QPointF(coordinate() / 4, coordinate() / 4));
            break;
        case 17:
            cmd::nudgeObjects(doc, state, anySet(), ref, cmd::Nudge(pick(4)), 12 * (1 + pick(3)));
            break;
        case 18:
            cmd::alignObjects(doc, state, anySet(), cmd::Align(pick(6)),
                              QRectF(coordinate(), coordinate(), 900, 600));
            break;
        case 19:
            cmd::distributeObjects(doc, state, anySet(), pick(2) ? Qt::Horizontal : Qt::Vertical);
            break;
        case 20:
            cmd::reorderObjects(doc, anySet(), cmd::Order(pick(4)));
            break;
        case 21:
            if (pick(3) == 0)
                cmd::removeObjects(doc, anySet());
            break;
        case 22:
            if (doc.slotCount() < kSlots - 8) {
                document::FormDocument part;
                cmd::extractObjects(doc, anySet(), part);
                cmd::insertObjects(doc, part, QPointF(coordinate(), coordinate()), QStringLiteral("Paste"));
            }
            break;
        case 23:
            cmd::setObjectsBounds(doc, state, anySet(),
                                  QRectF(coordinate(), coordinate(), 100 + pick(3000), 100 + pick(3000)));
            break;
        case 24:
            cmd::sameSize(doc, state, anySet(), pick(2) ? Qt::Horizontal : Qt::Vertical, 100 + pick(2000));
            break;
        }
    }
};

} // namespace

class TestRandomSteps : public QObject {
    Q_OBJECT

private slots:
    void historyWalksBackAndForthThroughEveryForm_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 20; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void historyWalksBackAndForthThroughEveryForm() {
        QFETCH(quint32, seed);
        Run run(seed);
        QUndoStack& stack = run.history.stack();
        // forms[i]: the form after i steps of the stack.
        std::vector<Snapshot> forms{snapshot(run.doc)};
        int undos = 0, redos = 0, merged = 0;
        for (int n = 0; n < 1000; ++n) {
            const int choice = run.pick(10);
            const int before = stack.index();
            if (choice == 0 && run.history.canUndo()) {
                run.history.undo();
                ++undos;
                QCOMPARE(stack.index(), before - 1);
                QVERIFY2(snapshot(run.doc) == forms[std::size_t(before - 1)], qPrintable(QString::number(n)));
                continue;
            }
            if (choice == 1 && run.history.canRedo()) {
                run.history.redo();
                ++redos;
                QCOMPARE(stack.index(), before + 1);
                QVERIFY2(snapshot(run.doc) == forms[std::size_t(before + 1)], qPrintable(QString::number(n)));
                continue;
            }
            run.operate();
            const Snapshot now = snapshot(run.doc);
            const int after = stack.index();
            if (after == before + 1) {
                // A step of its own: what could be redone is gone.
                forms.resize(std::size_t(after));
                forms.push_back(now);
                QVERIFY(!run.history.canRedo());
            } else if (after == before) {
                if (now == forms[std::size_t(before)])
                    continue; // nothing changed: no step, and the redo branch stays
                // Merged into the step on top.
                QVERIFY(before > 0);
                forms.resize(std::size_t(before + 1));
                forms[std::size_t(before)] = now;
                ++merged;
            } else {
                // A run that ended where it began left nothing to undo.
                QCOMPARE(after, before - 1);
                forms.resize(std::size_t(after + 1));
                QVERIFY(now == forms[std::size_t(after)]);
            }
            QCOMPARE(std::size_t(stack.count()), forms.size() - 1);
        }
        // All the way back, and all the way forward again.
        while (run.history.canUndo()) {
            run.history.undo();
            QVERIFY(snapshot(run.doc) == forms[std::size_t(stack.index())]);
        }
        QVERIFY(snapshot(run.doc) == forms.front());
        while (run.history.canRedo()) {
            run.history.redo();
            QVERIFY(snapshot(run.doc) == forms[std::size_t(stack.index())]);
        }
        QVERIFY(forms.size() > 50);
        QVERIFY(undos > 0 && redos > 0);
        Q_UNUSED(merged);
    }
};

QTEST_MAIN(TestRandomSteps)
#include "tst_randomsteps.moc"
