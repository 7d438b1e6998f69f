// SPDX-License-Identifier: GPL-3.0-or-later
// The Form Editor's canvas through the real window: layout, scroll bars, the Grid submenu,
// Refresh, Exit and the element drawing.

#include "GridRecorder.h"
#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/GridMenu.h"
#include "editor/canvas/ScrollBars.h"
#include "formats/FormatCommands.h"
#include "formats/StandardFormats.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

using editor::FormEditorWindow;

namespace {

// Drives a real editor window through its menu actions, scroll bars and document, and checks the
// outcome by widget geometry, recorded grid lines and canvas pixels. makeEditor() builds the
// window on scripted dialogs, the test sets a format or triggers an action, and the result is read
// back. Lengths are twips at a fixed 15 per pixel, so 5040 twips are 336 pixels. setFormat() alone
// leaves the scroll bars as they were, so tests that change the document directly call
// formatApplied() next.
core::SheetFormat labelFormat(float w, float h) {
    core::SheetFormat f;
    f.labelWidth = w;
    f.labelHeight = h;
    return f;
}

} // namespace

// Tests build a window of their own, so documents and editor states never carry over from one to
// the next. The scripted dialogs and the quit counter do live on in the fixture, which is why
// makeEditor() resets both.
class TestCanvasEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Windows hold a plain pointer to this object, so it has to outlive them; as a member it
    // outlasts the windows local to each test.
    ScriptedDialogs m_dialogs;
    // Counts calls of the quit handler, which lets a test see that the program would have ended
    // without ending the test run.
    int m_quits = 0;

    // The measurement system is passed explicitly, with U.S. units as the default, so results
    // don't depend on the locale of the machine. Without a program directory the window gets the
    // temporary one, where no test puts a DEFAULT.fmt, and it falls back to its built-in first
    // format.
    std::unique_ptr<FormEditorWindow> makeEditor(QLocale::MeasurementSystem ms = QLocale::ImperialUSSystem,
                                                 const QString& programDir = QString()) {
        // Resetting comes first, so answers for the dialogs have to be queued after makeEditor()
        // and not before it.
        m_dialogs.reset();
        m_quits = 0;
        FormEditorWindow::Options o;
        o.program.setLocation(programDir.isEmpty() ? m_dir.path() : programDir, QStringLiteral("lumetta"));
        o.dialogs = &m_dialogs;
        o.measurement = ms;
        auto b = std::make_unique<FormEditorWindow>(o);
        b->setQuitHandler([this] { ++m_quits; });
        return b;
    }

private slots:
    // Qt Test runs this once before the tests. The fixed metrics are what makes the divisions by
    // 15 in the expected values hold on any screen.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        QVERIFY(m_dir.isValid());
    }

    // Expected positions are computed from the editor's size in twips and rounded once at the end,
    // as in 636 / 15 = 42.4, which gives pixel 42. Rounding the parts separately could be off by a
    // pixel.
    void layoutFollowsTheScreenInTwips() {
        auto b = makeEditor();
        const double W = b->editorWidthTwips(), H = b->editorHeightTwips();
        QCOMPARE(W, double(core::ScreenMetrics::instance().screenWidthTwips()));
        // The editor is 105 twips, or 7 pixels, lower than the screen.
        QCOMPARE(H, double(core::ScreenMetrics::instance().screenHeightTwips() - 105));
        auto* c = b->canvas();
        QCOMPARE(c->objectName(), QStringLiteral("Bizcardimage"));
        // The strip of the sides' tabs lies above the canvas and its frame.
        const QWidget* tabs = b->findChild<QWidget*>(QStringLiteral("Sidetabs"));
        QVERIFY(tabs);
        // The canvas loses exactly the height of this strip: its parent starts below it, and the
        // strip is subtracted from the canvas height so that the bottom edge stays where the twips
        // put it.
        const int strip = tabs->sizeHint().height();
        QCOMPARE(c->parentWidget()->geometry().top(), strip);
        QCOMPARE(c->geometry(), QRect(0, 0, qRound((W - 3600) / 15), qRound((H - 1440) / 15) - strip));
        // The bars lie directly against the canvas, one at x = its width and the other at y = its
        // height, and take their lengths from it. Their thickness is fixed in pixels, 17 and 16.
        QCOMPARE(b->scrollBars()->vertical()->geometry(), QRect(c->width(), 0, 17, c->height()));
        QCOMPARE(b->scrollBars()->horizontal()->geometry(), QRect(0, c->height(), c->width(), 16));
        // The panel column is 2835 twips (189 pixels) wide and ends 240 twips before the editor's
        // right edge. The five property panels and the base panel share this one rectangle, so
        // only one of them should be showing at a time.
        const int left = qRound((W - 2835 - 240) / 15);
        for (auto id : {editor::PanelId::Text, editor::PanelId::RotatedText, editor::PanelId::Graphics,
                        editor::PanelId::Line, editor::PanelId::Shape}) {
            QWidget* p = b->panelFrame(id);
            QVERIFY(p);
            QCOMPARE(p->geometry(), QRect(left, qRound(636 / 15.0), 189, 353));
            // The window isn't shown in this test, so isVisible() would be false for every child.
            // isHidden() tells whether the widget itself was hidden explicitly, which is what is
            // meant here.
            QVERIFY(p->isHidden());
            QCOMPARE(p->palette().color(QPalette::Window), QColor(192, 192, 192));
        }
        QCOMPARE(b->basePanel()->geometry(), QRect(left, qRound(636 / 15.0), 189, 353));
        QVERIFY(!b->basePanel()->isHidden());
        // The comment box starts 60 twips below the panels: 636 + 5295 + 60 = 5991 twips, which
        // rounds to pixel 399.
        QCOMPARE(b->commentBox()->geometry(), QRect(left, qRound((636 + 5295 + 60) / 15.0), 189, 57));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(b->toolButton(i)->geometry().topLeft(), QPoint(24 * i, 0));
        // Nine buttons end at the panel column's right edge.
        QCOMPARE(b->toolBarArea()->geometry().topLeft(), QPoint(qRound((W - 240 - 9 * 360) / 15), 4));
        // The text contains CR LF pairs and ends in two blanks. The beginning and the end are
        // compared literally, so trimming or normalising the line ends would fail here.
        auto* label = b->basePanel()->findChild<QLabel*>(QStringLiteral("Instructionslabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), FormEditorWindow::welcomeText());
        QVERIFY(FormEditorWindow::welcomeText().startsWith(
            QStringLiteral("Welcome to Sorvane Lumetta.\r\n\r\nTo create a form")));
        QVERIFY(FormEditorWindow::welcomeText().endsWith(
            QStringLiteral("such as fonts, alignment, color, etc.  ")));
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
        QVERIFY(!b->state().changed());
    }

    // Without DEFAULT.fmt the first label fills the canvas less 120 twips each way.
    void fallbackFormatWithoutDefaultFile() {
        // The label is derived from the canvas and not from a paper size, so the expected width is
        // taken from the widget: its pixels times 15, less 120 twips (8 pixels). That leaves it
        // smaller than the canvas in both directions, hence no scroll bars.
        auto b = makeEditor();
        const core::SheetFormat& f = b->document().format();
        QCOMPARE(f.leftMargin, 720.f);
        QCOMPARE(f.topMargin, 720.f);
        QCOMPARE(f.labelWidth, float(b->canvas()->width() * 15 - 120));
        QCOMPARE(f.labelHeight, float(b->canvas()->height() * 15 - 120));
        QCOMPARE(f.rowCount, std::int16_t(1));
        QCOMPARE(f.columnCount, std::int16_t(1));
        QVERIFY(f.inchUnits);
        QVERIFY(!f.mmUnits);
        QVERIFY(b->scrollBars()->vertical()->isHidden());
        QVERIFY(b->scrollBars()->horizontal()->isHidden());
    }

    // A DEFAULT.fmt saved in millimetres switches the units, but the grid follows the locale.
    void defaultFormatInMillimetresOnAUsLocale() {
        // The U.S. locale is chosen on purpose against a file in millimetres, so that the two
        // sources disagree. The units come out as the file says, while the grid stays at a quarter
        // inch, 360 twips, with the second grid entry checked.
        auto b = makeEditor(QLocale::ImperialUSSystem, QStringLiteral(LUMETTA_FIXTURES "/editor/mm"));
        const core::SheetFormat& f = b->document().format();
        QVERIFY(f.mmUnits);
        QVERIFY(!f.inchUnits);
        QCOMPARE(f.leftMargin, 360.f);
        QCOMPARE(f.topMargin, 360.f);
        QCOMPARE(f.labelWidth, 11376.f);
        QCOMPARE(f.labelHeight, 16387.f);
        QCOMPARE(int(b->state().gridSize), 360);
        QVERIFY(b->action(QStringLiteral("mnusnapsize2"))->isChecked());
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
        QVERIFY(!b->state().changed());
        // The label is taller than the canvas: the scroll bar is there at once.
        QVERIFY(!b->scrollBars()->vertical()->isHidden());
        // The range is the full height of the label, not just the part that doesn't fit on the
        // canvas.
        QCOMPARE(b->scrollBars()->vertical()->maximum(), 16387);
    }

    // A DEFAULT.fmt of random bytes still gives a usable canvas with a finite label.
    void binaryDefaultFormatStillStarts() {
        auto b = makeEditor(QLocale::ImperialUSSystem, QStringLiteral(LUMETTA_FIXTURES "/editor/bad"));
        const core::SheetFormat& f = b->document().format();
        // A NaN or an infinity would spread into the canvas size and the scroll ranges, so
        // finiteness is checked before the image and the range.
        QVERIFY(std::isfinite(f.labelWidth) && std::isfinite(f.labelHeight));
        QVERIFY(!b->canvas()->gridImage().isNull());
        QVERIFY(b->scrollBars()->vertical()->maximum() <= 32767);
    }

    // Goes through the whole table in one window, so each format is applied on top of the one
    // before it and must leave nothing of that one behind in the caption, the scroll position or
    // the changed flag.
    void standardFormatsFromTheMenu() {
        auto b = makeEditor();
        const auto& table = formats::standardFormats();
        QCOMPARE(int(table.size()), 11);
        // Counts the requests to close the Format Control window. Each format has to send exactly
        // one, so the count is i + 1 after entry i, even though that window was never opened here.
        int closes = 0;
        connect(b.get(), &FormEditorWindow::formatControlCloseRequested, this, [&] { ++closes; });
        for (int i = 0; i < 11; ++i) {
            QAction* a = b->action(QStringLiteral("mnuStandard%1").arg(i));
            QVERIFY(a);
            QVERIFY(a->isEnabled());
            QCOMPARE(a->text(), table[std::size_t(i)].menuCaption);
            // Scrolled away before: the format brings the canvas back to its origin.
            b->scrollBars()->vertical()->setMaximum(5000);
            // The maximum is raised in the step before because a scroll bar clamps its value to
            // its range: with a smaller range the 1000 would be cut and the return to 0 would
            // prove less.
            b->scrollBars()->vertical()->setValue(1000);
            b->state().setChanged(false);
            a->trigger();
            // The expected format starts as a copy of the document's and has the standard format
            // applied to it once more. Equality therefore means that a second application changes
            // nothing. Fields that the function leaves alone are equal by construction, so the
            // label width is also compared with the table itself.
            core::SheetFormat expected = b->document().format();
            formats::applyStandardFormat(i, expected);
            QCOMPARE(b->document().format(), expected);
            QCOMPARE(b->document().format().labelWidth, table[std::size_t(i)].labelWidth);
            QCOMPARE(b->windowTitle(), table[std::size_t(i)].editorCaption);
            QCOMPARE(b->canvas()->pos(), QPoint(0, 0));
            QCOMPARE(b->scrollBars()->vertical()->value(), 0);
            // Choosing a standard format doesn't count as an edit, so leaving afterwards asks no
            // question.
            QVERIFY(!b->state().changed());
            QCOMPARE(closes, i + 1);
        }
        // The separator follows the seventh item.
        QMenu* menu = b->findChild<QMenu*>(QStringLiteral("mnuStandard"));
        QVERIFY(menu);
        const auto actions = menu->actions();
        // Eleven formats and one separator. With the separator at index 7, entries from
        // mnuStandard7 on sit one place further down in the menu than their number says.
        QCOMPARE(actions.size(), 12);
        QVERIFY(actions[7]->isSeparator());
    }

    // Choosing a standard format while the Format Control window is open closes it.
    void standardFormatClosesTheFormatControlWindow() {
        auto b = makeEditor();
        // The window is opened through its own menu item and checked to be open first; otherwise
        // the final check would also pass if it had never opened.
        b->action(QStringLiteral("mnuCustomize"))->trigger();
        formats::FormatCommands* commands = formats::FormatCommands::of(*b);
        QVERIFY(commands);
        QVERIFY(commands->isFormatControlOpen());
        b->action(QStringLiteral("mnuStandard3"))->trigger();
        QVERIFY(!commands->isFormatControlOpen());
        QCOMPARE(b->document().format().labelWidth, formats::standardFormats()[3].labelWidth);
    }

    // The recorder is attached before the action, since the grid is drawn while the format is
    // being applied. A card of 3.5 by 2 inches is 5040 by 2880 twips, and at a grid of 360 that
    // gives 5040 / 360 = 14 vertical and 2880 / 360 = 8 horizontal lines.
    void businessCardsFromTheMenuDrawTheCardGrid() {
        auto b = makeEditor();
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        b->action(QStringLiteral("mnuStandard0"))->trigger();
        QCOMPARE(r.vertical().size(), 14);
        QCOMPARE(r.horizontal().size(), 8);
        // The caption ends in 31 blanks that belong to it, so the comparison has to include them.
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (Business Cards 2'' x 3\u00bd'', 2 c, 5 r)") +
                                       QString(31, u' '));
    }

    void localeChoosesUnitsGridAndCheckMark_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("mm");
        // The rows give the locale, the grid in twips, the number of the checked entry and whether
        // millimetres are on: a quarter inch (360, entry 2) for U.S. units, half a centimetre
        // (288, entry 7) for metric ones.
        QTest::newRow("U.S.") << int(QLocale::ImperialUSSystem) << 360 << 2 << false;
        QTest::newRow("metric") << int(QLocale::MetricSystem) << 288 << 7 << true;
    }
    // Without a DEFAULT.fmt the locale decides the units as well as the grid. Exactly one of the
    // two unit flags is set, so inchUnits is compared with the opposite of mm.
    void localeChoosesUnitsGridAndCheckMark() {
        QFETCH(int, system);
        QFETCH(int, grid);
        QFETCH(int, checked);
        QFETCH(bool, mm);
        auto b = makeEditor(QLocale::MeasurementSystem(system));
        QCOMPARE(int(b->state().gridSize), grid);
        QCOMPARE(b->document().format().mmUnits, mm);
        QCOMPARE(b->document().format().inchUnits, !mm);
        for (int k = 1; k <= 14; ++k)
            QCOMPARE(b->action(QStringLiteral("mnusnapsize%1").arg(k))->isChecked(), k == checked);
    }

    // Checks the same grid twice, as recorded calls in twips and as pixels of the image. The lines
    // run from 360 to 5040 in steps of 360; one at 0 would make the vertical count 15.
    void redrawDrawsTheGridOfTheLabel() {
        auto b = makeEditor();
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        b->document().setFormat(labelFormat(5040, 2880));
        b->formatApplied();
        b->canvas()->setGridRecorder(nullptr);
        QCOMPARE(r.vertical().size(), 14);
        QCOMPARE(r.horizontal().size(), 8);
        QCOMPARE(r.texts.size(), 5);
        // The grid image shows the lines in dark green on white, in pixels.
        const QImage& img = b->canvas()->gridImage();
        QCOMPARE(img.size(), b->canvas()->size());
        QCOMPARE(img.pixelColor(24, 100), QColor(0, 128, 0)); // x = 360 twips
        // Pixel 30 lies between the lines at 24 and 48, so it has to keep the background. Both
        // samples are taken at y = 100, which is no multiple of 24 and so misses the horizontal
        // lines.
        QCOMPARE(img.pixelColor(30, 100), QColor(255, 255, 255));
        QCOMPARE(img.pixelColor(336, 100), QColor(0, 128, 0));     // the right edge, 5040 twips
        QCOMPARE(img.pixelColor(340, 100), QColor(255, 255, 255)); // nothing beyond the label
    }

    void roundStockShowsItsOutline_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("rectangle") << int(core::SheetFormat::LabelShape::Rectangle) << false;
        QTest::newRow("round") << int(core::SheetFormat::LabelShape::Round) << true;
        QTest::newRow("ellipse") << int(core::SheetFormat::LabelShape::Ellipse) << true;
    }
    // For the 2-inch label both radii are 2880 / 15 / 2 = 96 pixels, so the sampled point is 96 +
    // 67.9 across and 96 - 67.9 down, cut to (163, 28). The ellipse has a horizontal radius of 144
    // and is sampled at (245, 28).
    void roundStockShowsItsOutline() {
        QFETCH(int, shape);
        QFETCH(bool, outlined);
        auto b = makeEditor();
        // A 2-inch label (192 pixels at 15 twips a pixel), wider for the ellipse.
        core::SheetFormat f = labelFormat(shape == 2 ? 4320 : 2880, 2880);
        f.paperWidth = 12240;
        f.paperHeight = 15840;
        f.labelShape = core::SheetFormat::LabelShape(shape);
        b->document().setFormat(f);
        b->formatApplied();
        const QImage& img = b->canvas()->gridImage();
        // The outline is blue where the grid is green or white: look for it at 45 degrees from
        // the centre, and nowhere at the box's corner.
        const double rx = f.labelWidth / 15 / 2, ry = f.labelHeight / 15 / 2;
        const QPoint onOutline(int(rx + rx * std::cos(M_PI / 4)), int(ry - ry * std::sin(M_PI / 4)));
        // Searches the 5 by 5 pixels round a point, since rounding and a smoothed edge can shift
        // or dilute the line. The limits on red and green matter: white has a high blue value too,
        // and would otherwise count as outline.
        auto blueNear = [&img](QPoint c) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const QColor q = img.pixelColor(c + QPoint(dx, dy));
                    if (q.blue() > 120 && q.red() < 100 && q.green() < 100)
                        return true;
                }
            return false;
        };
        QCOMPARE(blueNear(onOutline), outlined);
        // Pixel (6, 6) is inside the label's box but outside the curve, and it is clear of the
        // grid lines. Blue there would mean that the box had been outlined instead of the shape.
        QVERIFY(!blueNear(QPoint(6, 6)));
    }

    void gridEntriesSetTheSize_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("size");
        // Inch entries are fractions of 1440 twips and centimetre entries fractions of 576, so
        // half an inch is 720 and an eighth of a centimetre 72. Entry 5 is a separator and has no
        // row.
        QTest::newRow("1/2 inch") << 1 << 720;
        QTest::newRow("1/4 inch") << 2 << 360;
        QTest::newRow("1/8 inch") << 3 << 180;
        QTest::newRow("1/16 inch") << 4 << 90;
        QTest::newRow("1 cm") << 6 << 576;
        QTest::newRow("1/2 cm") << 7 << 288;
        QTest::newRow("1/4 cm") << 8 << 144;
        QTest::newRow("1/8 cm") << 9 << 72;
        QTest::newRow("disabled") << 14 << 12;
    }
    void gridEntriesSetTheSize() {
        QFETCH(int, entry);
        QFETCH(int, size);
        auto b = makeEditor();
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        b->action(QStringLiteral("mnusnapsize%1").arg(entry))->trigger();
        QCOMPARE(int(b->state().gridSize), size);
        QVERIFY(!r.lines.isEmpty()); // redrawn
        // Walks through all the entries, not just the chosen one, to catch an old check mark that
        // stays behind. Calling isChecked() on the separators is harmless, as they are never
        // checked.
        for (int k = 1; k <= 14; ++k)
            QCOMPARE(b->action(QStringLiteral("mnusnapsize%1").arg(k))->isChecked(), k == entry);
        // The fixed sizes are taken at once; only the two Customize entries ask for a number.
        QCOMPARE(m_dialogs.calls.size(), 0);
    }

    void menuCaptionsAndSeparators() {
        auto b = makeEditor();
        // Entry k has the caption at k - 1. The empty strings hold the places of the separators at
        // 5, 10 and 13, so the numbering stays in step with the action names.
        const QStringList captions{"1/2 inch &L",
                                   "1/4 inch &M",
                                   "1/8 inch &S",
                                   "1/16 inch &VS",
                                   "",
                                   "&1 cm ",
                                   "1/&2 cm",
                                   "1/&4 cm",
                                   "1/&8 cm",
                                   "",
                                   "Customize (inches)",
                                   "Customize (cm)",
                                   "",
                                   "&Disabled"};
        for (int k = 1; k <= 14; ++k) {
            QAction* a = b->action(QStringLiteral("mnusnapsize%1").arg(k));
            QVERIFY(a);
            QCOMPARE(a->isSeparator(), k == 5 || k == 10 || k == 13);
            if (!a->isSeparator())
                QCOMPARE(a->text(), captions[k - 1]);
        }
        QCOMPARE(b->action(QStringLiteral("mnuRefresh"))->shortcut(), QKeySequence(Qt::Key_F9));
    }

    // Entry 14 stands apart from the inch and centimetre groups, so going from it to another entry
    // checks that the mark is exclusive across the separators.
    void disabledThenEighthInchLeavesOneCheckMark() {
        auto b = makeEditor();
        b->action(QStringLiteral("mnusnapsize14"))->trigger();
        b->action(QStringLiteral("mnusnapsize3"))->trigger();
        for (int k = 1; k <= 14; ++k)
            QCOMPARE(b->action(QStringLiteral("mnusnapsize%1").arg(k))->isChecked(), k == 3);
        QCOMPARE(int(b->state().gridSize), 180);
    }

    void customEntries_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("size");
        // The grid starts at 360; an answer that gives no size leaves it there.
        QTest::newRow("0.25 inch") << 11 << "0.25" << false << 360;
        // An answer is multiplied by 1440 for inches and by 576 for centimetres, so 1.25 cm
        // becomes 720 twips.
        QTest::newRow("1 inch") << 11 << "1" << false << 1440;
        QTest::newRow("1.25 cm") << 12 << "1.25" << false << 720;
        // A half goes to the even neighbour: 0.0078125 x 576 = 4.5 becomes 4, while 13.5 in the
        // next row becomes 14. Rounding halves up would give 5 in this row.
        QTest::newRow("half rounds down to even") << 12 << "0.0078125" << false << 4;
        QTest::newRow("half rounds up to even") << 12 << "0.0234375" << false << 14;
        QTest::newRow("blanks around") << 11 << " 0.5 " << false << 720;
        QTest::newRow("zero is taken") << 11 << "0" << false << 0;
        QTest::newRow("negative is taken") << 12 << "-1" << false << -576;
        // 56.8871527 x 576 is 32767 after rounding, the last value that fits into 16 signed bits.
        // In the next row 23 x 1440 = 33120 is too large, and the old grid stays.
        QTest::newRow("largest 16-bit") << 12 << "56.8871527" << false << 32767;
        QTest::newRow("beyond 16 bits") << 11 << "23" << false << 360;
        QTest::newRow("far beyond") << 11 << "1e300" << false << 360;
        QTest::newRow("not a number") << 11 << "abc" << false << 360;
        QTest::newRow("number then text") << 12 << "2cm" << false << 360;
        QTest::newRow("empty") << 11 << "" << false << 360;
        // Cancel and an empty answer have the same result but reach the editor differently, so
        // they have rows of their own.
        QTest::newRow("cancel") << 12 << "" << true << 360;
        QTest::newRow("infinity") << 11 << "inf" << false << 360;
        QTest::newRow("nan") << 11 << "nan" << false << 360;
        // In a German locale the decimal comma and the point both read as decimals; a group
        // separator never does.
        QTest::newRow("German comma") << 11 << "de_DE:0,125" << false << 180;
        QTest::newRow("German point") << 12 << "de_DE:1.25" << false << 720;
        QTest::newRow("German thousands") << 11 << "de_DE:1.000,5" << false << 360;
        QTest::newRow("English comma is no decimal") << 11 << "en_US:0,125" << false << 360;
    }
    // Runs one answer through the input dialog. The locale has to be set before the dialog's
    // answer is read, and the check mark and redraw are expected even when the answer is refused.
    void customEntries() {
        QFETCH(int, entry);
        QFETCH(QString, answer);
        QFETCH(bool, cancel);
        QFETCH(int, size);
        // QCOMPARE and QVERIFY leave the function on failure, so the default locale is put back by
        // a destructor. Otherwise one failed German row would change how the rows after it read
        // their numbers.
        struct LocaleBack {
            ~LocaleBack() { QLocale::setDefault(QLocale::c()); }
        } localeBack;
        // A row can put a locale name before its answer: "de_DE:0,125" sets German and leaves
        // "0,125" as the answer. Without a colon indexOf() gives -1, and the answer is used as it
        // is under the default locale.
        if (const qsizetype colon = answer.indexOf(u':'); colon > 0) {
            QLocale::setDefault(QLocale(answer.left(colon)));
            answer = answer.mid(colon + 1);
        }
        auto b = makeEditor();
        if (cancel)
            m_dialogs.inputAnswers << std::nullopt;
        else
            m_dialogs.inputAnswers << answer;
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        b->action(QStringLiteral("mnusnapsize%1").arg(entry))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("input")), 1);
        const DialogCall call = m_dialogs.last(QStringLiteral("input"));
        QCOMPARE(call.title, QStringLiteral("Grid Size"));
        QCOMPARE(call.text, entry == 11 ? QStringLiteral("Enter grid size in inches.")
                                        : QStringLiteral("Enter grid size in centimeters."));
        // Refused answers are expected to leave 360, the grid a U.S. window starts with, so a
        // wrongly accepted 0 would be noticed.
        QCOMPARE(int(b->state().gridSize), size);
        // The check mark is on the Customize entry whatever the answer, and the canvas is redrawn.
        for (int k = 1; k <= 14; ++k)
            QCOMPARE(b->action(QStringLiteral("mnusnapsize%1").arg(k))->isChecked(), k == entry);
        // Redrawn: a grid wider than the label draws no line at all.
        if (size < 72)
            QCOMPARE(r.lines.size(), 2);
        else if (size <= b->document().format().labelWidth)
            QVERIFY(!r.lines.isEmpty());
    }

    void legalShowsTheVerticalScrollBar() {
        // The label of 11520 by 19440 twips is 8 by 13.5 inches, too tall for the canvas at this
        // screen size; the test checks that before it relies on it.
        auto b = makeEditor();
        b->document().setFormat(labelFormat(11520, 19440));
        b->formatApplied();
        QScrollBar* v = b->scrollBars()->vertical();
        QVERIFY(b->canvas()->height() * 15 < 19440);
        QVERIFY(!v->isHidden());
        QCOMPARE(v->minimum(), 0);
        QCOMPARE(v->maximum(), 19440);
        // A single step is a tenth of the range, 19440 / 10 = 1944 twips.
        QCOMPARE(v->singleStep(), 1944);
        QCOMPARE(v->pageStep(), 1);
        QScrollBar* h = b->scrollBars()->horizontal();
        // Whether 11520 twips fit across depends on the width of the screen, so the expectation is
        // worked out from the canvas, and the range is checked only when the bar is there.
        QCOMPARE(h->isHidden(), b->canvas()->width() * 15 >= 11520);
        if (!h->isHidden()) {
            QCOMPARE(h->maximum(), 11520);
            QCOMPARE(h->singleStep(), 1152);
        }
        // A business card fits: both bars go away.
        b->document().setFormat(labelFormat(5040, 2880));
        b->formatApplied();
        QVERIFY(v->isHidden());
        QVERIFY(h->isHidden());
    }

    // Scrolling shifts the canvas up inside its parent and makes it taller by the amount scrolled,
    // so its lower part still fills the view. 3000 twips are 200 pixels, hence y = -200.
    void scrollingMovesAndGrowsTheCanvas() {
        auto b = makeEditor();
        b->document().setFormat(labelFormat(11520, 19440));
        b->formatApplied();
        auto* c = b->canvas();
        const double H = b->editorHeightTwips();
        b->scrollBars()->vertical()->setValue(3000);
        QCOMPARE(c->y(), -200);
        const int strip = b->findChild<QWidget*>(QStringLiteral("Sidetabs"))->sizeHint().height();
        QCOMPARE(c->height(), qRound((H - 1200 + 3000) / 15) - strip);
        // The grid image follows the grown canvas, from the part that slid out of the client to
        // its bottom edge.
        QCOMPARE(b->canvas()->gridOrigin().y(), 200);
        // The image covers only the part from the origin down to the bottom edge. Its origin plus
        // its height must equal the canvas height, or a strip without a grid would be left at the
        // bottom.
        QCOMPARE(b->canvas()->gridOrigin().y() + b->canvas()->gridImage().height(), c->height());
        // A new format brings the canvas back to its origin.
        b->document().setFormat(labelFormat(5040, 2880));
        b->formatApplied();
        QCOMPARE(c->pos(), QPoint(0, 0));
        QCOMPARE(b->scrollBars()->vertical()->value(), 0);
    }

    // Scroll ranges are 16-bit: a taller label scrolls as far as 32767 twips.
    void hugeLabelIsClampedToTheScrollRange() {
        auto b = makeEditor();
        b->document().setFormat(labelFormat(1e30f, 40000));
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        b->formatApplied();
        QCOMPARE(b->scrollBars()->vertical()->maximum(), 32767);
        QCOMPARE(b->scrollBars()->horizontal()->maximum(), 32767);
        // A tenth of the clamped range is 3276.7, which rounds to 3277.
        QCOMPARE(b->scrollBars()->horizontal()->singleStep(), 3277);
        // The grid has to stop at the edge of the canvas. A loop that ran to the label's width of
        // 1e30 twips in steps of 360 would practically never end.
        QVERIFY(r.vertical().size() <= b->canvas()->width() * 15 / 360 + 1);
        b->scrollBars()->vertical()->setValue(32767);
        QVERIFY(b->canvas()->height() > 0);
    }

    // A shortcut reaches its action only in the active window, so the test shows the window and
    // waits for it to become active before it sends the key.
    void refreshOnF9() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.get()));
        b->document().setFormat(labelFormat(11520, 19440));
        // Still hidden, because the document changed without formatApplied(). This makes the check
        // after F9 meaningful: the refresh alone brings the bar up to date.
        QVERIFY(b->scrollBars()->vertical()->isHidden());
        GridRecorder r;
        b->canvas()->setGridRecorder(&r);
        QTest::keyClick(b.get(), Qt::Key_F9);
        QVERIFY(!b->scrollBars()->vertical()->isHidden());
        QVERIFY(!r.lines.isEmpty());
    }

    // The columns after the answer are the number of questions expected and the number of quits.
    // The first row queues an answer as well, but it must stay unused.
    void exitAsksBeforeDiscarding_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("quits");
        QTest::newRow("no changes: no question") << false << int(core::MsgResult::Ok) << 0 << 1;
        QTest::newRow("changes, OK") << true << int(core::MsgResult::Ok) << 1 << 1;
        QTest::newRow("changes, Cancel") << true << int(core::MsgResult::Cancel) << 1 << 0;
    }
    void exitAsksBeforeDiscarding() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, quits);
        auto b = makeEditor();
        b->state().setChanged(changed);
        m_dialogs.messageAnswers << core::MsgResult(answer);
        b->action(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), questions);
        if (questions) {
            const DialogCall c = m_dialogs.last(QStringLiteral("message"));
            QCOMPARE(c.text, QStringLiteral("The changes have not been saved.  OK to discard?"));
            QCOMPARE(c.title, QStringLiteral("Exit"));
            QCOMPARE(c.buttons, core::MsgButtons::OkCancel);
            QCOMPARE(c.icon, core::MsgIcon::Question);
        }
        QCOMPARE(m_quits, quits);
        // Cancel leaves everything as it was.
        QCOMPARE(b->state().changed(), changed && quits == 0);
    }

    // Closing the window takes the same route as Exit. Cancel makes close() return false and keeps
    // the window visible, with the changes still pending, so the second close() asks again: two
    // messages, but one quit.
    void closingAsksToo() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        b->state().setChanged(true);
        m_dialogs.messageAnswers << core::MsgResult::Cancel;
        QVERIFY(!b->close());
        QVERIFY(b->isVisible());
        QCOMPARE(m_quits, 0);
        m_dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(b->close());
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 2);
        QCOMPARE(m_quits, 1);
    }

    // The selection, a handle, a marker and a panel are all set up before the window is shown, so
    // that activation is the step that has to clear them.
    void activationClearsTheSelection() {
        auto b = makeEditor();
        core::TextElement& t = b->document().createText(b->document().nextSlot());
        t.width = 1000;
        t.height = 500;
        b->selectObject({core::FamilyId::Textbox, 1});
        // The ratio is height by width, 500 / 1000. It goes back to 0 when nothing is selected.
        QCOMPARE(b->state().aspectRatio, 0.5);
        b->decorations().handles[0].visible = true;
        b->decorations().markers[1].visible = true;
        b->showPanel(editor::PanelId::Text);
        QVERIFY(b->basePanel()->isHidden());
        b->show();
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.get()));
        QVERIFY(!b->state().currentObject.has_value());
        QCOMPARE(b->state().aspectRatio, 0.0);
        QVERIFY(!b->decorations().handles[0].visible);
        QVERIFY(!b->decorations().markers[1].visible);
        QVERIFY(b->panelFrame(editor::PanelId::Text)->isHidden());
    }

    // The focus is checked before typing, and the characters are then sent to the widget directly.
    // Its text must stay empty, so keys typed while it has the focus leave no trace.
    void utilitySwallowsTypedCharacters() {
        auto b = makeEditor();
        b->show();
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.get()));
        b->focusUtility();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b->utility()));
        QTest::keyClicks(b->utility(), QStringLiteral("abc"));
        QCOMPARE(b->utility()->text(), QString());
    }

    void menuBarItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        // An empty sequence compares equal to the shortcut of an action without one, so these rows
        // also verify that no shortcut was assigned.
        const QKeySequence none;
        QTest::newRow("new") << "mnuNew"
                             << "&New/Clear" << QKeySequence("Ctrl+N") << true;
        QTest::newRow("open") << "mnuOpen"
                              << "&Open" << QKeySequence("Ctrl+O") << true;
        QTest::newRow("save") << "mnuSave"
                              << "&Save" << QKeySequence("Ctrl+S") << true;
        QTest::newRow("save as") << "mnuSaveAs"
                                 << "Save &As" << QKeySequence("Ctrl+A") << true;
        QTest::newRow("print") << "mnuPrint"
                               << "&Print" << QKeySequence("Ctrl+P")
                               << true; // opens the Print Control window
        QTest::newRow("exit") << "mnuExit"
                              << "E&xit" << none << true;
        // Nothing to undo or redo in a new form.
        QTest::newRow("undo") << "mnuUndo"
                              << "&Undo" << QKeySequence("Ctrl+Z") << false;
        QTest::newRow("redo") << "mnuRedo"
                              << "&Redo" << QKeySequence("Ctrl+Y") << false;
        QTest::newRow("cut") << "mnuCut"
                             << "Cu&t" << QKeySequence("Ctrl+X") << true;
        QTest::newRow("copy") << "mnuCopy"
                              << "&Copy" << QKeySequence("Ctrl+C") << true;
        QTest::newRow("paste") << "mnuPaste"
                               << "&Paste" << QKeySequence("Ctrl+V") << true;
        QTest::newRow("ascii") << "mnuAscii"
                               << "&ASCII Char" << none << true;
        QTest::newRow("private") << "mnuPrivate"
                                 << "&Private Formats" << none << true;
        QTest::newRow("customize") << "mnuCustomize"
                                   << "&Customize" << none << true;
        QTest::newRow("text") << "mnuText"
                              << "&Text Object" << QKeySequence("Ctrl+T") << true;
        QTest::newRow("rotated") << "mnuRotated"
                                 << "&Rotated Text" << QKeySequence("Ctrl+R") << true;
        QTest::newRow("graphics") << "mnuGraphics"
                                  << "&Graphics / Image" << QKeySequence("Ctrl+G") << true;
        QTest::newRow("line") << "mnuLine"
                              << "&Line" << QKeySequence("Ctrl+L") << true;
        QTest::newRow("square") << "mnuSquare"
                                << "S&quare or Rectangle" << QKeySequence("Ctrl+Q") << true;
        QTest::newRow("circle") << "mnuCircle"
                                << "C&ircle or Oval" << QKeySequence("Ctrl+I") << true;
        QTest::newRow("postnet") << "mnuPostnet"
                                 << "&PostNet Code" << none << true;
        QTest::newRow("barcode") << "mnuBarcode"
                                 << "&Bar Code" << none << true;
        QTest::newRow("remove") << "mnuRemove"
                                << "&Remove  Object" << none << false;
        QTest::newRow("refresh") << "mnuRefresh"
                                 << "&Refresh" << QKeySequence("F9") << true;
        QTest::newRow("locked") << "mnuLocked"
                                << "&Locked" << none << false;
        QTest::newRow("help") << "mnuHelp"
                              << "&Online Help" << none << true;
        QTest::newRow("support") << "mnuSupport"
                                 << "&Technical Support" << none << true;
        QTest::newRow("tech info") << "mnuTechInfo"
                                   << "Tech&Info" << none << true;
    }
    // Looks at a newly made window with no object selected, so the disabled rows describe the
    // state before any editing.
    void menuBarItems() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        auto b = makeEditor();
        QAction* a = b->action(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), shortcut);
        QCOMPARE(a->isEnabled(), enabled);
    }

    void customizeSetsTheCaption() {
        auto b = makeEditor();
        // Another caption is set first, so that the plain one afterwards can only come from the
        // Customize command.
        b->setCaption(QStringLiteral("Form Editor (Business Cards)"));
        int requests = 0;
        connect(b.get(), &FormEditorWindow::formatControlRequested, this, [&] { ++requests; });
        b->action(QStringLiteral("mnuCustomize"))->trigger();
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
        QCOMPARE(requests, 1);
    }

    void captionKeepsTrailingBlanksAndBrackets() {
        auto b = makeEditor();
        const QString caption = QStringLiteral("Form Editor (/tmp/a[*]b.frm)") + QString(31, u' ');
        b->setCaption(caption);
        // Qt treats [*] in a window title as the place for its modified mark, and a doubled [*][*]
        // as the literal text. windowTitle() returns the doubled form, so it is reduced before
        // comparing.
        QCOMPARE(b->windowTitle().replace(QLatin1String("[*][*]"), QLatin1String("[*]")), caption);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        // The native window gets the title after Qt has resolved the placeholders, so here the
        // caption must match without any replacement.
        QCOMPARE(b->windowHandle()->title(), caption);
    }

    // The canvas repaints the old and the new place of a changed element; its drawing shows it.
    void elementsAreDrawnInStackingOrder() {
        auto b = makeEditor();
        b->document().setFormat(labelFormat(5040, 2880));
        b->formatApplied();
        // In pixels the back shape covers 20 to 120 and the front one 60 to 160 in both
        // directions. Pixel 30 is therefore in the back shape alone and pixel 90 in both.
        core::ShapeElement& back = b->document().createShape(1);
        back.left = 300;
        back.top = 300;
        back.width = 1500;
        back.height = 1500;
        back.fillStyle = 0;
        back.fillColor = core::rgbColour(0, 0, 255);
        core::ShapeElement& front = b->document().createShape(2);
        front.left = 900;
        front.top = 900;
        front.width = 1500;
        front.height = 1500;
        front.fillStyle = 0;
        front.fillColor = core::rgbColour(255, 0, 0);
        // The fields were written through plain references, which tells the document nothing, so
        // the change is announced by hand before the picture is taken. The move further down goes
        // through update() and needs no such call.
        b->document().touchAll();
        QImage shot = b->canvas()->grab().toImage();
        QCOMPARE(shot.pixelColor(30, 30), QColor(0, 0, 255)); // the back shape alone
        QCOMPARE(shot.pixelColor(90, 90), QColor(255, 0, 0)); // overlap: the front one
        b->document().bringToFront({core::FamilyId::Shapebox, 1});
        b->document().touchAll();
        shot = b->canvas()->grab().toImage();
        QCOMPARE(shot.pixelColor(90, 90), QColor(0, 0, 255));
        // Moving an element repaints the place it left.
        b->document().update<core::ShapeElement>(1, [](core::ShapeElement& s) { s.left = 3000; });
        shot = b->canvas()->grab().toImage();
        QCOMPARE(shot.pixelColor(30, 30), QColor(255, 255, 255));
        // With left = 3000 the shape begins at pixel 200. Pixel 30 is white again because it also
        // lies between two grid lines.
        QCOMPARE(shot.pixelColor(210, 30), QColor(0, 0, 255));
    }

    // A changed element repaints its old and new places only, not the whole canvas.
    void changeRepaintsOnlyTheChangedArea() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        core::TextElement& t = b->document().createText(b->document().nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("Moved");
        t.left = 1500;
        t.top = 1500;
        t.width = 900;
        t.height = 300;
        b->document().touchAll();
        // Paints still waiting from showing the window and creating the element are worked off
        // here, before the filter is installed; they would otherwise be recorded as part of the
        // move.
        QCoreApplication::processEvents();

        // Adds up the regions of the paint events and returns false, so the canvas still handles
        // them. region() is used because a bounding rectangle would join the two places and cover
        // the gap between them.
        struct Recorder : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } rec;
        b->canvas()->installEventFilter(&rec);
        const core::ElementRef ref{core::FamilyId::Textbox, 1};
        // Has to be read before the update, since bounds() gives the current place only.
        const QRectF before = b->document().bounds(ref);
        b->document().update<core::TextElement>(1, [](core::TextElement& e) { e.left = 4500; });
        // Painting is posted to the event loop and not done inside update(), so the test waits for
        // it.
        QTRY_VERIFY(!rec.painted.isEmpty());
        // The margin of 24 pixels allows for what is drawn round an element. The box moves from
        // pixels 100-160 to 300-360, so even with margins the two places stay apart, 184 against
        // 276, and a repaint of everything between them would be caught.
        const QRect oldPlace = b->canvas()->view().pixelRect(before).adjusted(-24, -24, 24, 24);
        const QRect newPlace =
            b->canvas()->view().pixelRect(b->document().bounds(ref)).adjusted(-24, -24, 24, 24);
        QVERIFY(rec.painted.intersects(oldPlace));
        QVERIFY(rec.painted.intersects(newPlace));
        QVERIFY((rec.painted - QRegion(oldPlace) - QRegion(newPlace)).isEmpty());
        b->canvas()->removeEventFilter(&rec);
    }

    void handlesAreDrawnOverTheElements() {
        auto b = makeEditor();
        auto& d = b->decorations();
        // At 15 twips a pixel the first handle starts at pixel 100 and is 6.4 pixels wide, so
        // (103, 103) is well inside its border.
        d.handles[0].rect = QRectF(1500, 1500, 96, 96);
        d.handles[0].visible = true;
        d.handles[0].enabled = true;
        d.handles[1].rect = QRectF(3000, 1500, 96, 96);
        d.handles[1].visible = true;
        d.handles[1].enabled = false;
        // The decorations are plain data changed through a reference, so the window has to be told
        // before the new state can be relied on.
        b->decorationsChanged();
        const QImage shot = b->canvas()->grab().toImage();
        QCOMPARE(shot.pixelColor(103, 103), QColor(255, 0, 0));
        // A disabled handle keeps its black border but is filled white instead of red.
        QCOMPARE(shot.pixelColor(203, 103), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(200, 100), QColor(0, 0, 0)); // the handle's border
    }
};

// The tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(TestCanvasEditor)
#include "tst_canvaseditor.moc"
