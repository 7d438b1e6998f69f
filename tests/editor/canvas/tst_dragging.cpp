// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting, dragging, resizing and line ends through real mouse events on the canvas, at 15
// twips per pixel: one pixel is 15 twips, so the positions below are multiples of 15.

#include "Arrange.h"
#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/CanvasMouse.h"
#include "editor/canvas/Resizing.h"
#include "editor/canvas/ScrollBars.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using core::ElementRef;
using core::FamilyId;
using editor::FormEditorWindow;

namespace {

// Canvas position in pixels for a point in twips. Multiples of 15 convert exactly, 1590 to 106;
// other values go to the nearest pixel, so 1434 (95.6) becomes 96, which is 1440 twips. Tests that
// aim at handles depend on that rounding.
QPoint px(double x, double y) {
    return QPoint(qRound(x / 15), qRound(y / 15));
}

} // namespace

// Each test adds elements straight to the document of a fresh window, sends mouse events to the
// canvas, then reads the result back from the document, the editor state and the decorations. The
// add helpers skip the editor's own commands, so a test that starts from a selected object sets
// the current object, the aspect ratio and the handles or markers itself.
class TestDragging : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    // Null outside init() to cleanup(), and doc() and canvas() dereference it unchecked, so the
    // helpers work only inside a test. Declared after the directory and the dialogs, it is also
    // destroyed before them.
    std::unique_ptr<FormEditorWindow> m_b;

    document::FormDocument& doc() { return m_b->document(); }
    QWidget* canvas() { return m_b->canvas(); }

    static void setBounds(core::ElementBase& e, float l, float t, float w, float h) {
        e.left = l;
        e.top = t;
        e.width = w;
        e.height = h;
    }
    // The slot serves as the element's index in the returned reference. Shapes and lines build on
    // this: their second element is created with the same index, so one reference reaches both.
    ElementRef addText(float l, float t, float w, float h, const char* tag = "text") {
        const int slot = doc().nextSlot();
        core::TextElement& e = doc().createText(slot);
        setBounds(e, l, t, w, h);
        e.tag = QString::fromLatin1(tag);
        e.caption = QStringLiteral("Text");
        return {FamilyId::Textbox, slot};
    }
    // A shape is two elements under one index: a text element without caption, which is the anchor
    // the mouse takes hold of, and the shape itself with equal bounds. The reference returned
    // names the anchor.
    ElementRef addShape(float l, float t, float w, float h, const char* tag) {
        const ElementRef a = addText(l, t, w, h, tag);
        arrangeText(doc(), a.index)->caption.clear();
        core::ShapeElement& s = doc().createShape(a.index);
        setBounds(s, l, t, w, h);
        // Wrapping both sides in QLatin1String compares the characters; a bare == on two const
        // char* would compare addresses.
        s.shape = QLatin1String(tag) == QLatin1String("circle") ? 2 : 0;
        s.tag = QString::fromLatin1(tag);
        doc().bringToFront(a); // the anchor in front of its shape
        return a;
    }
    // Like a shape, a line shares its index with a text anchor. The anchor starts with empty
    // bounds and gets its real ones from the line's ends, so the ends must be set before the
    // fitting.
    ElementRef addLine(float x1, float y1, float x2, float y2) {
        const ElementRef a = addText(0, 0, 0, 0, "line");
        arrangeText(doc(), a.index)->caption.clear();
        core::LineElement& l = doc().createLine(a.index);
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        doc().bringToFront(a);
        // fitAnchorToLine() is given just the window and finds its line through the current
        // object, so the selection is set for the call and cleared afterwards. Tests then begin
        // with nothing selected.
        m_b->state().currentObject = a;
        editor::canvas::Resizing::fitAnchorToLine(*m_b);
        m_b->state().clearSelection();
        return a;
    }
    // Images are numbered apart from the text slots, so an image and a text can have the same
    // index; the family in the reference tells them apart.
    ElementRef addImage(float l, float t, float w, float h) {
        const int i = doc().nextImage();
        core::ImageElement& e = doc().createImage(i);
        setBounds(e, l, t, w, h);
        e.tag = QStringLiteral("/nonexistent/picture.png");
        return {FamilyId::Graphicsbox, i};
    }
    ElementRef addRotated(float l, float t, float w, float h) {
        const int i = doc().nextRotated();
        core::RotatedTextElement& e = doc().createRotated(i);
        setBounds(e, l, t, w, h);
        e.tag = QStringLiteral("rotate");
        e.caption = QStringLiteral(" Up ");
        return {FamilyId::Rotextbox, i};
    }
    // The handles round the current object as the selection shows them.
    void placeHandles(const ElementRef& ref, bool enabled) {
        const QRectF b = doc().bounds(ref);
        const double L = b.left(), T = b.top(), W = b.width(), H = b.height();
        // Top-left corners of the eight handles, clockwise from top middle: 0 top middle, 1 top
        // right, 2 right middle, 3 bottom right, 4 bottom middle, 5 bottom left, 6 left middle, 7
        // top left. Each is 96 twips square and lies wholly outside the object. For an image at
        // (1500, 1500) of 1500 x 750, handle 2 is at (3000, 1827) and handle 3 at (3000, 2250).
        const QPointF at[8] = {{L + W / 2 - 48, T - 96}, {L + W, T - 96},         {L + W, T + H / 2 - 48},
                               {L + W, T + H},           {L + W / 2 - 48, T + H}, {L - 96, T + H},
                               {L - 96, T + H / 2 - 48}, {L - 96, T - 96}};
        for (int k = 0; k < 8; ++k) {
            m_b->decorations().handles[k].rect = QRectF(at[k], QSizeF(96, 96));
            m_b->decorations().handles[k].visible = true;
            m_b->decorations().handles[k].enabled = enabled;
        }
        m_b->decorationsChanged();
    }
    // Goes by way of the midpoint, so the canvas sees two moves before the release. Whatever lies
    // at the midpoint is passed over too; tests where that matters send their own events. Both
    // points are in canvas pixels and may lie outside the canvas.
    void drag(const QPoint& from, const QPoint& to) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }

private slots:
    void initTestCase() {
        // Fixes both axes at the 15 twips per pixel that px() assumes. Without it the expected
        // positions would depend on the screen the test runs on.
        core::ScreenMetrics::instance().setFixed(15, 15);
        QVERIFY(m_dir.isValid());
    }
    void init() {
        m_b = makeTestEditor(m_dir.path(), m_dialogs);
        m_b->show();
        // Mouse events and focus need a window that is really on screen, so the test waits until
        // it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_b.get()));
    }
    void cleanup() { m_b.reset(); }

    // Grabbing a 2000-twip label 500 twips from its left edge and dropping with the pointer at
    // x = 3000 puts its left edge at 2500.
    void dropOnTheCanvas() {
        const ElementRef t = addText(1000, 1500, 2000, 300);
        drag(px(1500, 1590), px(3000, 2400));
        const core::TextElement* e = doc().text(t.index);
        QCOMPARE(e->left, 2500.f);
        // The grab was 1590 - 1500 = 90 twips below the top edge, and the drop keeps that
        // distance: 2400 - 90 = 2310.
        QCOMPARE(e->top, 2400.f - 90.f);
        QCOMPARE(m_b->state().currentObject, std::optional<ElementRef>(t));
        // The place before the drag stays recorded after the drop, while the grab goes back to (0,
        // 0), the value for no grab.
        QCOMPARE(m_b->state().oldLeft, std::int16_t(1000));
        QCOMPARE(m_b->state().oldTop, std::int16_t(1500));
        QCOMPARE(m_b->state().grabX, std::int16_t(0));
        QCOMPARE(m_b->state().grabY, std::int16_t(0));
        // Height divided by width, here 0.15; the resizing tests set the same value by hand.
        QCOMPARE(m_b->state().aspectRatio, 300.0 / 2000.0);
        QVERIFY(m_b->canvas()->dragOutline().isEmpty());
    }

    // A short move that ends over the object itself gives the same place as a drop on the canvas.
    void shortMoveOverItself() {
        const ElementRef t = addText(1500, 1500, 2000, 300);
        // The grab is (750, 90) into the label and the pointer ends at (2400, 1620), still within
        // its old bounds: 2400 - 750 = 1650 and 1620 - 90 = 1530.
        drag(px(2250, 1590), px(2400, 1620));
        QCOMPARE(doc().text(t.index)->left, 1650.f);
        QCOMPARE(doc().text(t.index)->top, 1530.f);
    }

    void outlineFollowsThePointer() {
        const ElementRef t = addText(1500, 1500, 2000, 300);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(2250, 1590));
        // The outline is there from the press on, before any move, and matches the object's bounds
        // in pixels.
        QCOMPARE(m_b->canvas()->dragOutline(), m_b->canvas()->view().pixelRect(doc().bounds(t)));
        // 750 twips right and 1500 down from the press, which is 50 and 100 pixels.
        QTest::mouseMove(canvas(), px(3000, 3090));
        QCOMPARE(m_b->canvas()->dragOutline(),
                 m_b->canvas()->view().pixelRect(doc().bounds(t)).translated(50, 100));
        // The object itself moves only at the drop.
        QCOMPARE(doc().text(t.index)->left, 1500.f);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(3000, 3090));
        QCOMPARE(doc().text(t.index)->left, 2250.f);
    }

    void dropOnOtherObjects_data() {
        QTest::addColumn<int>("targetKind"); // 0 text, 1 rotated text, 2 image
        QTest::addColumn<bool>("utilityFocus");
        QTest::newRow("onto a text label") << 0 << true;
        QTest::newRow("onto a rotated text") << 1 << true;
        QTest::newRow("onto an image") << 2 << false;
    }
    void dropOnOtherObjects() {
        QFETCH(int, targetKind);
        QFETCH(bool, utilityFocus);
        const ElementRef s = addText(300, 300, 900, 300);
        const ElementRef t = targetKind == 0   ? addText(3000, 1500, 1500, 1500)
                             : targetKind == 1 ? addRotated(3000, 1500, 1500, 1500)
                                               : addImage(3000, 1500, 1500, 1500);
        // Grabs the label at (150, 60) from its corner. The pointer ends 600 twips inside the
        // target both ways, so the label's left edge is expected at 3000 + 600 - 150 = 3450 and
        // its top at 1500 + 600 - 60 = 2040.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(450, 360));
        QTest::mouseMove(canvas(), px(3600, 2100));
        // The focus is elsewhere than on the focus holder when the drop arrives.
        QLineEdit elsewhere(m_b->clientArea());
        // One pixel in the corner, so the field can hold the focus without covering the point of
        // the drop.
        elsewhere.setGeometry(0, 0, 1, 1);
        elsewhere.show();
        elsewhere.setFocus();
        // Makes sure the focus really left the focus holder; otherwise the last check could pass
        // without the drop having moved it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&elsewhere));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(3600, 2100));
        // By the target's position plus the pointer's offset in it: the pointer less the grab.
        QCOMPARE(doc().text(s.index)->left, 3450.f);
        QCOMPARE(doc().text(s.index)->top, 2040.f);
        QCOMPARE(doc().element(t)->left, 3000.f);
        // A drop onto a text or rotated text gives the focus to the focus holder; a drop onto an
        // image does not.
        QCOMPARE(QApplication::focusWidget() == m_b->utility(), utilityFocus);
    }

    void lineMovesWithItsAnchor_data() {
        QTest::addColumn<bool>("ontoText");
        QTest::newRow("onto the canvas") << false;
        QTest::newRow("onto a text label: markers shown") << true;
    }
    void lineMovesWithItsAnchor() {
        QFETCH(bool, ontoText);
        const ElementRef a = addLine(210, 210, 1290, 210);
        QCOMPARE(doc().text(a.index)->top, 114.f); // 96 above the first end, 192 high
        QCOMPARE(doc().text(a.index)->height, 192.f);
        // Starts with the markers hidden, so any that show at the end were brought up by the drop.
        m_b->decorations().hideMarkers();
        // The pointer ends off the line's own anchor (which is a text label too).
        if (ontoText)
            addText(600, 900, 1500, 600);
        // 300 twips to the right and 900 down.
        const QPointF grab(600, 210);
        // On the line itself and so inside its anchor, which spans 114 to 306 vertically.
        const QPointF dropAt(900, 1110);
        drag(px(grab.x(), grab.y()), px(dropAt.x(), dropAt.y()));
        const core::LineElement* l = doc().line(a.index);
        const float dy = 900;
        QCOMPARE(l->x1, 510.f);
        QCOMPARE(l->x2, 1590.f);
        QCOMPARE(l->y1, 210.f + dy);
        QCOMPARE(l->y2, 210.f + dy);
        const auto& m = m_b->decorations().markers;
        // Markers are 96 twips square and centred on the line's ends, hence the 48. They are moved
        // along in both rows; just their visibility depends on where the drop landed.
        QCOMPARE(m[0].rect, QRectF(510 - 48, 210 + dy - 48, 96, 96));
        QCOMPARE(m[1].rect, QRectF(1590 - 48, 210 + dy - 48, 96, 96));
        QCOMPARE(m[0].visible, ontoText);
        QCOMPARE(m[1].visible, ontoText);
        // A line gets no handles.
        for (const auto& h : m_b->decorations().handles)
            QVERIFY(!h.visible);
    }

    void circleShapeFollowsAndStaysBehind() {
        const ElementRef a = addShape(1500, 1500, 720, 720, "circle");
        drag(px(1800, 1800), px(3300, 2400));
        const core::ShapeElement* s = doc().shape(a.index);
        const core::TextElement* t = doc().text(a.index);
        QCOMPARE(t->left, 3000.f);
        QCOMPARE(t->top, 2100.f);
        QCOMPARE(QRectF(s->left, s->top, s->width, s->height), QRectF(t->left, t->top, t->width, t->height));
        // The drop must keep the order addShape() set up. With the shape in front of its anchor,
        // the text element would no longer be the one on top.
        QVERIFY(t->stacking > s->stacking);
        QCOMPARE(m_b->state().aspectRatio, 1.0);
        const auto band = QRect(QPoint(m_b->state().bandLeft, m_b->state().bandTop),
                                QPoint(m_b->state().bandRight, m_b->state().bandBottom));
        // The band is kept in pixels and follows the dropped object: 3000 / 15 = 200 and 2100 / 15
        // = 140, each plus 720 / 15 = 48 for the far corner.
        QCOMPARE(band, QRect(QPoint(200, 140), QPoint(248, 188)));
    }

    // A grab at the exact top-left corner is (0, 0), which counts as none: the next object the
    // drag passes over takes hold instead.
    void grabAtTheCornerCountsAsNone() {
        const ElementRef first = addText(1500, 1500, 900, 300);
        const ElementRef second = addText(4500, 1500, 900, 300);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(1500, 1500));
        QCOMPARE(m_b->state().grabX, std::int16_t(0));
        QCOMPARE(m_b->state().currentObject, std::optional<ElementRef>(first));
        // One direct move, so the second label is the first thing the pointer meets. The new grab
        // is measured from that label's corner: 4800 - 4500 = 300 and 1650 - 1500 = 150.
        QTest::mouseMove(canvas(), px(4800, 1650));
        QCOMPARE(m_b->state().currentObject, std::optional<ElementRef>(second));
        QCOMPARE(m_b->state().grabX, std::int16_t(300));
        QCOMPARE(m_b->state().grabY, std::int16_t(150));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(4800, 1650));
        // The dragged object lands by the second one's grab point, and the handles go round it.
        QCOMPARE(doc().text(first.index)->left, 4500.f);
        QCOMPARE(doc().text(second.index)->left, 4500.f);
        QCOMPARE(doc().text(first.index)->top, 1500.f);
        QVERIFY(m_b->decorations().handles[3].visible);
        QCOMPARE(m_b->decorations().handles[3].rect.topLeft(), QPointF(4500 + 900, 1500 + 300));
    }

    void clickOnTheEmptyCanvas() {
        const ElementRef t = addText(1500, 1500, 900, 300);
        // Selects the label and moves it by 150 twips, so the click has a selection to clear. The
        // marker and the panel are then shown by hand to give it those to hide as well.
        drag(px(1650, 1650), px(1800, 1800));
        QVERIFY(m_b->state().currentObject.has_value());
        m_b->decorations().markers[0].visible = true;
        m_b->showPanel(editor::PanelId::Text);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, px(6000, 4500));
        QVERIFY(!m_b->state().currentObject.has_value());
        QCOMPARE(m_b->state().aspectRatio, 0.0);
        QVERIFY(m_b->panelFrame(editor::PanelId::Text)->isHidden());
        QVERIFY(!m_b->decorations().markers[0].visible);
        for (const auto& h : m_b->decorations().handles)
            QVERIFY(!h.visible);
        // Clearing the selection leaves the finished drop in place: 1800 - 150 = 1650.
        QCOMPARE(doc().text(t.index)->left, 1650.f);
    }

    // Released where nothing takes a drop: the object stays and the next drag takes hold again.
    void dropOutsideTheCanvas() {
        const ElementRef t = addText(1500, 1500, 900, 300);
        // 40 pixels past the right edge. QTest still delivers the release to the canvas, much as a
        // held button does with a real mouse.
        const QPoint outside(canvas()->width() + 40, 100);
        drag(px(1650, 1650), outside);
        QCOMPARE(doc().text(t.index)->left, 1500.f);
        QCOMPARE(m_b->state().grabX, std::int16_t(0));
        QCOMPARE(m_b->state().grabY, std::int16_t(0));
        // The grab is taken afresh, 150 twips into the label, so it lands at 1950 - 150 = 1800.
        drag(px(1650, 1650), px(1950, 1650));
        QCOMPARE(doc().text(t.index)->left, 1800.f);
    }

    // Once scrolled, the canvas reaches under the horizontal scroll bar: a release over the bar is
    // no drop.
    void dropOverAScrollBar() {
        // A sheet of 50000 twips each way is over 3300 pixels, larger than the window, so the
        // scroll bars are needed.
        doc().setFormat([] {
            core::SheetFormat f;
            f.labelWidth = 50000;
            f.labelHeight = 50000;
            return f;
        }());
        m_b->formatApplied();
        m_b->scrollBars()->vertical()->setValue(150);
        QScrollBar* h = m_b->scrollBars()->horizontal();
        QVERIFY(h->isVisible());
        const ElementRef t = addText(1500, 1500, 900, 300);
        // The bar's geometry is relative to its parent, so its centre is converted to canvas
        // pixels. mapFrom() requires that parent to be an ancestor of the canvas.
        const QPoint overBar = canvas()->mapFrom(h->parentWidget(), h->geometry().center());
        // The point has to lie within the canvas, or this would merely repeat the drop outside it.
        QVERIFY(canvas()->rect().contains(overBar));
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(1650, 1650));
        // Scrolling does not shift canvas positions against the sheet: the press at 1650 still
        // falls 150 twips into the label.
        QCOMPARE(m_b->state().grabX, std::int16_t(150));
        QTest::mouseMove(canvas(), overBar);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, overBar);
        QCOMPARE(doc().text(t.index)->left, 1500.f);
        QCOMPARE(m_b->state().grabX, std::int16_t(0));
    }

    void lockedObjectsDoNotMove() {
        const ElementRef t = addText(1500, 1500, 900, 300);
        // Drag mode 0 makes an element locked: a press neither takes hold of it nor moves it, but
        // a full click on it is reported through lockedObjectClicked with its reference.
        arrangeText(doc(), t.index)->dragMode = 0;
        QSignalSpy clicks(m_b->canvasMouse(), &editor::canvas::CanvasMouse::lockedObjectClicked);
        drag(px(1650, 1650), px(3000, 3000));
        QCOMPARE(doc().text(t.index)->left, 1500.f);
        QCOMPARE(clicks.size(), 0); // released elsewhere: no click
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, px(1650, 1650));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].value<ElementRef>(), t);
    }

    void dropRemovesTheLockedCheckMark() {
        addText(1500, 1500, 900, 300);
        QAction* locked = m_b->action(QStringLiteral("mnuLocked"));
        // Checked by hand although the label itself is not locked; the drop alone has to clear the
        // mark.
        locked->setChecked(true);
        drag(px(1650, 1650), px(1800, 1800));
        QVERIFY(!locked->isChecked());
    }

    // Image at (1500, 1500), 1500 x 750: handle 3 dragged 300 twips right of its corner gives a
    // band right edge at 220 and bottom at 100 + 120 x 0.5 = 160, and 1800 x 900 at the release.
    void cornerHandleKeepsTheProportions() {
        const ElementRef img = addImage(1500, 1500, 1500, 750);
        m_b->state().currentObject = img;
        m_b->state().aspectRatio = 0.5;
        placeHandles(img, true);
        // The exact top-left corner of handle 3, which is also the image's bottom right corner.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(3000, 2250));
        QVERIFY(m_b->decorations().bandVisible);
        QVERIFY(!m_b->decorations().handles[3].visible);
        // The pointer keeps its height, so the lower edge moves purely through the aspect ratio.
        QTest::mouseMove(canvas(), px(3300, 2250));
        QCOMPARE(m_b->state().bandLeft, std::int16_t(100));
        QCOMPARE(m_b->state().bandTop, std::int16_t(100));
        QCOMPARE(m_b->state().bandRight, std::int16_t(220));
        QCOMPARE(m_b->state().bandBottom, std::int16_t(160));
        // QRect built from two points includes the second one, so a band from 100 up to the edges
        // 220 and 160 ends at pixel (219, 159), 120 x 60 in size.
        QCOMPARE(m_b->decorations().band, QRect(QPoint(100, 100), QPoint(219, 159)));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(3300, 2250));
        QVERIFY(!m_b->decorations().bandVisible);
        const core::ImageElement* e = doc().image(img.index);
        QCOMPARE(QRectF(e->left, e->top, e->width, e->height), QRectF(1500, 1500, 1800, 900));
        QCOMPARE(m_b->state().aspectRatio, 0.5);
    }

    void sideHandleChangesOneEdge() {
        const ElementRef img = addImage(1500, 1500, 1500, 750);
        m_b->state().currentObject = img;
        m_b->state().aspectRatio = 0.5;
        placeHandles(img, true);
        // Handle 2 (right middle) at (3000, 1827): 600 twips to the right.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(3015, 1875));
        // The press was 15 twips inside the handle, and that offset is not subtracted: the edge
        // goes to 3615 itself, giving a width of 3615 - 1500 = 2115 instead of 2100.
        QTest::mouseMove(canvas(), px(3615, 1875));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(3615, 1875));
        const core::ImageElement* e = doc().image(img.index);
        // The right edge lies under the pointer.
        QCOMPARE(QRectF(e->left, e->top, e->width, e->height), QRectF(1500, 1500, 2115, 750));
        // A side handle leaves the other dimension alone, so the ratio is worked out again from
        // the new size; a corner handle keeps it.
        QCOMPARE(m_b->state().aspectRatio, 750.0 / 2115.0);
    }

    void leftAndTopHandlesLieOutside_data() {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QRectF>("bounds");
        // Pointer at the handle's top-left corner plus (30, 30): the edge lies 30 inside the old one.
        QTest::newRow("top middle") << 0 << QRectF(1500, 1530, 1500, 720);
        // Handle 6 starts at 1500 - 96 = 1404. The pointer ends at 1434, which px() rounds to
        // pixel 96, and the edge comes out at 1530, pixel 102: the handle's width further in. The
        // right edge stays at 3000, leaving 1470.
        QTest::newRow("left middle") << 6 << QRectF(1530, 1500, 1470, 750);
    }
    void leftAndTopHandlesLieOutside() {
        QFETCH(int, handle);
        QFETCH(QRectF, bounds);
        const ElementRef img = addImage(1500, 1500, 1500, 750);
        m_b->state().currentObject = img;
        m_b->state().aspectRatio = 0.5;
        placeHandles(img, true);
        const QPointF corner = m_b->decorations().handles[handle].rect.topLeft();
        const QPoint start = px(corner.x() + 15, corner.y() + 15);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, start);
        QTest::mouseMove(canvas(), px(corner.x() + 30, corner.y() + 30));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(corner.x() + 30, corner.y() + 30));
        const core::ImageElement* e = doc().image(img.index);
        QCOMPARE(QRectF(e->left, e->top, e->width, e->height), bounds);
    }

    void pressAndReleaseKeepsACircle() {
        const ElementRef a = addShape(1500, 1500, 720, 720, "circle");
        m_b->state().currentObject = a;
        m_b->state().aspectRatio = 1;
        placeHandles(a, true);
        // One pixel inside handle 3, which starts at (2220, 2220). Without a move the edges must
        // not jump to the pointer, or the circle would grow by 15 twips with each click on a
        // handle. Anchor and shape are both checked, since they must keep equal bounds.
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, px(2235, 2235));
        const core::TextElement* t = doc().text(a.index);
        const core::ShapeElement* s = doc().shape(a.index);
        QCOMPARE(QRectF(t->left, t->top, t->width, t->height), QRectF(1500, 1500, 720, 720));
        QCOMPARE(QRectF(s->left, s->top, s->width, s->height), QRectF(1500, 1500, 720, 720));
    }

    // A band dragged past the opposite edge is turned round; an empty one keeps one pixel.
    void invertedBandIsNormalised() {
        const ElementRef img = addImage(1500, 1500, 1500, 750);
        m_b->state().currentObject = img;
        m_b->state().aspectRatio = 0.5;
        placeHandles(img, true);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(3015, 1875));
        // The old left edge at 1500 becomes the right one, so the image runs from 915 to 1500 and
        // is 585 wide.
        QTest::mouseMove(canvas(), px(915, 1875)); // right edge at 915, left of the left edge
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(915, 1875));
        const core::ImageElement* e = doc().image(img.index);
        QCOMPARE(QRectF(e->left, e->top, e->width, e->height), QRectF(915, 1500, 585, 750));
        // The handles have to be set round the new bounds before the second drag; handle 2 is now
        // beside the right edge at 1500.
        placeHandles(img, true);
        const QPointF h = m_b->decorations().handles[2].rect.topLeft();
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(h.x() + 15, h.y() + 15));
        QTest::mouseMove(canvas(), px(915, h.y() + 15)); // right edge onto the left edge
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(915, h.y() + 15));
        // Read through the pointer fetched before this second drag, which relies on resizing
        // changing the element in place.
        QCOMPARE(e->width, 15.f);
        QVERIFY(e->height > 0);
    }

    void textHandlesDoNotRespond() {
        const ElementRef t = addText(1500, 1500, 900, 300);
        m_b->state().currentObject = t;
        placeHandles(t, false);
        // Inside handle 3, which starts at (2400, 1800), and just outside the label. The disabled
        // handle must take no resize, and the press must not count as a click on the empty canvas
        // either, which would hide the handles.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(2415, 1815));
        QTest::mouseMove(canvas(), px(3000, 2400));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(3000, 2400));
        QVERIFY(!m_b->decorations().bandVisible);
        QVERIFY(m_b->decorations().handles[3].visible);
        QCOMPARE(doc().bounds(t), QRectF(1500, 1500, 900, 300));
    }

    // Marker 1 of a line from (210, 210) to (1290, 210) dragged to (1290, 1005).
    void markerDragMovesALineEnd() {
        const ElementRef a = addLine(210, 210, 1290, 210);
        m_b->state().currentObject = a;
        FormEditorWindow* b = m_b.get();
        editor::canvas::Dragging::placeMarkers(*b, a.index);
        // Works on the current object, set above, and gives the flat line its 192 high anchor
        // again.
        editor::canvas::Resizing::fitAnchorToLine(*b);
        QCOMPARE(m_b->decorations().markers[1].rect, QRectF(1242, 162, 96, 96));
        // Cleared after the set-up, so the check at the end shows that the marker drag itself
        // marks the form as changed.
        m_b->state().setChanged(false);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, px(1290, 210));
        QTest::mouseMove(canvas(), px(1290, 600));
        QVERIFY(!m_b->decorations().markers[0].visible);
        QVERIFY(!m_b->decorations().markers[1].visible);
        QCOMPARE(doc().line(a.index)->y2, 600.f); // the line follows the pointer
        QTest::mouseMove(canvas(), px(1290, 1005));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, px(1290, 1005));
        const core::LineElement* l = doc().line(a.index);
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(210, 210, 1290, 1005));
        // At 795 twips the line is tall enough for the anchor to be its plain bounding box,
        // without the widening a flat line gets.
        QCOMPARE(doc().bounds(a), QRectF(210, 210, 1080, 795));
        const auto& m = m_b->decorations().markers;
        QVERIFY(m[0].visible && m[1].visible);
        QCOMPARE(m[1].rect, QRectF(1242, 957, 96, 96));
        QCOMPARE(m[1].colour, core::Colour(0x000080));
        QVERIFY(m_b->state().changed());
    }

    void fitAnchorToLine_data() {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QRectF>("anchor");
        QTest::newRow("steep") << QLineF(200, 200, 1280, 1000) << QRectF(200, 200, 1080, 800);
        QTest::newRow("reversed") << QLineF(1280, 1000, 200, 200) << QRectF(200, 200, 1080, 800);
        QTest::newRow("50 twips tall: 192 high, 96 above the first end")
            << QLineF(200, 500, 1280, 550) << QRectF(200, 404, 1080, 192);
        // Both ends are at x = 700, so the anchor starts 96 to the left, at 604, and is 192 wide;
        // its height is the line's own 1300.
        QTest::newRow("vertical: 192 wide") << QLineF(700, 200, 700, 1500) << QRectF(604, 200, 192, 1300);
    }
    void fitAnchorToLine() {
        QFETCH(QLineF, line);
        QFETCH(QRectF, anchor);
        // addLine() already runs the fitting, so the anchor's bounds can be compared at once.
        const ElementRef a = addLine(float(line.x1()), float(line.y1()), float(line.x2()), float(line.y2()));
        QCOMPARE(doc().bounds(a), anchor);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that the test slots would have no meta-object code to link against.
QTEST_MAIN(TestDragging)
#include "tst_dragging.moc"
