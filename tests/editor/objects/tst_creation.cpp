// SPDX-License-Identifier: GPL-3.0-or-later
// Creation commands, the tool bar and the Objects menu, syncAnchor, loadImageFile and showHandles.

#include "Arrange.h"
#include "FakeEditorContext.h"

#include "core/Fonts.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/Hints.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"
#include "editor/objects/ToolBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>

using core::FamilyId;
using core::ObjectKind;
using editor::PanelId;

// Runs each creation command on a fresh FakeEditorContext and compares the elements, handles,
// markers and panels it leaves with places worked out in twips. File choices are scripted: a test
// puts a path, or nullopt for a cancel, into fileAnswers before the command that asks for it.
// Shapes and lines are checked as pairs, a text element serving as anchor and the drawn element in
// the slot of the same number. The two metatype declarations let the enums be used as columns of
// the test data.
Q_DECLARE_METATYPE(core::ObjectKind)
Q_DECLARE_METATYPE(editor::PanelId)

class TestCreation : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so the commands and the tests' own expected sizes measure
    // captions with the same fonts.
    void initTestCase() { core::installFontSubstitutions(); }

    // One row for each kind whose anchor is a text element. Images and rotated text belong to
    // other families and are checked further down.
    void defaultsOfEachKind_data() {
        QTest::addColumn<ObjectKind>("kind");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width"); // -1: measured from the caption
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("backStyle");
        // Compared only where backStyle is 1; in the rows with backStyle 0 the value is a filler.
        QTest::addColumn<uint>("backColor");
        QTest::addColumn<QString>("linkItem");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<PanelId>("panel");
        QTest::addColumn<bool>("editMenu");
        // Also decides two other expectations: the changed flag has to equal it, and the line
        // markers have to be its opposite.
        QTest::addColumn<bool>("handlesShown");

        const uint black = core::kBlack;
        QTest::newRow("text") << ObjectKind::Text << 300.0 << 100.0 << -1.0 << -1.0 << "text"
                              << "Text Placeholder" << 0 << black << "" << 12.0 << true << PanelId::Text
                              << true << true;
        QTest::newRow("bar code") << ObjectKind::BarCode << 300.0 << 100.0 << 2880.0 << 480.0 << "barcode"
                                  << "Barcode" << 1 << uint(core::rgbColour(255, 255, 0)) << "1" << 9.0
                                  << false << PanelId::Text << true << true;
        QTest::newRow("POSTNET") << ObjectKind::Postnet << 300.0 << 100.0 << 2880.0 << 240.0 << "postnet"
                                 << "Postnet" << 1 << uint(core::rgbColour(0, 128, 0)) << "2" << 9.0 << false
                                 << PanelId::Text << true << true;
        QTest::newRow("square") << ObjectKind::Square << 300.0 << 100.0 << 720.0 << 720.0 << "square"
                                << "" << 0 << black << "" << 9.0 << false << PanelId::Shape << false << true;
        QTest::newRow("circle") << ObjectKind::Circle << 300.0 << 100.0 << 720.0 << 720.0 << "circle"
                                << "" << 0 << black << "" << 9.0 << false << PanelId::Shape << false << true;
        // These are the measures of the line's anchor, not of the line: 200 twips high from top
        // 100, with the line itself running through the middle at 200.
        QTest::newRow("line") << ObjectKind::Line << 200.0 << 100.0 << 1080.0 << 200.0 << "line"
                              << "" << 0 << black << "" << 9.0 << false << PanelId::Line << false << false;
    }

    void defaultsOfEachKind() {
        QFETCH(ObjectKind, kind);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        QFETCH(int, backStyle);
        QFETCH(uint, backColor);
        QFETCH(QString, linkItem);
        QFETCH(double, fontSize);
        QFETCH(bool, autoSize);
        QFETCH(PanelId, panel);
        QFETCH(bool, editMenu);
        QFETCH(bool, handlesShown);

        FakeEditorContext ctx;
        // Starts from the opposite of the expected value, so the later check passes only if the
        // command really set the menu's state.
        ctx.editMenuEnabled = !editMenu;
        ctx.objects->create(kind);
        QVERIFY(ctx.editorState.currentObject);
        // Holds for shapes and lines too, because the current object is their anchor in the
        // Textbox family and not the drawn element.
        QCOMPARE(ctx.editorState.currentObject->family, FamilyId::Textbox);
        const core::TextElement* e = ctx.doc.text(ctx.editorState.currentObject->index);
        QVERIFY(e);
        QCOMPARE(e->left, float(left));
        QCOMPARE(e->top, float(top));
        if (width < 0) {
            // The expected size is measured from the caption in the element's own font, so the
            // test does not depend on the fonts of the machine. The lower bounds after it catch a
            // measurement that comes out near zero.
            const QSizeF s = document::captionSize(caption, document::textFont(*e));
            QCOMPARE(e->width, float(s.width()));
            QCOMPARE(e->height, float(s.height()));
            QVERIFY(e->width > 1000 && e->height > 200);
        } else {
            QCOMPARE(e->width, float(width));
            QCOMPARE(e->height, float(height));
        }
        QCOMPARE(e->tag, tag);
        QCOMPARE(e->caption, caption);
        QCOMPARE(int(e->backStyle), backStyle);
        if (backStyle == 1)
            QCOMPARE(uint(e->backColor), backColor);
        QCOMPARE(e->linkItem, linkItem);
        QCOMPARE(e->fontName, QStringLiteral("Arial"));
        QCOMPARE(e->fontSize, float(fontSize));
        QVERIFY(!e->fontBold && !e->fontItalic && !e->fontUnderline);
        QCOMPARE(int(e->alignment), 0);
        QCOMPARE(e->autoSize, autoSize);
        QCOMPARE(int(e->borderStyle), 0);
        QCOMPARE(int(e->dragMode), 1);
        QCOMPARE(ctx.shownPanel, panel);
        QVERIFY(ctx.basePanel->isHidden());
        QCOMPARE(ctx.editMenuEnabled, editMenu);
        QCOMPARE(ctx.deco.handles[0].visible, handlesShown);
        // showHandles sets the changed flag as it places the handles. A new line shows markers
        // instead and leaves the flag alone, so one column serves both checks.
        QCOMPARE(ctx.editorState.changed(), handlesShown);
        QCOMPARE(ctx.deco.markers[0].visible, !handlesShown);
        // Height over width, taken from the new object: 480 / 2880, about 0.167, for a bar code
        // and 1 for a square.
        QCOMPARE(ctx.editorState.aspectRatio, double(e->height) / e->width);
    }

    void shapeDefaults_data() {
        QTest::addColumn<ObjectKind>("kind");
        QTest::addColumn<int>("shape");
        QTest::newRow("square") << ObjectKind::Square << 0;
        QTest::newRow("circle") << ObjectKind::Circle << 2;
    }
    void shapeDefaults() {
        QFETCH(ObjectKind, kind);
        QFETCH(int, shape);
        FakeEditorContext ctx;
        ctx.objects->create(kind);
        // Anchor and shape share this number, so the same index fetches both from the document.
        const int slot = ctx.editorState.currentObject->index;
        const core::ShapeElement* s = ctx.doc.shape(slot);
        QVERIFY(s);
        QCOMPARE(int(s->shape), shape);
        // Both halves of the pair must carry the same tag.
        QCOMPARE(s->tag, ctx.doc.text(slot)->tag);
        QCOMPARE(QRectF(s->left, s->top, s->width, s->height), QRectF(300, 100, 720, 720));
        QCOMPARE(s->borderColor, core::kBlack);
        QCOMPARE(int(s->borderStyle), 1);
        QCOMPARE(int(s->borderWidth), 1);
        QCOMPARE(s->fillColor, core::kWhite);
        QCOMPARE(int(s->fillStyle), 1);
        auto* panel = ctx.objects->shapePanel();
        // The lists must agree with the element just checked: fillStyle 1 reads Transparent and
        // borderStyle 1 reads Solid. The white fill colour is therefore set but does not show.
        QCOMPARE(panel->fillStyleList->currentItem()->text(), QStringLiteral("Transparent"));
        QCOMPARE(panel->borderStyleList->currentItem()->text(), QStringLiteral("Solid"));
        QCOMPARE(panel->thicknessList->currentItem()->text(), QStringLiteral("1"));
        QVERIFY(panel->borderStyleList->isEnabled());
        // The anchor lies in front of its shape, so that it takes the mouse.
        QVERIFY(ctx.doc.text(slot)->stacking > s->stacking);
        // Handles are red and live for shapes.
        QVERIFY(ctx.deco.handles[3].enabled);
    }

    void lineDefaultsShowMarkersAndNoHandles() {
        FakeEditorContext ctx;
        // A thick line style left over on the panel from an earlier line is not taken over.
        ctx.objects->createLine();
        // Moves the panel away from its first row, so that a second line copying the panel's state
        // would not come out with width 1.
        ctx.objects->linePanel()->lineWidthList->setCurrentRow(3);
        // Cleared so that the check at the end sees only what the second creation does.
        ctx.editorState.setChanged(false);
        ctx.objects->createLine();
        const int slot = ctx.editorState.currentObject->index;
        const core::LineElement* l = ctx.doc.line(slot);
        QVERIFY(l);
        // Follows from the anchor at 200, 100 with 1080 x 200 twips: x runs from 200 to 200 + 1080
        // = 1280, and y is 100 + 200 / 2 = 200.
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(200, 200, 1280, 200));
        QCOMPARE(int(l->borderWidth), 1);
        QCOMPARE(int(l->borderStyle), 1);
        QCOMPARE(l->borderColor, core::kWindowTextColour);
        QVERIFY(ctx.objects->linePanel()->lineStyleList->isEnabled());
        // A marker is 96 twips square and centred on its end of the line: 200 - 48 = 152 both ways
        // here, and 1280 - 48 = 1232 across for the other end.
        QCOMPARE(ctx.deco.markers[0].rect, QRectF(152, 152, 96, 96));
        QCOMPARE(ctx.deco.markers[1].rect, QRectF(1232, 152, 96, 96));
        QVERIFY(ctx.deco.markers[0].visible && ctx.deco.markers[1].visible);
        for (const auto& h : ctx.deco.handles)
            QVERIFY(!h.visible);
        // Creating a line alone does not count as a change, unlike the kinds that show handles.
        QVERIFY(!ctx.editorState.changed());
        QVERIFY(!ctx.editMenuEnabled);
        QVERIFY(ctx.doc.text(slot)->stacking > l->stacking);
    }

    void rotatedTextDefaults() {
        FakeEditorContext ctx;
        // Whatever the measuring font was, a new rotated text is measured in Arial 12.
        ctx.objects->measuringFont.name = QStringLiteral("Courier New");
        ctx.objects->measuringFont.size = 30;
        ctx.objects->measuringFont.bold = true;
        ctx.objects->createRotatedText();
        QCOMPARE(ctx.editorState.currentObject->family, FamilyId::Rotextbox);
        // Each family numbers its own objects, so the first rotated text gets 1 whatever the other
        // families hold.
        QCOMPARE(ctx.editorState.currentObject->index, 1);
        const core::RotatedTextElement* r = ctx.doc.rotated(1);
        QCOMPARE(r->left, 300.0f);
        QCOMPARE(r->top, 100.0f);
        QCOMPARE(r->caption, QStringLiteral("Text Placeholder"));
        QCOMPARE(int(r->angle), 270);
        QCOMPARE(r->fontName, QStringLiteral("Arial"));
        QCOMPARE(r->fontSize, 12.0f);
        QCOMPARE(int(r->backStyle), 0);
        QCOMPARE(r->tag, QStringLiteral("rotate"));
        const QSizeF s =
            document::captionSize(QStringLiteral("Text Placeholder"),
                                  core::elementFont(QStringLiteral("Arial"), 12, false, false, false));
        // At 270 degrees the text runs downwards, so the box is the measured caption turned on its
        // side: its width is the caption's height and its height the caption's width.
        QCOMPARE(r->width, float(s.height()));
        QCOMPARE(r->height, float(s.width()));
        QVERIFY(r->height > r->width);
        QCOMPARE(ctx.objects->rotatedTextPanel()->rotateList->currentText(), QStringLiteral("Down"));
        QCOMPARE(ctx.shownPanel, PanelId::RotatedText);
        QVERIFY(ctx.editMenuEnabled);
        // Rotated text shows its handles but they are not live, as its size comes from the
        // caption.
        QVERIFY(!ctx.deco.handles[0].enabled && ctx.deco.handles[0].visible);
    }

    void indicesAcrossFamiliesAndTheHoleOfACancelledImage() {
        FakeEditorContext ctx;
        ctx.objects->createText();
        // Text, square and line count up together in the Textbox family as 1, 2 and 3, while the
        // image and the rotated text each start at 1 in their own. That is why slotCount is 3
        // after five creations.
        QCOMPARE(ctx.editorState.currentObject->index, 1);
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        QCOMPARE(ctx.editorState.currentObject->family, FamilyId::Graphicsbox);
        QCOMPARE(ctx.editorState.currentObject->index, 1);
        ctx.objects->createSquare();
        QCOMPARE(ctx.editorState.currentObject->index, 2);
        ctx.objects->createRotatedText();
        QCOMPARE(ctx.editorState.currentObject->index, 1);
        ctx.objects->createLine();
        QCOMPARE(ctx.editorState.currentObject->index, 3);
        QCOMPARE(ctx.doc.slotCount(), 3);

        // The user gives up the file choice: no object, no message, nothing current, a hole.
        ctx.editorState.setChanged(false);
        const int messages = ctx.scripted.count(QStringLiteral("message"));
        // A nullopt answer stands for the user cancelling the file dialog.
        ctx.scripted.fileAnswers << std::nullopt;
        ctx.objects->createImage();
        QVERIFY(!ctx.editorState.currentObject);
        QCOMPARE(ctx.editorState.aspectRatio, 0.0);
        // The count takes in the hole: the cancelled image used up number 2, although image(2)
        // gives nullptr.
        QCOMPARE(ctx.doc.imageCount(), 2);
        QVERIFY(!ctx.doc.image(2));
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), messages);
        QVERIFY(!ctx.editorState.changed());
        // overrideCursor gives nullptr only when every cursor that was set has been restored, so
        // this catches a busy cursor left behind on the cancel path.
        QVERIFY(!QApplication::overrideCursor());

        ctx.scripted.fileAnswers << fixture("vector_300x150.svg");
        ctx.objects->createImage();
        // A hole is not filled again. The next image gets 3, so the number of an image does not
        // come to mean another one.
        QCOMPARE(ctx.editorState.currentObject->index, 3);
        QVERIFY(ctx.doc.image(1) && !ctx.doc.image(2) && ctx.doc.image(3));
    }

    void aFullFamilyReportsAndCreatesNothing_data() {
        QTest::addColumn<ObjectKind>("kind");
        QTest::addColumn<int>("messages");
        QTest::newRow("text") << ObjectKind::Text << 1;
        QTest::newRow("square") << ObjectKind::Square << 1;
        QTest::newRow("image") << ObjectKind::Image << 1;
        // A full rotated text family refuses without a message, unlike the other rows; the object
        // is still not created.
        QTest::newRow("rotated text: not reported") << ObjectKind::RotatedText << 0;
    }
    void aFullFamilyReportsAndCreatesNothing() {
        QFETCH(ObjectKind, kind);
        QFETCH(int, messages);
        FakeEditorContext ctx;
        // Raises the counters to the largest signed 16-bit number without creating any element.
        // The next creation would need 32768, and elementCount can still be checked against 0.
        ctx.doc.setCounters(32767, 32767, 32767);
        ctx.objects->create(kind);
        QCOMPARE(ctx.doc.elementCount(), 0);
        QVERIFY(!ctx.editorState.currentObject);
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), messages);
        // For an image the limit must be found before the file dialog opens, so the user is not
        // asked for a file that cannot be used.
        QCOMPARE(ctx.scripted.count(QStringLiteral("open")), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    void twoObjectsOfOneKindLieOnEachOther() {
        FakeEditorContext ctx;
        ctx.objects->createBarcode();
        ctx.objects->createBarcode();
        const core::TextElement* a = ctx.doc.text(1);
        const core::TextElement* b = ctx.doc.text(2);
        // New objects do not step aside for older ones: both bar codes have the default place and
        // size. Only the stacking puts the newer one, slot 2, on top.
        QCOMPARE(ctx.doc.bounds({FamilyId::Textbox, 1}), ctx.doc.bounds({FamilyId::Textbox, 2}));
        QVERIFY(b->stacking > a->stacking);
        QCOMPARE(ctx.editorState.currentObject->index, 2);
    }

    void imageSizing_data() {
        QTest::addColumn<QString>("file");
        // There are 1440 twips to an inch, so a raster side is pixels x 1440 / dpi: 300 x 1440 /
        // 100 = 4320, or 300 x 1440 / 400 = 1080 at the assumed resolution. The vector drawing
        // keeps its 2 to 1 shape, so 720 wide gives 360 high.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // 300 x 150 pixels at 100 dpi: 4320 x 2160 twips.
        QTest::newRow("raster at 100 dpi") << fixture("raster_300x150_100dpi.jpg") << 4320.0 << 2160.0;
        // No resolution stored: counted as 400 dpi.
        QTest::newRow("raster without resolution") << fixture("raster_300x150_nores.png") << 1080.0 << 540.0;
        // A vector drawing is 720 twips wide.
        QTest::newRow("vector") << fixture("vector_300x150.svg") << 720.0 << 360.0;
    }
    void imageSizing() {
        QFETCH(QString, file);
        QFETCH(double, width);
        QFETCH(double, height);
        FakeEditorContext ctx;
        ctx.scripted.fileAnswers << file;
        ctx.objects->createImage();
        QVERIFY(ctx.editorState.currentObject);
        const core::ImageElement* e = ctx.doc.image(ctx.editorState.currentObject->index);
        QCOMPARE(e->left, 100.0f);
        QCOMPARE(e->top, 100.0f);
        QCOMPARE(e->width, float(width));
        QCOMPARE(e->height, float(height));
        // An image has no kind word in its tag; it holds the path of its file.
        QCOMPARE(e->tag, file);
        QCOMPARE(e->viewer.zoomPercent, 100);
        QCOMPARE(ctx.objects->graphicsPanel()->pictureFile->text(), file);
        // 0.5 in all three rows, since each picture is 300 x 150 whatever its resolution.
        QCOMPARE(ctx.editorState.aspectRatio, height / width);
        QCOMPARE(ctx.shownPanel, PanelId::Graphics);
        QVERIFY(!ctx.editMenuEnabled);
        QVERIFY(ctx.deco.handles[0].visible && ctx.deco.handles[0].enabled);
        QVERIFY(!QApplication::overrideCursor());
        // The last open request keeps the filter it was given, which has to offer PNG files.
        QCOMPARE(ctx.scripted.last(QStringLiteral("open")).file.filter.contains(QLatin1String("*.png")),
                 true);
    }

    void unreadableImageKeepsAUsableSize_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("truncated") << fixture("truncated.png");
        QTest::newRow("not an image") << fixture("not_an_image.png");
        QTest::newRow("missing") << fixture("no_such_file.png");
        QTest::newRow("directory") << QStringLiteral(LUMETTA_FIXTURES "/objects");
        // Reading this device never reaches an end, so a loader that tried to take in the whole
        // file would hang here. It has to give up with the same message as for a broken picture.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
    }
    void unreadableImageKeepsAUsableSize() {
        QFETCH(QString, file);
        FakeEditorContext ctx;
        ctx.scripted.fileAnswers << file;
        ctx.objects->createImage();
        QVERIFY(ctx.editorState.currentObject);
        const core::ImageElement* e = ctx.doc.image(ctx.editorState.currentObject->index);
        // The object is created all the same, with an empty viewer and its path in place, and only
        // the size falls back to 720 x 720.
        QVERIFY(e->viewer.isEmpty());
        QCOMPARE(e->width, 720.0f);
        QCOMPARE(e->height, 720.0f);
        // A width of 0 would make height / width infinite or not a number; the square fallback
        // gives 1.
        QVERIFY(std::isfinite(ctx.editorState.aspectRatio));
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 1);
        QVERIFY(
            ctx.scripted.last(QStringLiteral("message")).text.contains(QLatin1String("could not be read")));
    }

    void cancelledChoiceOnAnExistingImageResizesItToItsFile() {
        FakeEditorContext ctx;
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        core::ImageElement* e = arrangeImage(ctx.doc, 1);
        // A size the file would never give, at the same 2 to 1 ratio, so that the return to 4320 x
        // 2160 is plain to see.
        e->width = 100;
        e->height = 50;
        ctx.scripted.fileAnswers << std::nullopt;
        // Called for an object that already has a file. A cancel here keeps the object and its
        // tag, whereas a cancel during creation leaves a hole.
        ctx.objects->loadImageFile(1);
        QCOMPARE(e->width, 4320.0f);
        QCOMPARE(e->height, 2160.0f);
        QCOMPARE(e->tag, fixture("raster_300x150_100dpi.jpg"));
        // The dialog is opened with the present file's name, without its folder.
        QCOMPARE(ctx.scripted.last(QStringLiteral("open")).file.fileName,
                 QStringLiteral("raster_300x150_100dpi.jpg"));
    }

    void handlePlaces() {
        FakeEditorContext ctx;
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        core::ImageElement* e = arrangeImage(ctx.doc, 1);
        e->left = 1000;
        e->top = 500;
        e->width = 2000;
        e->height = 1000;
        // Switched on as after selecting a line, to check that showing handles turns them off.
        ctx.deco.markers[0].visible = ctx.deco.markers[1].visible = true;
        ctx.editorState.setChanged(false);
        editor::showHandles(ctx, ctx.editorState.currentObject);
        // The handles run clockwise from the top middle and lie outside the box, 96 twips square.
        // For the box at 1000, 500 with 2000 x 1000 twips, handle 0 is at 1000 + 1000 - 48 = 1952
        // and 500 - 96 = 404. Handle 3 starts exactly on the bottom-right corner at 3000, 1500.
        const QPointF expected[8] = {{1952, 404},  {3000, 404}, {3000, 952}, {3000, 1500},
                                     {1952, 1500}, {904, 1500}, {904, 952},  {904, 404}};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(ctx.deco.handles[i].rect, QRectF(expected[i], QSizeF(96, 96)));
            QVERIFY(ctx.deco.handles[i].visible);
            QVERIFY(ctx.deco.handles[i].enabled);
        }
        QVERIFY(!ctx.deco.markers[0].visible && !ctx.deco.markers[1].visible);
        QVERIFY(ctx.editorState.changed());

        // Every call sets changed, also when nothing moved.
        ctx.editorState.setChanged(false);
        editor::showHandles(ctx, ctx.editorState.currentObject);
        QVERIFY(ctx.editorState.changed());
        // No object: nothing happens.
        ctx.editorState.setChanged(false);
        editor::showHandles(ctx, std::nullopt);
        QVERIFY(!ctx.editorState.changed());
    }

    void handleColoursByTag_data() {
        QTest::addColumn<QString>("tag");
        // True where a drag of a handle may resize the object. The four kinds of text have their
        // size set in other ways and expect false.
        QTest::addColumn<bool>("live");
        QTest::newRow("text") << "text" << false;
        // The tag is compared without regard to case.
        QTest::newRow("BARCODE in capitals") << "BARCODE" << false;
        QTest::newRow("postnet") << "postnet" << false;
        QTest::newRow("rotate") << "rotate" << false;
        QTest::newRow("square") << "square" << true;
        QTest::newRow("circle") << "circle" << true;
        QTest::newRow("line anchor") << "line" << true;
        // An image's tag is a path, so it matches none of the kind words and still has to count as
        // live.
        QTest::newRow("image path") << "/tmp/picture.png" << true;
    }
    void handleColoursByTag() {
        QFETCH(QString, tag);
        QFETCH(bool, live);
        QCOMPARE(editor::handlesResize(tag), live);
    }

    void handleCursors() {
        // Same order as the handle places, clockwise from the top middle. Opposite handles, four
        // apart, share a cursor because they pull along the same direction.
        const Qt::CursorShape expected[8] = {Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                             Qt::SizeHorCursor,   Qt::SizeFDiagCursor};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(editor::handleCursor(i), expected[i]);
    }

    void syncAnchorMovesShapesAndOldLines() {
        FakeEditorContext ctx;
        ctx.objects->createCircle();
        core::TextElement* a = arrangeText(ctx.doc, 1);
        a->left = 1234.5f;
        a->top = 777;
        a->width = 3000; // the shape's size is not changed here
        // Carries the anchor's new place over to the circle in the same slot and sets the band in
        // the state.
        document::syncAnchor(ctx.document(), ctx.state(), {FamilyId::Textbox, 1});
        const core::ShapeElement* s = ctx.doc.shape(1);
        QCOMPARE(s->left, 1234.5f);
        QCOMPARE(s->top, 777.0f);
        QCOMPARE(s->width, 720.0f);
        // Band: whole pixels at 15 twips per pixel, halves to even (1234.5 / 15 = 82.3).
        QCOMPARE(int(ctx.editorState.bandLeft), 82);
        QCOMPARE(int(ctx.editorState.bandTop), 52);     // 51.8
        // The band follows the anchor, not the shape: the right edge uses the anchor's width of
        // 3000, while the circle is still 720 wide.
        QCOMPARE(int(ctx.editorState.bandRight), 282);  // 4234.5 / 15 = 282.3
        QCOMPARE(int(ctx.editorState.bandBottom), 100); // 1497 / 15 = 99.8

        // An older horizontal line runs 48 twips below the anchor's top; a vertical one 45 right.
        core::TextElement& h = ctx.doc.createText(5);
        // Set up through the document itself, because the creation command tags its lines "line"
        // and never gives the two older tags.
        h.tag = QStringLiteral("hline");
        h.left = 100, h.top = 200, h.width = 1000, h.height = 192;
        ctx.doc.createLine(5);
        document::syncAnchor(ctx.document(), ctx.state(), {FamilyId::Textbox, 5});
        // The line takes its length from the anchor's width: x from 100 to 100 + 1000, at y 200 +
        // 48 = 248.
        QCOMPARE(QLineF(ctx.doc.line(5)->x1, ctx.doc.line(5)->y1, ctx.doc.line(5)->x2, ctx.doc.line(5)->y2),
                 QLineF(100, 248, 1100, 248));
        h.tag = QStringLiteral("vline");
        document::syncAnchor(ctx.document(), ctx.state(), {FamilyId::Textbox, 5});
        // The same anchor under the other tag now gives an upright line: x is 100 + 45 = 145, and
        // y runs from 200 to 200 + 192 = 392.
        QCOMPARE(QLineF(ctx.doc.line(5)->x1, ctx.doc.line(5)->y1, ctx.doc.line(5)->x2, ctx.doc.line(5)->y2),
                 QLineF(145, 200, 145, 392));
        // A missing object is skipped.
        document::syncAnchor(ctx.document(), ctx.state(), {FamilyId::Textbox, 99});
    }

    void toolBarButtonsPressAndCreate() {
        FakeEditorContext ctx;
        // Shown because the tool tip's isVisible can only become true inside a visible window.
        ctx.window->show();
        auto* bar = ctx.objects->toolBar();
        QCOMPARE(bar->count(), 9);
        const char* names[] = {"Txt_button",     "Rotate_Button",  "Pict_button",
                               "Line_button",    "Rect_button",    "Oval_Button",
                               "Barcode_button", "Postnet_Button", "Symbol_button"};
        // Starts below 0 so that a first button at x 0 passes; after that each button must lie to
        // the right of the one before.
        int x = -1;
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(bar->button(i)->objectName(), QLatin1String(names[i]));
            QVERIFY(bar->button(i)->x() > x);
            x = bar->button(i)->x();
            QCOMPARE(bar->button(i)->size(), QSize(24, 22)); // 360 x 330 twips
        }
        QAbstractButton* square = bar->button(QStringLiteral("Rect_button"));
        const int i = bar->indexOf(square);
        QCOMPARE(i, 4);
        QCOMPARE(bar->toolTipText(i), QStringLiteral("Box"));
        // A tool tip that shows is hidden by the press.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), square->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent straight to the button, so the result does not depend on where the real pointer is.
        // The tip comes after a delay, hence the wait of up to 3 seconds.
        QApplication::sendEvent(square, &move);
        QTRY_VERIFY_WITH_TIMEOUT(ctx.objects->hints()->yellowBox()->isVisible(), 3000);
        QCOMPARE(ctx.objects->hints()->yellowBox()->text(), QStringLiteral("Box"));
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(bar->shownPicture(i), 2);
        QVERIFY(!ctx.objects->hints()->yellowBox()->isVisible());
        // The timer must stop as well, or the tip could come back over a button that is held down.
        QVERIFY(!ctx.objects->hints()->showTimer()->isActive());
        // The press only changes the picture, from 1 to 2; the object is made on release, when the
        // picture returns to 1.
        QVERIFY(!ctx.editorState.currentObject);
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(bar->shownPicture(i), 1);
        QVERIFY(ctx.editorState.currentObject);
        QCOMPARE(ctx.doc.objectKind(*ctx.editorState.currentObject), ObjectKind::Square);

        QTest::mouseClick(bar->button(QStringLiteral("Postnet_Button")), Qt::LeftButton);
        QCOMPARE(ctx.doc.objectKind(*ctx.editorState.currentObject), ObjectKind::Postnet);
        // The square and the POSTNET code both take a slot in the Textbox family, so two clicks
        // make two slots.
        QCOMPARE(ctx.doc.slotCount(), 2);
    }

    void menuItemsAreEnabledAndCreate_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<ObjectKind>("kind");
        // An empty string means the item has no shortcut.
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("mnuText") << "mnuText" << ObjectKind::Text << "Ctrl+T";
        QTest::newRow("mnuRotated") << "mnuRotated" << ObjectKind::RotatedText << "Ctrl+R";
        QTest::newRow("mnuLine") << "mnuLine" << ObjectKind::Line << "Ctrl+L";
        QTest::newRow("mnuSquare") << "mnuSquare" << ObjectKind::Square << "Ctrl+Q";
        QTest::newRow("mnuCircle") << "mnuCircle" << ObjectKind::Circle << "Ctrl+I";
        QTest::newRow("mnuPostnet") << "mnuPostnet" << ObjectKind::Postnet << "";
        QTest::newRow("mnuBarcode") << "mnuBarcode" << ObjectKind::BarCode << "";
    }
    void menuItemsAreEnabledAndCreate() {
        QFETCH(QString, item);
        QFETCH(ObjectKind, kind);
        QFETCH(QString, shortcut);
        FakeEditorContext ctx;
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole lookup.
        QAction* a = ctx.action(item.toLatin1().constData());
        QVERIFY(a->isEnabled());
        // toString gives the portable form by default, so "Ctrl+T" matches whatever the platform
        // or language.
        QCOMPARE(a->shortcut().toString(), shortcut);
        a->trigger();
        QVERIFY(ctx.editorState.currentObject);
        QCOMPARE(ctx.doc.objectKind(*ctx.editorState.currentObject), kind);
    }

    void focusGoesToTheTextBox() {
        FakeEditorContext ctx;
        ctx.window->show();
        QApplication::setActiveWindow(ctx.window.get());
        // A widget gets the real focus only in an active window, so the test waits for that before
        // creating anything.
        QVERIFY(QTest::qWaitForWindowActive(ctx.window.get()));
        ctx.objects->createText();
        // Tried repeatedly, as the focus may move only after pending events have run. The cast
        // gives both sides the same pointer type for the comparison.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ctx.objects->textPanel()->field));
        ctx.objects->createRotatedText();
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(ctx.objects->rotatedTextPanel()->field));
    }

    void barcodePanelControls() {
        FakeEditorContext ctx;
        // Text, bar code and POSTNET share this one panel, so each creation has to undo what the
        // kind before it left there.
        auto* p = ctx.objects->textPanel();
        // Leave the panel as a bold, centred text object would.
        ctx.objects->createText();
        p->fontProp[0]->setChecked(true);
        p->alignCheck[2]->setChecked(true);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        // Checked with isHidden because the window is not shown in this test and isVisible would
        // be false in any case.
        QVERIFY(!p->importList->isHidden());
        ctx.objects->createBarcode();
        QVERIFY(p->importList->isHidden());
        QCOMPARE(p->importButton->text(), QStringLiteral("&Import"));
        QVERIFY(!p->alignmentPanel->isEnabled());
        QVERIFY(!p->fontButton->isEnabled() && !p->ansiButton->isEnabled() && !p->colorButton->isEnabled());
        // Numbering remains open to a bar code, while a POSTNET code loses that button too, as
        // checked below.
        QVERIFY(p->numberingButton->isEnabled());
        QVERIFY(!p->fontProp[0]->isChecked());
        QVERIFY(p->alignCheck[0]->isChecked());
        // The panel's field is empty although the element's own caption is the placeholder
        // "Barcode"; the two are not the same here.
        QVERIFY(p->field->toPlainText().isEmpty());
        QCOMPARE(ctx.doc.text(2)->caption, QStringLiteral("Barcode"));
        // The bold set on the panel for the first text must not reach the new element in slot 2.
        QVERIFY(!ctx.doc.text(2)->fontBold);
        ctx.objects->createPostnet();
        QVERIFY(!p->numberingButton->isEnabled());
        ctx.objects->createText();
        // Going back to a text object has to enable again what the bar code and the POSTNET code
        // had switched off.
        QVERIFY(p->alignmentPanel->isEnabled() && p->fontButton->isEnabled() &&
                p->numberingButton->isEnabled());
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included after the
// class because Q_OBJECT is used inside a .cpp file.
QTEST_MAIN(TestCreation)
#include "tst_creation.moc"
