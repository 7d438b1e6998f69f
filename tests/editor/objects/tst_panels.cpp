// SPDX-License-Identifier: GPL-3.0-or-later
// The Text, Rotated Text, Graphics, Line and Shape panels: caption rules, rotation sizing, the
// font and colour dialogs, the list rules, Reproportion and Rotate, and filling a panel from a
// selected object.

#include "Arrange.h"
#include "FakeEditorContext.h"

#include "core/Fonts.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <limits>

using core::FamilyId;
using document::captionSize;
using editor::PanelId;

namespace {

// Clicks a list entry as a user does.
void clickEntry(QListWidget* list, int row) {
    // The item's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself. The row must exist, because item() returns null for a row out of
    // range.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Measures with the settings that f holds at the moment of the call. Tests that change the font
// therefore call it after the change, so that the expected size and the element rest on the same
// font.
QSizeF measured(const QString& caption, const editor::objects::MeasuringFont& f) {
    return captionSize(caption, f.font());
}

// Note the order of the flags: bold, underline, italic. It matches the indexes of the fontProp
// boxes, so "true, false, true" means bold and italic and ticks boxes 0 and 2.
core::FontChoice fontChoice(const QString& name, float size, bool bold, bool underline, bool italic,
                            core::Colour c) {
    core::FontChoice f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    f.italic = italic;
    f.colour = c;
    return f;
}

} // namespace

// Each test builds its own FakeEditorContext, so no object, panel or remembered colour carries
// over to the next. Dialog answers are queued in ctx.scripted before the click that opens the
// dialog. The results are then read back from the document, the panel widgets and the recorded
// dialog calls. A method ending in _data supplies the rows for the test of the same name.
class TestPanels : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the substitutions are in place before any
    // caption is measured.
    void initTestCase() { core::installFontSubstitutions(); }

    void controlsSitAtTheirPlaces() {
        FakeEditorContext ctx;
        auto* t = ctx.objects->textPanel();
        // Twips through 15 twips per pixel.
        QCOMPARE(t->field->geometry(), QRect(8, 40, 173, 41));
        // text() returns the ampersand that marks the shortcut letter, so these comparisons pin
        // the shortcuts as well as the words.
        QCOMPARE(t->fontButton->text(), QStringLiteral("&Fonts"));
        QCOMPARE(t->ansiButton->text(), QStringLiteral("&ASCII Char"));
        QCOMPARE(t->importButton->text(), QStringLiteral("&Import "));
        QCOMPARE(t->alignmentPanel->title(), QStringLiteral("Alignment"));
        QCOMPARE(t->alignCheck[2]->text(), QStringLiteral("Center"));
        QCOMPARE(t->fontProp[1]->text(), QStringLiteral("&Underline"));
        QCOMPARE(t->fontProp[2]->geometry(), QRect(12, 158, 85, 17));
        // The window is not shown in this test, so isVisible() would be false for all the
        // controls. isHidden() is true for a child widget that was hidden itself, which is what
        // matters here.
        QVERIFY(t->importList->isHidden());
        QCOMPARE(t->importList->count(), 16);
        // Row 0 is blank, which lets row 15 carry the text "15": the row and the number agree at
        // the end of the sixteen entries.
        QCOMPARE(t->importList->item(0)->text(), QString());
        QCOMPARE(t->importList->item(15)->text(), QStringLiteral("15"));
        auto* r = ctx.objects->rotatedTextPanel();
        QCOMPARE(r->rotateList->count(), 4);
        QCOMPARE(r->rotateList->currentText(), QStringLiteral("None"));
        QCOMPARE(r->rotationHeading->text(), QStringLiteral("Rotation"));
        QCOMPARE(r->colorButton->objectName(), QStringLiteral("Command2"));
        auto* s = ctx.objects->shapePanel();
        QStringList fills;
        // The order of the fill entries matters as much as their words, because the row is stored
        // directly as the fill style: "Transparent" is 1 and "Cross" is 6 in the tests below.
        for (int i = 0; i < s->fillStyleList->count(); ++i)
            fills << s->fillStyleList->item(i)->text();
        QCOMPARE(fills, (QStringList{"Solid", "Transparent", "Horizontal Lines", "Vertical Lines",
                                     "Upward Diagonal", "Downward Diagonal", "Cross", "Diagonal Cross"}));
        // A thickness row is not the thickness itself: row 7 stands for 20 here and row 3 for 5 in
        // thickBorderTurnsInside. The width comes from the entry's text.
        QCOMPARE(s->thicknessList->item(7)->text(), QStringLiteral("20"));
        QCOMPARE(s->borderStyleList->item(6)->text(), QStringLiteral("Inside"));
        auto* l = ctx.objects->linePanel();
        QCOMPARE(l->lineStyleList->item(4)->text(), QStringLiteral("Dash-Dot-Dot"));
        QCOMPARE(l->lineWidthList->count(), 6);
        auto* g = ctx.objects->graphicsPanel();
        QCOMPARE(g->reproportionButton->text(), QStringLiteral("Re&proportion"));
        QCOMPARE(g->rotateButton->text(), QStringLiteral("R&otate"));
        QCOMPARE(g->theLabel->text(), QStringLiteral("Graphics File Name"));
    }

    // Blank input, whether empty or only spaces, gives the placeholder of the object's kind.
    // Spaces around real text are kept, so " Hello " must not come back trimmed.
    void emptyTextBoxGivesThePlaceholder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("text emptied") << "text"
                                      << ""
                                      << "Text Placeholder";
        QTest::newRow("text only spaces") << "text"
                                          << "   "
                                          << "Text Placeholder";
        QTest::newRow("bar code emptied") << "barcode"
                                          << ""
                                          << "Barcode";
        QTest::newRow("POSTNET only spaces") << "postnet"
                                             << "  "
                                             << "Postnet";
        QTest::newRow("text typed as is") << "text"
                                          << " Hello "
                                          << " Hello ";
        QTest::newRow("bar code data") << "barcode"
                                       << "12345"
                                       << "12345";
    }
    void emptyTextBoxGivesThePlaceholder() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.createTextKind(kind);
        auto* field = ctx.objects->textPanel()->field;
        // Real text goes in first, so that the caption leaves whatever it was at creation. A
        // placeholder found at the end must then come from emptying the box.
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(ctx.doc.text(1)->caption, QStringLiteral("abc"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // For the rows with an empty string this types nothing, and the result is that of the
        // Delete key alone. For the rows with spaces the box stays blank after each key, so the
        // placeholder has to hold throughout.
        QTest::keyClicks(field, typed);
        QCOMPARE(ctx.doc.text(1)->caption, caption);
        const core::TextElement* e = ctx.doc.text(1);
        if (kind == QLatin1String("text")) // the label follows its caption
            QCOMPARE(e->width, float(captionSize(caption, document::textFont(*e)).width()));
        else // a code keeps its box
            QCOMPARE(e->width, 2880.0f);
        // Typing in the box must also mark the form as changed.
        QVERIFY(ctx.editorState.changed());
    }

    void multiLineTextKeepsCrLf() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createText();
        auto* field = ctx.objects->textPanel()->field;
        QTest::keyClicks(field, QStringLiteral("one"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("two"));
        const core::TextElement* e = ctx.doc.text(1);
        // Qt separates lines in the edit box with a single line feed, while the caption stores
        // carriage return and line feed. The conversion has to happen on the way into the
        // document.
        QCOMPARE(e->caption, QStringLiteral("one\r\ntwo"));
        // Two lines should be about twice as high as one. The factor 1.9 leaves room for line
        // spacing and rounding, yet still fails if just the first line was measured.
        QVERIFY(e->height > 1.9 * captionSize(QStringLiteral("one"), document::textFont(*e)).height());
    }

    void rotatedTextBoxAddsABlankEachSideAndGrowsAlongTheText() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createRotatedText(); // "Down"
        const core::RotatedTextElement* r = ctx.doc.rotated(1);
        // A copy of the number is needed, because r points at the live element and would show the
        // new width after typing.
        const float width = r->width;
        QTest::keyClicks(ctx.objects->rotatedTextPanel()->field, QStringLiteral("Hello world"));
        // The 11 typed characters are stored as 13, and the size below is measured from the stored
        // caption with its blanks.
        QCOMPARE(r->caption, QStringLiteral(" Hello world "));
        // With "Down" the text runs along the vertical side, so the measured text width becomes
        // the element's height, and the element's width, one line of text, stays as it was.
        QCOMPARE(r->height,
                 float(measured(QStringLiteral(" Hello world "), ctx.objects->measuringFont).width()));
        QCOMPARE(r->width, width);
        // With "None" the width follows the text, the height stays.
        ctx.objects->rotatedTextPanel()->rotateList->setCurrentIndex(0);
        // Taken after the switch to "None", since the switch itself swaps the sides and changes
        // the height.
        const float height = r->height;
        // The cursor still stands behind the first text, so the keys add to it and the box reads
        // "Hello world!!".
        QTest::keyClicks(ctx.objects->rotatedTextPanel()->field, QStringLiteral("!!"));
        QCOMPARE(r->width,
                 float(measured(QStringLiteral(" Hello world!! "), ctx.objects->measuringFont).width()));
        QCOMPARE(r->height, height);
        // Emptied: the placeholder comes back and is measured like typed text.
        ctx.objects->rotatedTextPanel()->field->clear();
        // The placeholder is stored without the blank on each side that typed text gets.
        QCOMPARE(r->caption, QStringLiteral("Text Placeholder"));
        QCOMPARE(r->width,
                 float(measured(QStringLiteral("Text Placeholder"), ctx.objects->measuringFont).width()));
    }

    // "across" is true for the quarter turns, 90 and 270 degrees, where the text runs vertically
    // and its measured width belongs to the element's height.
    void rotationListSwapsTheSides_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("across");
        QTest::newRow("None") << 0 << 0 << false;
        QTest::newRow("Down") << 1 << 270 << true;
        QTest::newRow("Up") << 2 << 90 << true;
        QTest::newRow("Upside") << 3 << 180 << false;
    }
    void rotationListSwapsTheSides() {
        QFETCH(int, entry);
        QFETCH(int, angle);
        QFETCH(bool, across);
        FakeEditorContext ctx;
        ctx.objects->createRotatedText();
        auto* list = ctx.objects->rotatedTextPanel()->rotateList;
        // A combo box sends no change signal when the current entry is chosen again. A new rotated
        // text starts at "Down", entry 1, so the row for entry 1 first moves to 0, while the
        // others start from 1.
        list->setCurrentIndex(entry == 1 ? 0 : 1); // from another entry
        // Creating the object and the move above may set the flag. Clearing it here makes the
        // later check speak for the tested change alone.
        ctx.editorState.setChanged(false);
        list->setCurrentIndex(entry);
        const core::RotatedTextElement* r = ctx.doc.rotated(1);
        QCOMPARE(int(r->angle), angle);
        const QSizeF s = measured(r->caption, ctx.objects->measuringFont);
        // For "Down" the width is the height of the text and the height is its width; for "Upside"
        // both sides keep their natural roles, since half a turn does not exchange them.
        QCOMPARE(r->width, float(across ? s.height() : s.width()));
        QCOMPARE(r->height, float(across ? s.width() : s.height()));
        QVERIFY(ctx.editorState.changed());
        // Handle 0 is placed from the middle of the element's width. It must be moved after the
        // sides are set, or it would sit at the middle of the old width.
        QCOMPARE(ctx.deco.handles[0].rect.left(), r->left + r->width / 2 - 48);
    }

    void cancelledFontDialogChangesNothing() {
        FakeEditorContext ctx;
        ctx.objects->createText();
        auto* p = ctx.objects->textPanel();
        // The whole element is copied by value, so the fields can be compared after the dialog.
        // The measuring font below is copied for the same reason.
        const core::TextElement before = *ctx.doc.text(1);
        const auto mf = ctx.objects->measuringFont;
        // An empty optional stands for a dialog that was cancelled. It has to be queued before the
        // click, because the click runs the dialog and takes its answer.
        ctx.scripted.fontAnswers << std::nullopt;
        QTest::mouseClick(p->fontButton, Qt::LeftButton);
        QCOMPARE(ctx.scripted.count(QStringLiteral("font")), 1);
        const core::TextElement* e = ctx.doc.text(1);
        QCOMPARE(e->fontName, before.fontName);
        QCOMPARE(e->fontSize, before.fontSize);
        QCOMPARE(e->foreColor, before.foreColor);
        QCOMPARE(e->width, before.width);
        QVERIFY(!p->fontProp[0]->isChecked());
        QCOMPARE(ctx.objects->measuringFont.name, mf.name);
        QCOMPARE(ctx.objects->measuringFont.size, mf.size);
        // Giving up the dialog is a normal outcome and must not bring up a message.
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 0);
        // The dialog was preset from the object and lists screen and printer fonts with effects.
        const DialogCall call = ctx.scripted.last(QStringLiteral("font"));
        QCOMPARE(call.font.name, QStringLiteral("Arial"));
        QCOMPARE(call.font.size, 12.0f);
        QCOMPARE(call.fontFlags, core::ScreenFonts | core::PrinterFonts | core::FontEffects);
    }

    void lastColourCarriesIntoTheFontDialog() {
        FakeEditorContext ctx;
        ctx.objects->createText();
        auto* p = ctx.objects->textPanel();
        const core::Colour red = core::rgbColour(255, 0, 0);
        ctx.scripted.colourAnswers << red;
        QTest::mouseClick(p->colorButton, Qt::LeftButton);
        // The recorded call holds the colour the dialog was opened with, not the one chosen in it.
        QCOMPARE(ctx.scripted.last(QStringLiteral("colour")).colour, core::kBlack); // black at start
        QCOMPARE(ctx.doc.text(1)->foreColor, red);
        // The element is set back to black behind the panel's back. Red in the next font dialog
        // can then come only from the remembered last colour, not from the object.
        arrangeText(ctx.doc, 1)->foreColor = core::kBlack;
        ctx.scripted.fontAnswers << fontChoice(QStringLiteral("Arial"), 20, true, false, true, red);
        QTest::mouseClick(p->fontButton, Qt::LeftButton);
        QCOMPARE(ctx.scripted.last(QStringLiteral("font")).font.colour, red);
        const core::TextElement* e = ctx.doc.text(1);
        QCOMPARE(e->foreColor, red);
        QCOMPARE(e->fontSize, 20.0f);
        QVERIFY(e->fontBold && e->fontItalic && !e->fontUnderline);
        QVERIFY(p->fontProp[0]->isChecked() && p->fontProp[2]->isChecked());
        // The text panel's Fonts button shows the handles round the new size.
        QCOMPARE(e->width, float(captionSize(e->caption, document::textFont(*e)).width()));
        // Handle 1 starts at the right edge of the label, so this fails if the handles were placed
        // before the label took its new width.
        QCOMPARE(ctx.deco.handles[1].rect.left(), double(e->left + e->width));
        QVERIFY(ctx.deco.handles[1].visible);
        // The shared measuring font has to follow the dialog too, because later measurements use
        // it.
        QCOMPARE(ctx.objects->measuringFont.size, 20.0);
        // A colour dialog given up changes nothing and keeps the remembered colour.
        ctx.scripted.colourAnswers << std::nullopt;
        QTest::mouseClick(p->colorButton, Qt::LeftButton);
        QCOMPARE(ctx.doc.text(1)->foreColor, red);
        QCOMPARE(ctx.objects->lastColour, red);
    }

    void rotatedFontsButtonHidesTheHandlesAndMarksTheForm() {
        FakeEditorContext ctx;
        ctx.objects->createRotatedText();
        // Cleared after creation, so that the flag checked below is set by the Fonts button.
        ctx.editorState.setChanged(false);
        ctx.scripted.fontAnswers << fontChoice(QStringLiteral("Times New Roman"), 18, false, true, false,
                                               core::kBlack);
        QTest::mouseClick(ctx.objects->rotatedTextPanel()->fontButton, Qt::LeftButton);
        const core::RotatedTextElement* r = ctx.doc.rotated(1);
        QCOMPARE(r->fontName, QStringLiteral("Times New Roman"));
        QVERIFY(r->fontUnderline);
        // This differs from the text panel, whose Fonts button leaves the handles visible round
        // the new size.
        QVERIFY(!ctx.deco.handles[0].visible);
        QVERIFY(ctx.editorState.changed());
        QVERIFY(ctx.objects->rotatedTextPanel()->fontProp[1]->isChecked());
        QVERIFY(ctx.objects->measuringFont.underline);
        const QSizeF s = measured(r->caption, ctx.objects->measuringFont);
        QCOMPARE(r->height, float(s.width())); // still "Down"
        QCOMPARE(r->width, float(s.height()));
    }

    void missingFontStillMeasuresAndDraws() {
        FakeEditorContext ctx;
        ctx.objects->createText();
        ctx.scripted.fontAnswers << fontChoice(QStringLiteral("No Such Font Anywhere"), 14, false, false,
                                               false, 0);
        QTest::mouseClick(ctx.objects->textPanel()->fontButton, Qt::LeftButton);
        const core::TextElement* e = ctx.doc.text(1);
        // The name asked for is kept in the document, even though Qt measures and draws with
        // another family when the font is not installed.
        QCOMPARE(e->fontName, QStringLiteral("No Such Font Anywhere"));
        // The bounds are loose because the size depends on which family stands in. An infinite
        // value would pass these comparisons, hence the separate test for finite sides.
        QVERIFY(e->width > 500 && e->height > 100);
        QVERIFY(std::isfinite(e->width) && std::isfinite(e->height));
    }

    // Sizes are held between 1 and 1000: -5 and 0 become 1, and 1.0e9 becomes 1000. A value that
    // is not a number compares false with both limits, so it needs a case of its own and falls
    // back to 12.
    void fontSizesOutsideReasonAreBounded_data() {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("stored");
        QTest::newRow("negative") << -5.0f << 1.0f;
        QTest::newRow("zero") << 0.0f << 1.0f;
        QTest::newRow("enormous") << 1.0e9f << 1000.0f;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 12.0f;
    }
    void fontSizesOutsideReasonAreBounded() {
        QFETCH(float, size);
        QFETCH(float, stored);
        FakeEditorContext ctx;
        ctx.objects->createRotatedText();
        ctx.scripted.fontAnswers << fontChoice(QStringLiteral("Arial"), size, false, false, false, 0);
        QTest::mouseClick(ctx.objects->rotatedTextPanel()->fontButton, Qt::LeftButton);
        const core::RotatedTextElement* r = ctx.doc.rotated(1);
        QCOMPARE(r->fontSize, stored);
        // Bounding the stored size is not enough on its own; the sides measured from it must also
        // come out finite and positive.
        QVERIFY(std::isfinite(r->width) && std::isfinite(r->height) && r->width > 0 && r->height > 0);
    }

    void panelLoadingTamesOneStyleClick() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createText();
        auto* bold = ctx.objects->textPanel()->fontProp[0];
        // The counter stands for one style change caused by filling the panel. The next click on a
        // style box uses it up, from 1 to 0, without touching the font, although the box itself is
        // now ticked.
        ctx.objects->panelLoading = 1;
        QTest::mouseClick(bold, Qt::LeftButton);
        QVERIFY(!ctx.doc.text(1)->fontBold);
        QCOMPARE(ctx.objects->panelLoading, 0);
        QTest::mouseClick(bold, Qt::LeftButton); // unticks: applies "not bold"
        QTest::mouseClick(bold, Qt::LeftButton);
        // With the counter at 0 both clicks take effect: the first applies "not bold" and the
        // second ends at bold.
        QVERIFY(ctx.doc.text(1)->fontBold);
        QCOMPARE(ctx.utilityFocus > 0, true);
    }

    void alignmentButtons() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createText();
        // The index of the button is the stored alignment. Centre is clicked before button 1, so
        // the second result cannot be left over from the first.
        QTest::mouseClick(ctx.objects->textPanel()->alignCheck[2], Qt::LeftButton);
        QCOMPARE(int(ctx.doc.text(1)->alignment), 2);
        QTest::mouseClick(ctx.objects->textPanel()->alignCheck[1], Qt::LeftButton);
        QCOMPARE(int(ctx.doc.text(1)->alignment), 1);
    }

    void wideLineTurnsSolid() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createLine();
        auto* p = ctx.objects->linePanel();
        clickEntry(p->lineStyleList, 1); // dash
        // Line styles are stored as row + 1: row 1, dash, gives 2 and row 4 gives 5.
        QCOMPARE(int(ctx.doc.line(1)->borderStyle), 2);
        clickEntry(p->lineWidthList, 2); // "3"
        QCOMPARE(int(ctx.doc.line(1)->borderWidth), 3);
        // A width above 1 does not keep the dash: the stored style falls to 1, solid, and the list
        // moves to row 0 and is locked so that the two stay in step.
        QCOMPARE(int(ctx.doc.line(1)->borderStyle), 1);
        QCOMPARE(p->lineStyleList->currentRow(), 0);
        QVERIFY(!p->lineStyleList->isEnabled());
        clickEntry(p->lineWidthList, 0); // "1": the list comes back, solid stays
        // Going back to width 1 unlocks the list but does not bring the dash back; the user has to
        // choose it again.
        QVERIFY(p->lineStyleList->isEnabled());
        QCOMPARE(int(ctx.doc.line(1)->borderStyle), 1);
        QCOMPARE(int(ctx.doc.line(1)->borderWidth), 1);
        clickEntry(p->lineStyleList, 4);
        QCOMPARE(int(ctx.doc.line(1)->borderStyle), 5);
    }

    void thickBorderTurnsInside() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createSquare();
        auto* p = ctx.objects->shapePanel();
        clickEntry(p->borderStyleList, 2); // dot
        // Border styles do not follow the row throughout: row 2 gives 3, but "None" in row 5 gives
        // 0 and "Inside" in row 6 gives 6.
        QCOMPARE(int(ctx.doc.shape(1)->borderStyle), 3);
        // A fraction is written straight into the element, so the test can tell that the thickness
        // rule sets the position again: 300.4 becomes 300.
        arrangeShape(ctx.doc, 1)->left = 300.4f;
        clickEntry(p->thicknessList, 3); // "5"
        const core::ShapeElement* s = ctx.doc.shape(1);
        QCOMPARE(int(s->borderWidth), 5);
        QCOMPARE(int(s->borderStyle), 6);
        QCOMPARE(s->left, 300.0f); // set again in whole twips
        QVERIFY(!p->borderStyleList->isEnabled());
        clickEntry(p->thicknessList, 0);
        // The thinnest border unlocks the style list, which the clicks below need, since a
        // disabled list ignores the mouse.
        QVERIFY(p->borderStyleList->isEnabled());
        clickEntry(p->borderStyleList, 5); // "None"
        QCOMPARE(int(ctx.doc.shape(1)->borderStyle), 0);
        clickEntry(p->borderStyleList, 6); // "Inside"
        QCOMPARE(int(ctx.doc.shape(1)->borderStyle), 6);
    }

    // A chosen colour would not be seen through a transparent fill, so pattern 1 becomes 0, solid.
    // A pattern that does show the colour, such as 6, is left alone.
    void fillColourTurnsATransparentPatternSolid_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("after");
        QTest::newRow("Transparent") << 1 << 0;
        QTest::newRow("Cross") << 6 << 6;
        QTest::newRow("Solid") << 0 << 0;
    }
    void fillColourTurnsATransparentPatternSolid() {
        QFETCH(int, pattern);
        QFETCH(int, after);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createCircle();
        auto* p = ctx.objects->shapePanel();
        clickEntry(p->fillStyleList, pattern);
        const core::Colour blue = core::rgbColour(0, 0, 255);
        ctx.scripted.colourAnswers << blue;
        QTest::mouseClick(p->fillColorButton, Qt::LeftButton);
        QCOMPARE(ctx.doc.shape(1)->fillColor, blue);
        QCOMPARE(int(ctx.doc.shape(1)->fillStyle), after);
        // The list has to move with the stored style, or the panel would still show "Transparent"
        // for a solid shape.
        QCOMPARE(p->fillStyleList->currentRow(), after);
        // Cancelled: nothing changes.
        ctx.scripted.colourAnswers << std::nullopt;
        QTest::mouseClick(p->borderColorButton, Qt::LeftButton);
        // The cancelled dialog belongs to the border colour, which still has its black from
        // creation; the blue fill chosen above must not leak into it.
        QCOMPARE(ctx.doc.shape(1)->borderColor, core::kBlack);
    }

    void reproportion() {
        FakeEditorContext ctx;
        ctx.window->show();
        // Creating an image asks for a file, so the answer must be queued first.
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        core::ImageElement* e = arrangeImage(ctx.doc, 1);
        // The box is pulled out of shape on purpose. The picture is 300 by 150, a ratio of 0.5, so
        // Reproportion keeps the width of 2000 and sets the height to 2000 * 0.5 = 1000.
        e->width = 2000;
        e->height = 1700;
        QTest::mouseClick(ctx.objects->graphicsPanel()->reproportionButton, Qt::LeftButton);
        QCOMPARE(e->width, 2000.0f);
        QCOMPARE(e->height, 1000.0f);
        // The ratio is height divided by width, not the other way round.
        QCOMPARE(ctx.editorState.aspectRatio, 0.5);
        QCOMPARE(int(ctx.editorState.bandBottom), 73); // (100 + 1000) / 15
        // Handle 4 sits at the bottom edge: top 100 plus the new height 1000.
        QCOMPARE(ctx.deco.handles[4].rect.top(), 1100.0);
    }

    void rotateTwiceTurnsTheRasterPictureHalfWay() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        core::ImageElement* e = arrangeImage(ctx.doc, 1);
        e->width = 3000;
        e->height = 1000;
        // The left half of the picture is blue, the right half red.
        QVERIFY(qBlue(e->viewer.image().pixel(10, 75)) > 200);
        auto* rotate = ctx.objects->graphicsPanel()->rotateButton;
        QTest::mouseClick(rotate, Qt::LeftButton);
        // A quarter turn exchanges the sides of the box, from 3000 by 1000 to 1000 by 3000.
        QCOMPARE(e->width, 1000.0f);
        QCOMPARE(e->height, 3000.0f);
        // The picture itself must be turned as well as its box: 300 pixels across become 150.
        QCOMPARE(e->viewer.imageWidth(), 150);
        QTest::mouseClick(rotate, Qt::LeftButton);
        QCOMPARE(e->width, 3000.0f);
        QCOMPARE(e->height, 1000.0f);
        const QImage turned = e->viewer.image();
        // After two turns the size is the same as at the start, so it cannot tell half a turn from
        // none. The colours below decide that.
        QCOMPARE(turned.size(), QSize(300, 150));
        // The sampled pixels lie 10 from each side and at half height, far from the border between
        // the colours. The limit is 200 and not 255 because JPEG does not keep colours exactly.
        QVERIFY(qRed(turned.pixel(10, 75)) > 200);   // red now on the left
        QVERIFY(qBlue(turned.pixel(290, 75)) > 200); // blue on the right
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 0);
    }

    void vectorImagesAreNeverRotated() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.scripted.fileAnswers << fixture("vector_300x150.svg");
        ctx.objects->createImage();
        const core::ImageElement* e = ctx.doc.image(1);
        // Two clicks show that the refusal is repeated: the count of messages must equal the
        // number of clicks, and the box must keep its size each time.
        for (int i = 1; i <= 2; ++i) {
            QTest::mouseClick(ctx.objects->graphicsPanel()->rotateButton, Qt::LeftButton);
            QCOMPARE(ctx.scripted.count(QStringLiteral("message")), i);
            QCOMPARE(ctx.scripted.last(QStringLiteral("message")).text,
                     QStringLiteral("Only raster images (not vector images) can be rotated."));
            QCOMPARE(e->width, 720.0f);
            QCOMPARE(e->height, 360.0f);
        }
    }

    void fileNameLabelChoosesAnotherFile() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        ctx.editorState.setChanged(false);
        ctx.scripted.fileAnswers << fixture("vector_300x150.svg");
        QTest::mouseClick(ctx.objects->graphicsPanel()->pictureFile, Qt::LeftButton);
        const core::ImageElement* e = ctx.doc.image(1);
        // The tag holds the path of the picture, and the label shows the same path, so both must
        // change together with the size.
        QCOMPARE(e->tag, fixture("vector_300x150.svg"));
        QCOMPARE(e->width, 720.0f);
        QCOMPARE(ctx.objects->graphicsPanel()->pictureFile->text(), fixture("vector_300x150.svg"));
        QVERIFY(ctx.editorState.changed());
    }

    void captionLabelReloadsWithoutMarkingTheForm() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.scripted.fileAnswers << fixture("vector_300x150.svg");
        ctx.objects->createImage();
        ctx.editorState.setChanged(false);
        ctx.scripted.fileAnswers << fixture("raster_300x150_nores.png");
        QTest::mouseClick(ctx.objects->graphicsPanel()->theLabel, Qt::LeftButton);
        // The vector picture came in 720 wide, so 1080 shows that the new file was loaded and the
        // box sized for it.
        QCOMPARE(ctx.doc.image(1)->width, 1080.0f);
        QCOMPARE(ctx.doc.image(1)->tag, fixture("raster_300x150_nores.png"));
        QVERIFY(!ctx.editorState.changed()); // only the file name box shows the handles again
    }

    void styleBoxesResizeATextLabel() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createText();
        // The width is copied before the click, because the element is resized in place.
        const float plain = ctx.doc.text(1)->width;
        QTest::mouseClick(ctx.objects->textPanel()->fontProp[0], Qt::LeftButton);
        const core::TextElement* e = ctx.doc.text(1);
        QVERIFY(e->fontBold);
        QVERIFY(e->width > plain);
        // The width must be that of the bold caption, so the style has to be stored before the
        // caption is measured.
        QCOMPARE(e->width, float(captionSize(e->caption, document::textFont(*e)).width()));
        QCOMPARE(ctx.deco.handles[2].rect.left(), double(e->left + e->width)); // the handles follow
    }

    void selectionFillsThePanels() {
        FakeEditorContext ctx;
        // A shape read from a file: border 5, inside, fill cross.
        ctx.objects->createSquare();
        // Square, line and text share one numbering and become Textbox 1, 2 and 3. The rotated
        // text is counted in its own family and becomes Rotextbox 1.
        ctx.objects->createLine();
        ctx.objects->createText();
        ctx.objects->createRotatedText();
        // The fields are written directly, past the panel and its rules, so the lists can show
        // these values only if the selection reads them from the element.
        core::ShapeElement* s = arrangeShape(ctx.doc, 1);
        s->borderWidth = 5;
        s->borderStyle = 6;
        s->fillStyle = 6;
        ctx.selectObject({FamilyId::Textbox, 1});
        QCOMPARE(ctx.shownPanel, PanelId::Shape);
        // The entry is compared by its text, since the row of a thickness differs from its value.
        QCOMPARE(ctx.objects->shapePanel()->thicknessList->currentItem()->text(), QStringLiteral("5"));
        QCOMPARE(ctx.objects->shapePanel()->borderStyleList->currentRow(), 6);
        QCOMPARE(ctx.objects->shapePanel()->fillStyleList->currentRow(), 6);
        // Moving the lists to the stored values must not act like a user's choice and write
        // something else back into the shape.
        QCOMPARE(int(s->borderStyle), 6);
        QVERIFY(!ctx.editMenuEnabled);
        QVERIFY(!ctx.objects->textPanel()->fontButton->isEnabled());

        core::LineElement* l = arrangeLine(ctx.doc, 2);
        l->borderWidth = 1;
        l->borderStyle = 4;
        ctx.selectObject({FamilyId::Textbox, 2});
        QCOMPARE(ctx.shownPanel, PanelId::Line);
        // The stored style 4 is shown in row 3, the reverse of the row + 1 rule used when a style
        // is clicked.
        QCOMPARE(ctx.objects->linePanel()->lineStyleList->currentRow(), 3);
        QCOMPARE(int(l->borderStyle), 4);

        core::TextElement* t = arrangeText(ctx.doc, 3);
        t->caption = QStringLiteral("Hello");
        t->fontBold = true;
        t->alignment = 2;
        ctx.editorState.currentObject.reset();
        ctx.selectObject({FamilyId::Textbox, 3});
        QCOMPARE(ctx.shownPanel, PanelId::Text);
        QVERIFY(ctx.editMenuEnabled);
        QCOMPARE(ctx.objects->textPanel()->field->toPlainText(), QStringLiteral("Hello"));
        QVERIFY(ctx.objects->textPanel()->fontProp[0]->isChecked());
        QVERIFY(ctx.objects->textPanel()->alignCheck[2]->isChecked());
        // Ticking the Bold box while the panel is filled must not switch the element's own bold
        // off or on.
        QVERIFY(t->fontBold);
        // The counter must be back at 0 after filling. A leftover 1 would swallow the user's next
        // click on a style box, as panelLoadingTamesOneStyleClick shows.
        QCOMPARE(ctx.objects->panelLoading, 0);

        core::RotatedTextElement* r = arrangeRotated(ctx.doc, 1);
        r->caption = QStringLiteral(" Up we go ");
        r->angle = 90;
        r->fontSize = 16;
        ctx.selectObject({FamilyId::Rotextbox, 1});
        QCOMPARE(ctx.shownPanel, PanelId::RotatedText);
        QCOMPARE(ctx.objects->rotatedTextPanel()->rotateList->currentText(), QStringLiteral("Up"));
        // The box shows the caption without the outer blanks, while the element keeps them.
        // Writing the shown text back unpadded would change the caption just by selecting it.
        QCOMPARE(ctx.objects->rotatedTextPanel()->field->text(), QStringLiteral("Up we go"));
        QCOMPARE(r->caption, QStringLiteral(" Up we go "));
        // The measuring font takes the object's size on selection, and this must come before the
        // element is measured for the height below.
        QCOMPARE(ctx.objects->measuringFont.size, 16.0);
        QCOMPARE(r->height, float(measured(r->caption, ctx.objects->measuringFont).width()));

        // A caption without the blanks that the box adds is shown and kept as it is.
        r->caption = QStringLiteral("ABC");
        // This object is still the current one. Clearing that makes the next call a fresh
        // selection, so the panel is filled from the changed caption.
        ctx.editorState.currentObject.reset();
        ctx.selectObject({FamilyId::Rotextbox, 1});
        QCOMPARE(ctx.objects->rotatedTextPanel()->field->text(), QStringLiteral("ABC"));
        QCOMPARE(r->caption, QStringLiteral("ABC"));
        // A text object whose text is another kind's placeholder keeps it.
        t->caption = QStringLiteral("Barcode");
        ctx.selectObject({FamilyId::Textbox, 3});
        QCOMPARE(ctx.objects->textPanel()->field->toPlainText(), QStringLiteral("Barcode"));
        QCOMPARE(t->caption, QStringLiteral("Barcode"));

        ctx.objects->createBarcode();
        arrangeText(ctx.doc, 4)->backStyle = 0;
        // A new text becomes number 5 and takes over the selection, so choosing the bar code again
        // is a real change of object.
        ctx.objects->createText();
        ctx.selectObject({FamilyId::Textbox, 4});
        // Selecting a code sets its back style to 1, although the element held 0.
        QCOMPARE(int(ctx.doc.text(4)->backStyle), 1);
        // Nothing was typed for this bar code, so its box is empty. The plain text above shows the
        // same word "Barcode" because there it is real text: the kind of object decides, not the
        // caption alone.
        QVERIFY(ctx.objects->textPanel()->field->toPlainText().isEmpty());
        // Alignment is switched off for a code, while numbering stays available.
        QVERIFY(!ctx.objects->textPanel()->alignmentPanel->isEnabled());
        QVERIFY(ctx.objects->textPanel()->numberingButton->isEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
