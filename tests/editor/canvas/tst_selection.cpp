// SPDX-License-Identifier: GPL-3.0-or-later
// Several objects selected at once, through real mouse and key events on the editor window:
// Shift and Ctrl+click, the band on the empty canvas, Esc and Select All Objects; a drag, the
// arrow keys, Delete, Align and Distribute on the selection, each one undo step that the saved
// file shows undone and redone; the object clipboard; the context menu by kind; Position and
// Size in inches and millimetres.

#include "EditorFixture.h"
#include "core/Units.h"
#include "document/Arrange.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "editor/ArrangeCommands.h"
#include "editor/PositionSizeDialog.h"
#include "editor/Selection.h"
#include "editor/objects/ShapePanel.h"
#include "files/FormFile.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

using core::ElementRef;
using core::FamilyId;

class TestSelection : public QObject {
    Q_OBJECT
    EditorFixture f;

    // A square with these bounds (twips), made by its command and placed outside the history.
    ElementRef square(const QRectF& at) {
        const ElementRef r = f.create("mnuSquare");
        document::resizeObject(f.doc(), r, at);
        return r;
    }
    // Three squares side by side, nothing selected, nothing to undo.
    std::vector<ElementRef> three() {
        std::vector<ElementRef> s{square(QRectF(300, 300, 600, 300)), square(QRectF(1500, 450, 300, 600)),
                                  square(QRectF(2400, 300, 450, 450))};
        f.key(Qt::Key_Escape);
        f.b->history().clear();
        return s;
    }
    QPoint px(const QPointF& twips) { return f.b->canvas()->view().pixelPoint(twips); }
    QPoint centreOf(const ElementRef& r) { return px(f.doc().bounds(r).center()); }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = {}) {
        QWidget* c = f.b->canvas();
        QTest::mousePress(c, Qt::LeftButton, m, from);
        QTest::mouseMove(c, (from + to) / 2);
        QTest::mouseMove(c, to);
        QTest::mouseRelease(c, Qt::LeftButton, m, to);
    }
    void click(const ElementRef& r, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(f.b->canvas(), Qt::LeftButton, m, centreOf(r));
    }
    document::Objects selection() { return editor::selectedObjects(*f.b); }
    // The selected objects' left edges as the saved file has them.
    QList<float> savedLefts(const QString& path, const std::vector<ElementRef>& refs) {
        f.dialogs.fileAnswers << path;
        f.key(Qt::Key_S, Qt::ControlModifier);
        document::FormDocument read;
        QList<float> out;
        if (!files::readFormFile(path, read))
            return out;
        for (const ElementRef& r : refs)
            out << (read.shape(r.index) ? read.shape(r.index)->left : -1.f);
        return out;
    }
    QList<float> lefts(const std::vector<ElementRef>& refs) {
        QList<float> out;
        for (const ElementRef& r : refs)
            out << f.doc().shape(r.index)->left;
        return out;
    }
    // Opens the Objects menu, then its submenu, and clicks the item.
    bool chooseIn(const char* submenu, const char* item) {
        QMenu* objects = f.openMenu("mnuObjects");
        QMenu* sub = f.menu(submenu);
        if (!objects || !sub)
            return false;
        QTest::mouseClick(objects, Qt::LeftButton, {}, objects->actionGeometry(sub->menuAction()).center());
        if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000))
            return false;
        QCoreApplication::processEvents();
        QAction* a = f.action(item);
        if (!a->isEnabled())
            return false;
        QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(a).center());
        return QTest::qWaitFor([objects] { return !objects->isVisible(); }, 2000);
    }
    // A right click as the window system gives it: the press and release, and the context menu
    // event it asks for.
    QMenu* rightClick(const QPoint& at) {
        QWidget* c = f.b->canvas();
        QTest::mousePress(c, Qt::RightButton, {}, at);
        QTest::mouseRelease(c, Qt::RightButton, {}, at);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, c->mapToGlobal(at));
        QApplication::sendEvent(c, &ev);
        QMenu* m = nullptr;
        (void)QTest::qWaitFor(
            [&m] {
                m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return m != nullptr && m->isVisible();
            },
            2000);
        QCoreApplication::processEvents();
        return m;
    }

private slots:
    void init() {
        QVERIFY(f.open());
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { f.close(); }

    // Shift and Ctrl+click add and take out; the last object clicked is current with its
    // handles and panel, the others have the quieter marks; Esc clears all.
    void shiftAndCtrlClick() {
        const auto s = three();
        click(s[0]);
        click(s[1], Qt::ShiftModifier);
        click(s[2], Qt::ControlModifier);
        QCOMPARE(selection(), (document::Objects{s[0], s[1], s[2]}));
        QCOMPARE(*f.state().currentObject, s[2]);
        QVERIFY(f.handlesShown());
        QCOMPARE(f.handle(7).bottomRight(), f.doc().bounds(s[2]).topLeft());
        QCOMPARE(f.b->decorations().marks.size(), std::size_t(2));
        QVERIFY(f.b->panelFrame(editor::PanelId::Shape)->isVisible());
        QTRY_COMPARE(f.b->statusObject()->text(), QStringLiteral("3 objects   1.771 in \u00d7 0.521 in"));
        // Taking the current one out makes the last of the others current.
        click(s[2], Qt::ShiftModifier);
        QCOMPARE(selection(), (document::Objects{s[0], s[1]}));
        QCOMPARE(*f.state().currentObject, s[1]);
        // A plain click on an object outside the selection makes it the only one.
        click(s[2]);
        QCOMPARE(selection(), (document::Objects{s[2]}));
        QVERIFY(f.b->decorations().marks.empty());
        click(s[0], Qt::ShiftModifier);
        f.key(Qt::Key_Escape);
        QVERIFY(selection().empty());
        QVERIFY(!f.handlesShown());
        QVERIFY(f.b->decorations().marks.empty());
        QTRY_COMPARE(f.b->statusObject()->text(), QString());
    }

    // A band on the empty canvas selects what it wholly encloses; Shift adds to the selection;
    // a short click there still clears it.
    void bandSelection() {
        const auto s = three();
        // Round the first two, cutting through the third.
        drag(px(QPointF(150, 150)), px(QPointF(2600, 1200)));
        QCOMPARE(selection(), (document::Objects{s[0], s[1]}));
        QVERIFY(!f.b->decorations().selectBandVisible);
        drag(px(QPointF(2300, 200)), px(QPointF(3000, 900)), Qt::ShiftModifier);
        QCOMPARE(selection().size(), std::size_t(3));
        QCOMPARE(*f.state().currentObject, s[2]);
        QTest::mouseClick(f.b->canvas(), Qt::LeftButton, {}, px(QPointF(4000, 2000)));
        QVERIFY(selection().empty());
        // Select All Objects (Ctrl+Alt+A, not Ctrl+A).
        f.key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(selection().size(), std::size_t(3));
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 0);
        // A new object is selected alone.
        const ElementRef t = f.create("mnuText");
        QCOMPARE(selection(), (document::Objects{t}));
        QVERIFY(f.b->decorations().marks.empty());
    }

    // Dragging one of three selected objects moves all of them as one step; Ctrl+Z and Ctrl+Y
    // take it back and do it again, as the saved file shows each time. A locked one stays.
    void dragMovesAllAsOneStep() {
        const auto s = three();
        const QList<float> x0 = lefts(s);
        f.key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        drag(centreOf(s[1]), centreOf(s[1]) + QPoint(40, 20));
        QCOMPARE(lefts(s), (QList<float>{x0[0] + 600, x0[1] + 600, x0[2] + 600}));
        QCOMPARE(f.b->history().count(), 1);
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Move 3 Objects"));
        const QString path = f.dir.filePath(QStringLiteral("three.frm"));
        QCOMPARE(savedLefts(path, s), lefts(s));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), x0);
        // Undo selects the three again.
        QCOMPARE(selection().size(), std::size_t(3));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{x0[0] + 600, x0[1] + 600, x0[2] + 600}));

        // Locked objects stay selected but are not dragged.
        document::setLocked(f.doc(), s[0], true);
        drag(centreOf(s[2]), centreOf(s[2]) + QPoint(-20, 0));
        QCOMPARE(lefts(s), (QList<float>{x0[0] + 600, x0[1] + 300, x0[2] + 300}));
    }

    // A run of arrow keys is one step; Shift+arrow moves by the grid.
    void arrowsMoveAllAsOneStep() {
        const auto s = three();
        const QList<float> x0 = lefts(s);
        f.key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        // The current object (the front-most, s[2] at 2400) takes the step: 2400 -> 2412 -> 2424.
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QCOMPARE(lefts(s), (QList<float>{x0[0] + 24, x0[1] + 24, x0[2] + 24}));
        QCOMPARE(f.b->history().count(), 1);
        const QString path = f.dir.filePath(QStringLiteral("keys.frm"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), x0);
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{x0[0] + 24, x0[1] + 24, x0[2] + 24}));
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.doc().shape(s[2].index)->top, 360.f);
        QCOMPARE(f.doc().shape(s[1].index)->top, 510.f);
    }

    // Delete asks once for all of them and removes them as one step; Cancel keeps them.
    void deleteAsksOnceForAll() {
        const auto s = three();
        f.key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        f.dialogs.messageAnswers << core::MsgResult::Cancel;
        f.key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Are you sure you want to delete these 3 objects?"));
        QCOMPARE(f.doc().elementCount(), 6);
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_Delete);
        QCOMPARE(f.doc().elementCount(), 0);
        QVERIFY(selection().empty());
        const QString path = f.dir.filePath(QStringLiteral("gone.frm"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{300, 1500, 2400}));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{-1, -1, -1}));
        // One object keeps its own question.
        square(QRectF(100, 100, 300, 300));
        f.dialogs.messageAnswers << core::MsgResult::Cancel;
        f.key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Are you sure you want to delete this Square/Rectangle object?"));
    }

    // The panel's Snap-to-Grid snaps the current object and moves the others as far, one step.
    void snapMovesTheSelection() {
        const auto s = three();
        document::moveObjects(f.doc(), f.state(), {s[0], s[1]}, QPointF(50, 70));
        f.b->history().clear();
        click(s[0]);
        click(s[1], Qt::ShiftModifier);
        // s[1] at (1550, 520) snaps to (1440, 360) with the 1/4 inch grid; s[0] goes as far.
        QTest::mouseClick(f.objects()->shapePanel()->snapButton, Qt::LeftButton);
        QCOMPARE(f.doc().shape(s[1].index)->left, 1440.f);
        QCOMPARE(f.doc().shape(s[1].index)->top, 360.f);
        QCOMPARE(f.doc().shape(s[0].index)->left, 350.f - 110);
        QCOMPARE(f.doc().shape(s[0].index)->top, 370.f - 160);
        QCOMPARE(f.b->history().count(), 1);
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Snap to Grid"));
    }

    // Tools > Locked locks (or unlocks) every selected object as one step; Order from the menu
    // restacks them.
    void lockedAndOrderActOnAll() {
        const auto s = three();
        click(s[0]);
        click(s[1], Qt::ShiftModifier);
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().text(s[0].index)->dragMode, std::int16_t(0));
        QCOMPARE(f.doc().text(s[1].index)->dragMode, std::int16_t(0));
        QCOMPARE(f.doc().text(s[2].index)->dragMode, std::int16_t(1));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Lock 2 Objects"));
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().text(s[0].index)->dragMode, std::int16_t(1));
        QCOMPARE(f.doc().text(s[1].index)->dragMode, std::int16_t(1));
        QVERIFY(chooseIn("mnuOrder", "mnuBack"));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Send to Back"));
        const std::vector<ElementRef> order = f.doc().stackingOrder();
        // Their shapes and anchors first, the third square in front.
        QCOMPARE(order.back(), s[2]);
        QVERIFY(order[1] == s[0] || order[1] == s[1]);
    }

    // Align and Distribute from the Objects menu, each one step, seen in the saved file.
    void alignAndDistributeFromTheMenu() {
        const auto s = three();
        click(s[2]);
        click(s[0], Qt::ShiftModifier);
        click(s[1], Qt::ShiftModifier);
        // Right edges to the current object's (s[1]: 1500 + 300).
        QVERIFY(chooseIn("mnuAlign", "mnuAlignRight"));
        QCOMPARE(lefts(s), (QList<float>{1200, 1500, 1350}));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Align Right Edges"));
        const QString path = f.dir.filePath(QStringLiteral("align.frm"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{300, 1500, 2400}));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{1200, 1500, 1350}));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        // Distribute: 300..2850 holds 600 + 300 + 450 of width, 600 a gap.
        QVERIFY(chooseIn("mnuAlign", "mnuDistributeH"));
        QCOMPARE(lefts(s), (QList<float>{300, 1500, 2400}));
        document::moveObjects(f.doc(), f.state(), {s[1]}, QPointF(-500, 0)); // 1000
        QVERIFY(chooseIn("mnuAlign", "mnuDistributeH"));
        QCOMPARE(lefts(s), (QList<float>{300, 1500, 2400}));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{300, 1000, 2400}));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(savedLefts(path, s), (QList<float>{300, 1500, 2400}));
        // One object aligns to the label.
        click(s[0]);
        QVERIFY(chooseIn("mnuAlign", "mnuAlignRight"));
        QCOMPARE(f.doc().shape(s[0].index)->left, f.doc().format().labelWidth - 600);
    }

    // Copy and Paste through the system clipboard: one grid step right and down, the pasted
    // objects become the selection; Duplicate (Ctrl+D) the same without the clipboard.
    void copyPasteAndDuplicate() {
        const auto s = three();
        click(s[0]);
        click(s[1], Qt::ShiftModifier);
        f.key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasFormat(QStringLiteral("application/x-lumetta-objects")));
        QVERIFY(data->data(QStringLiteral("application/x-lumetta-objects")).startsWith("FORMAT2"));
        f.key(Qt::Key_V, Qt::ControlModifier);
        auto places = [this](const document::Objects& objs) {
            QList<QPointF> out;
            for (const ElementRef& r : objs)
                out << QPointF(f.doc().shape(r.index)->left, f.doc().shape(r.index)->top);
            std::sort(out.begin(), out.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
            return out;
        };
        const document::Objects pasted = selection();
        QCOMPARE(places(pasted), (QList<QPointF>{{660, 660}, {1860, 810}}));
        QVERIFY(!(pasted[0] == s[0]) && !(pasted[0] == s[1]));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Paste 2 Objects"));
        f.key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(places(selection()), (QList<QPointF>{{1020, 1020}, {2220, 1170}}));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Duplicate 2 Objects"));
        // Cut takes them away in one step.
        f.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.doc().elementCount(), 2 * 5);
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Cut 2 Objects"));
    }

    // An image keeps its file through the clipboard; the captions go beside the objects as text.
    void pasteKeepsPicturesAndGivesCaptions() {
        const QString picture = QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_100dpi.jpg");
        f.dialogs.fileAnswers << picture;
        const ElementRef image = f.create("mnuGraphics");
        QCOMPARE(image.family, FamilyId::Graphicsbox);
        f.b->focusUtility();
        const ElementRef text = f.create("mnuText");
        f.keys(QStringLiteral("Hello"));
        f.b->focusUtility();
        click(image, Qt::ShiftModifier);
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hello"));
        f.key(Qt::Key_V, Qt::ControlModifier);
        const document::Objects pasted = selection();
        QCOMPARE(pasted.size(), std::size_t(2));
        int images = 0;
        for (const ElementRef& r : pasted) {
            QVERIFY(!(r == image) && !(r == text));
            if (const core::ImageElement* e = f.doc().image(r.index);
                e && r.family == FamilyId::Graphicsbox) {
                ++images;
                QCOMPARE(e->viewer.picture(), picture);
                QVERIFY(!e->viewer.isEmpty());
            } else {
                QCOMPARE(f.doc().text(r.index)->caption, QStringLiteral("Hello"));
            }
        }
        QCOMPARE(images, 1);
        // Filling the panel of the pasted text is no step of its own.
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Paste 2 Objects"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().elementCount(), 2);
    }

    // Data under the objects' type that is no form (another program's, or spoilt) pastes nothing
    // and says so; a place that is no number counts as the label's corner.
    void pasteOfSpoiltDataSaysSo_data() {
        QTest::addColumn<QByteArray>("objects");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<bool>("pastes");
        QTest::newRow("no form") << QByteArray("\x00\xff garbage") << QByteArray("0 0") << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << false;
        QTest::newRow("form without objects") << QByteArray("FORMAT2\r\n") << QByteArray("1 2") << false;
        QTest::newRow("place no number") << QByteArray() << QByteArray("x 1e300") << true;
    }
    void pasteOfSpoiltDataSaysSo() {
        QFETCH(QByteArray, objects);
        QFETCH(QByteArray, origin);
        QFETCH(bool, pastes);
        const auto s = three();
        if (objects.isEmpty() && pastes) {
            click(s[0]);
            f.key(Qt::Key_C, Qt::ControlModifier);
            objects = QGuiApplication::clipboard()->mimeData()->data(
                QStringLiteral("application/x-lumetta-objects"));
        }
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-lumetta-objects"), objects);
        data->setData(QStringLiteral("application/x-lumetta-objects-origin"), origin);
        QGuiApplication::clipboard()->setMimeData(data);
        f.b->focusUtility();
        const int before = f.doc().elementCount();
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_V, Qt::ControlModifier);
        if (pastes) {
            QCOMPARE(f.doc().elementCount(), before + 2);
            // From the corner, one grid step in.
            QCOMPARE(f.doc().shape(selection().back().index)->left, 360.f);
            QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
        } else {
            QCOMPARE(f.doc().elementCount(), before);
            QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                     QStringLiteral("The clipboard holds no objects that can be pasted."));
        }
    }

    // Past the label's edge pasted objects are moved inside it.
    void pasteStaysOnTheLabel() {
        const float w = f.doc().format().labelWidth;
        const ElementRef r = square(QRectF(w - 400, 100, 400, 300));
        f.key(Qt::Key_C, Qt::ControlModifier);
        f.key(Qt::Key_V, Qt::ControlModifier);
        const ElementRef p = selection().back();
        QVERIFY(!(p == r));
        QCOMPARE(f.doc().shape(p.index)->left, w - 400);
        QCOMPARE(f.doc().shape(p.index)->top, 460.f);
    }

    // A paste that does not fit places none and says how many it could not place.
    void pasteIntoAFullFamily() {
        const auto s = three();
        f.key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        f.key(Qt::Key_C, Qt::ControlModifier);
        f.doc().setCounters(core::kMaxElementIndex - 1, 0, 0);
        const int before = f.doc().elementCount();
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(
            f.dialogs.last(QStringLiteral("message")).text,
            QStringLiteral("2 of the 3 objects could not be placed: the form has no room for more objects of "
                           "their kind. Nothing was pasted."));
        QCOMPARE(f.doc().elementCount(), before);
        QCOMPARE(f.b->history().count(), 0);
    }

    // The context menu: on an object its commands, on the empty canvas the canvas's.
    void contextMenuByKind_data() {
        QTest::addColumn<bool>("onObject");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("object") << true << QStringList{"ctxCut",    "ctxCopy",  "ctxPaste", "ctxDuplicate",
                                                       "ctxDelete", "mnuAlign", "mnuOrder", "mnuPositionSize",
                                                       "ctxLocked", "ctxPanel"};
        QTest::newRow("empty canvas")
            << false << QStringList{"ctxPaste", "ctxSelectAll", "ctxZoom", "mnuGrid"};
    }
    void contextMenuByKind() {
        QFETCH(bool, onObject);
        QFETCH(QStringList, entries);
        const auto s = three();
        QMenu* m = rightClick(onObject ? centreOf(s[1]) : px(QPointF(4000, 2500)));
        QVERIFY(m);
        QStringList names;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        }
        m->close();
        QCOMPARE(names, entries);
        // The right button starts no drag, and selects the object under it.
        if (onObject) {
            QCOMPARE(selection(), (document::Objects{s[1]}));
            QCOMPARE(f.doc().shape(s[1].index)->left, 1500.f);
        }
    }

    // The context menu's Paste puts the objects at the pointer; Properties takes the keyboard to
    // the panel.
    void contextMenuPasteAtThePointer() {
        const auto s = three();
        click(s[0]);
        f.key(Qt::Key_C, Qt::ControlModifier);
        QMenu* m = rightClick(px(QPointF(3000, 1800)));
        QVERIFY(m);
        QAction* paste = m->findChild<QAction*>(QStringLiteral("ctxPaste"));
        QVERIFY(paste && paste->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(paste).center());
        const ElementRef p = selection().back();
        QCOMPARE(f.doc().shape(p.index)->left, 3000.f);
        QCOMPARE(f.doc().shape(p.index)->top, 1800.f);
    }

    // Position and Size in the window's unit: inches, or millimetres at 1440 / 25.4 twips.
    void positionAndSize_data() {
        QTest::addColumn<bool>("mm");
        QTest::addColumn<QList<double>>("typed"); // X, Y, Width, Height
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inches") << false << QList<double>{1.5, 0.25, 2, 0.5} << QRectF(2160, 360, 2880, 720);
        QTest::newRow("millimetres") << true << QList<double>{25.4, 10, 50.8, 5}
                                     << QRectF(1440, 10 * 1440 / 25.4, 2880, 5 * 1440 / 25.4);
    }
    void positionAndSize() {
        QFETCH(bool, mm);
        QFETCH(QList<double>, typed);
        QFETCH(QRectF, expected);
        core::SheetFormat fmt = f.doc().format();
        fmt.mmUnits = mm;
        f.doc().setFormat(fmt);
        const ElementRef r = square(QRectF(300, 300, 600, 300));
        // A double click on the status bar's size opens the dialog.
        QTRY_VERIFY(!f.b->statusObject()->text().isEmpty());
        QTest::mouseDClick(f.b->statusObject(), Qt::LeftButton);
        editor::PositionSizeDialog* d = editor::ArrangeCommands::of(*f.b)->positionDialog();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->field(0)->suffix(), mm ? QStringLiteral(" mm") : QStringLiteral(" in"));
        for (int i = 0; i < 4; ++i) {
            QDoubleSpinBox* box = d->field(i);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(typed[i]));
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QTest::keyClick(d, Qt::Key_Return);
        QTRY_VERIFY(!editor::ArrangeCommands::of(*f.b)->positionDialog());
        // The element keeps single-precision twips, as the form file does.
        const core::ShapeElement* e = f.doc().shape(r.index);
        QCOMPARE(QList<float>({e->left, e->top, e->width, e->height}),
                 QList<float>({float(expected.left()), float(expected.top()), float(expected.width()),
                               float(expected.height())}));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Position and Size"));
    }

    // A tool bar button dragged onto the canvas places its object at the drop point, inside the
    // label, as one step; a drop off the canvas, as a click, keeps the usual place.
    void toolBarDropPlacesTheObject_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPointF>("drop");
        QTest::addColumn<QPointF>("placed");
        QTest::newRow("square on the label") << 4 << QPointF(3000, 1500) << QPointF(3000, 1500);
        // Dropped 100 twips before the label's right edge (x -1 here) it comes back inside.
        QTest::newRow("square past the edge") << 4 << QPointF(-1, 300) << QPointF(-1, 300);
        QTest::newRow("text") << 0 << QPointF(900, 600) << QPointF(900, 600);
    }
    void toolBarDropPlacesTheObject() {
        QFETCH(int, button);
        QFETCH(QPointF, drop);
        QFETCH(QPointF, placed);
        QToolButton* b = f.b->toolButton(button);
        QVERIFY(b);
        if (drop.x() < 0)
            drop.setX(f.doc().format().labelWidth - 100);
        const QPoint onCanvas = px(drop);
        const QPoint release = b->mapFromGlobal(f.b->canvas()->mapToGlobal(onCanvas));
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        QTest::mouseMove(b, (b->rect().center() + release) / 2);
        QTest::mouseRelease(b, Qt::LeftButton, {}, release);
        const auto cur = f.state().currentObject;
        QVERIFY(cur);
        const QRectF box = document::objectBounds(f.doc(), *cur);
        if (placed.x() < 0)
            placed.setX(f.doc().format().labelWidth - box.width());
        QCOMPARE(box.topLeft(), placed);
        QCOMPARE(f.b->history().count(), 1);
        QVERIFY(f.action("mnuUndo")->text().startsWith(QStringLiteral("&Undo New")));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().elementCount(), 0);
    }

    // A text's size follows its caption: the dialog shows it read-only.
    void positionAndSizeOfATextIsReadOnly() {
        f.create("mnuText");
        f.b->focusUtility();
        QVERIFY(f.choose("mnuObjects", "mnuPositionSize"));
        editor::PositionSizeDialog* d = editor::ArrangeCommands::of(*f.b)->positionDialog();
        QVERIFY(d);
        QVERIFY(!d->field(0)->isReadOnly());
        QVERIFY(d->field(2)->isReadOnly() && d->field(3)->isReadOnly());
        d->reject();
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
