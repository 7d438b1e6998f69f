// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatControl.h"

#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/QtDialogs.h"
#include "formats/FormatCommands.h"
#include "formats/FormatTemplate.h"
#include "help/HelpViewer.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfaceRecorder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace core;
using formats::FormatControl;

// Drives the Format Control window with simulated keys and clicks and checks what reaches the
// document, the template files and the editor's caption. A test calls open(), which builds an
// editor around a given SheetFormat and triggers the Customize action; it then changes fields,
// applies them and reads the result from m_editor->document().format(). File and message questions
// are answered from queues in m_dialogs, filled before the action that asks. Open() renews the
// editor and the dialogs, and cleanup() empties the shared folder after each test function and
// data row. Lengths are twips in the format, 1440 to the inch, and two-decimal inches or
// millimetres in the fields.
class TestFormatControl : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before m_editor, so it is destroyed after it: the editor holds a pointer to these
    // dialogs.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<editor::FormEditorWindow> m_editor;

    // An editor with the given format and its Format Control window open; dialogs: the
    // scripted ones unless given.
    FormatControl* open(const SheetFormat& f, core::Dialogs* dialogs = nullptr) {
        // Answers and recorded calls from an earlier open() are dropped, so the counts a test
        // checks start at zero.
        m_dialogs.reset();
        // The old editor goes before the new one is built, so two editors never exist side by side
        // in m_editor. A window pointer from an earlier open() must not be used after this.
        m_editor.reset();
        editor::FormEditorWindow::Options o;
        o.program.setLocation(m_dir.path(), QStringLiteral("lumetta"));
        o.dialogs = dialogs ? dialogs : &m_dialogs;
        // A fixed measurement system keeps the tests independent of the locale of the machine they
        // run on.
        o.measurement = QLocale::ImperialUSSystem;
        m_editor = std::make_unique<editor::FormEditorWindow>(o);
        m_editor->setQuitHandler([] {});
        // The format has to be in the document before the Customize action runs, because the
        // window fills its fields from the document as it opens.
        m_editor->document().setFormat(f);
        m_editor->action(QStringLiteral("mnuCustomize"))->trigger();
        // The window is fetched through the editor's FormatCommands; it can be null, which is why
        // the wait below tests it first and why some callers verify the result.
        FormatControl* w = formats::FormatCommands::of(*m_editor)->formatControl();
        if (w && QTest::qWaitForWindowExposed(w))
            QApplication::setActiveWindow(w);
        return w;
    }
    // The 400 and 453 twips are values that two decimals cannot hold: 400 / 1440 shows as 0.28,
    // which read back would be 403.2, and 453 / 1440 shows as 0.31, which would be 446.4. A
    // control that applied its own rounded texts would be caught by them.
    static SheetFormat inches() {
        SheetFormat f;
        f.leftMargin = 400;
        f.topMargin = 720;
        f.labelWidth = 2520;
        f.labelHeight = 720;
        f.rowCount = 20;
        f.columnCount = 4;
        f.columnGap = 453;
        f.rowGap = 0;
        return f;
    }
    // Margins, gaps and counts are those of inches(); only the units and the label's size differ.
    // The height is 289.05 mm or 11.38 in, so it is above 12 in one unit and below it in the
    // other, which the unit buttons look at when they decide whether to convert.
    static SheetFormat millimetres() {
        SheetFormat f = inches();
        f.inchUnits = false;
        f.mmUnits = true;
        f.labelWidth = 11376; // 200.66 mm
        f.labelHeight = 16387;
        return f;
    }
    // Takes the texts in field order: left margin, top margin, label width, label height, rows,
    // columns, column gap, row gap. The same indexes 0 to 7 are used with field() throughout.
    static QStringList texts(FormatControl* w) {
        QStringList t;
        for (int i = 0; i < FormatControl::kFieldCount; ++i)
            t << w->field(i)->text();
        return t;
    }
    // Sets the text from code, without key events, so the key filter of the fields does not see it
    // and texts such as "x" can be put in.
    static void setField(FormatControl* w, int i, const QString& text) { w->field(i)->setText(text); }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    // Qt Test runs this once before the first test, so the metrics are fixed before any window is
    // laid out and the sizes and bar positions compared below do not depend on the screen.
    void initTestCase() { ScreenMetrics::instance().setFixed(15, 15); }
    // Runs even when a check has failed and left its test early, so a German locale cannot leak
    // into the next test. The folder is emptied and made again under the same path; without that,
    // a file saved by one data row would bring up the overwrite question in another.
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        m_editor.reset();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void opensWithTheCurrentFormat() {
        FormatControl* w = open(inches());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Format Control"));
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Form Editor"));
        QVERIFY(w->inchesOption()->isChecked());
        // The texts are twips / 1440 rounded to two decimals: 400 gives 0.28, 720 gives 0.50, 2520
        // gives 1.75 and 453 gives 0.31. The two counts are shown without decimals.
        QCOMPARE(texts(w), (QStringList{"0.28", "0.50", "1.75", "0.50", "20", "4", "0.31", "0.00"}));
        QVERIFY(!w->cropMarksBox()->isChecked());
        // Activation hides the bar; the field that then takes the focus shows its own.
        QRect expected;
        // Which field has the focus is not assumed. If none has it, expected stays a null
        // rectangle, which is also what markerBar() gives while the bar is hidden.
        for (int i = 0; i < FormatControl::kFieldCount; ++i)
            if (w->field(i)->hasFocus())
                expected = FormatControl::markerBarFor(i);
        QCOMPARE(w->markerBar(), expected);
        // Only the width is pinned to 532; the height is compared with itself.
        QCOMPARE(w->size(), QSize(532, w->height()));
    }

    // Fields left as shown apply the format's exact values, not their two-decimal texts; a
    // field the user typed in applies what it says.
    void okAppliesExactValuesOfUneditedFields() {
        FormatControl* w = open(inches());
        QCOMPARE(w->field(6)->text(), QStringLiteral("0.31"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKbutton")), Qt::LeftButton);
        const SheetFormat& f = m_editor->document().format();
        // Had OK read the texts, the left margin would now be 403.2 instead of 400 and the column
        // gap 446.4 instead of 453.
        QCOMPARE(f, inches());
        QVERIFY(w->isVisible()); // stays open behind the editor
        // Pressing OK again changes nothing either: the error does not grow.
        w->ok();
        QCOMPARE(m_editor->document().format(), inches());

        QLineEdit* gap = w->field(6);
        QTest::mouseClick(gap, Qt::LeftButton);
        gap->selectAll();
        // The same text as before is typed on purpose. Typing alone makes the field count as
        // edited, so 0.31 now means 0.31 x 1440 = 446.4 and no longer the stored 453.
        QTest::keyClicks(gap, QStringLiteral("0.31"));
        w->field(0)->setText(QStringLiteral("0.2")); // set from code: also no longer the value shown
        w->ok();
        QCOMPARE(m_editor->document().format().columnGap, 446.4f); // 0.31 x 1440
        QCOMPARE(m_editor->document().format().leftMargin, 288.0f);
        // The width was neither typed in nor set, so it keeps its stored value while its
        // neighbours change.
        QCOMPARE(m_editor->document().format().labelWidth, 2520.0f);
    }

    // A metric stock typed in millimetres lands in twips at 1440 / 25.4 per millimetre, and shows
    // the same millimetres again; an untouched field survives a trip through the other unit.
    void millimetresAreExact_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("twips");
        // The expected value is worked out in double and narrowed once: 99.1 x 1440 / 25.4 is
        // about 5618.27 twips. QCOMPARE allows floats a relative difference of about 1 in 100000,
        // so the last bits need not match.
        QTest::newRow("99.1 mm") << "99.1" << float(99.1 * 1440 / 25.4);
        QTest::newRow("38.1 mm = 1.5 in") << "38.1" << 2160.0f;
        QTest::newRow("25.4 mm = 1 in") << "25.4" << 1440.0f;
        QTest::newRow("210 mm") << "210" << float(210 * 1440 / 25.4);
    }
    void millimetresAreExact() {
        QFETCH(QString, typed);
        QFETCH(float, twips);
        FormatControl* w = open(millimetres());
        w->field(2)->setText(typed);
        w->ok();
        QCOMPARE(m_editor->document().format().labelWidth, twips);
        // Refill() writes the texts anew from the format, so the next check sees the value after
        // its way through twips and not the text that was set. A typed 210 comes back as 210.00.
        w->refill();
        QCOMPARE(w->field(2)->text(), QString::number(typed.toDouble(), 'f', 2));
        // Inches and back without touching the fields: the width is still exactly the same.
        const float height = m_editor->document().format().labelHeight;
        // Going through the shown texts would lose the width: 99.1 mm is shown as 3.90 in, which
        // is 5616 twips and not 5618.27. The control must therefore keep the exact value beside
        // the text while the units change.
        w->inchesOption()->setChecked(true);
        w->millimetresOption()->setChecked(true);
        w->ok();
        QCOMPARE(m_editor->document().format().labelWidth, twips);
        QCOMPARE(m_editor->document().format().labelHeight, height);
    }

    void unitOptions_data() {
        QTest::addColumn<bool>("startInInches");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Both above 12: already millimetres, nothing to convert.
        QTest::newRow("Millimeters with 87.50 x 50.00")
            << true << QStringList{"25.00", "12.50", "87.50", "50.00", "3", "2", "2.50", ""}
            << QStringList{"25.00", "12.50", "87.50", "50.00", "3", "2", "2.50", ""};
        // Here the numbers are divided by 25.4: 25.00 gives 0.98, 87.50 gives 3.44 and 2.50 gives
        // 0.10. Rows and columns are counts and stay as they are, and an empty field stays empty.
        QTest::newRow("Inches with 87.50 x 50.00")
            << false << QStringList{"25.00", "12.50", "87.50", "50.00", "3", "2", "2.50", ""}
            << QStringList{"0.98", "0.49", "3.44", "1.97", "3", "2", "0.10", ""};
        // The way up multiplies by 25.4, so 3.50 gives 88.90 and 0.10 gives 2.54. A text that is
        // no number, the "x", is left alone, while a plain 0 is written again as 0.00.
        QTest::newRow("Millimeters with 3.50 x 2.00")
            << true << QStringList{"1.00", "x", "3.50", "2.00", "3", "2", "0.10", "0"}
            << QStringList{"25.40", "x", "88.90", "50.80", "3", "2", "2.54", "0.00"};
        // The label is too small for millimetres, so the texts are taken for inches already.
        // Nothing is rewritten: the last field keeps its 0 and does not become 0.00.
        QTest::newRow("Inches with 3.50 x 2.00")
            << false << QStringList{"1.00", "0.50", "3.50", "2.00", "3", "2", "0.10", "0"}
            << QStringList{"1.00", "0.50", "3.50", "2.00", "3", "2", "0.10", "0"};
    }
    void unitOptions() {
        QFETCH(bool, startInInches);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // The window starts in the unit opposite to the target, because clicking a radio button
        // that is already checked would not toggle it.
        FormatControl* w = open(startInInches ? inches() : millimetres());
        for (int i = 0; i < FormatControl::kFieldCount; ++i)
            setField(w, i, before[i]);
        QRadioButton* target = startInInches ? w->millimetresOption() : w->inchesOption();
        // The click goes to the left end, where the round indicator is; the middle of a wide radio
        // button can lie outside the area that takes clicks.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));
        QVERIFY(target->isChecked());
        QCOMPARE(texts(w), after);
    }

    // 99.1 x 38.1 mm typed in Format Control: the printed crop marks of a label lie 99.1 mm
    // apart across and 38.1 mm down, and the next column starts 99.1 mm + the gap later.
    void typedMillimetresPrintAsTyped() {
        FormatControl* w = open(millimetres());
        // The numbers fill an A4 sheet exactly: 2 x 4.65 + 2 x 99.1 + 2.5 = 210 mm across and 2 x
        // 15.15 + 7 x 38.1 = 297 mm down.
        const QStringList typed{"4.65", "15.15", "99.1", "38.1", "7", "2", "2.5", "0"};
        for (int i = 0; i < FormatControl::kFieldCount; ++i)
            setField(w, i, typed[i]);
        w->ok();
        print::PrintSurfaceRecorder surface;
        surface.paperW = 210 * 1440 / 25.4; // A4
        surface.paperH = 297 * 1440 / 25.4;
        print::PrintJobControls controls;
        controls.cropMarks = true;
        print::PrintJob job(m_editor->document(), m_dialogs);
        QCOMPARE(job.run(surface, controls), print::PrintJob::Outcome::Printed);
        const auto lines = surface.of(print::Primitive::Line, 1);
        // Two columns of seven rows are 14 labels with ten crop mark lines each, 140 lines. The
        // loops below rely on those groups of ten lying one after the other.
        QCOMPARE(lines.size(), 14 * 10);
        // The starting values are far outside the sheet, so the first line measured replaces them.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, secondX = 1e9;
        for (int k = 0; k < 10; ++k) { // label 1's ten lines
            const QRectF& r = lines[k].rect;
            minX = std::min({minX, r.left(), r.right()});
            maxX = std::max({maxX, r.left(), r.right()});
            if (r.left() == r.right()) // the centre ticks stick out: the label's edges are the corner arms'
                continue;
            minY = std::min({minY, r.top(), r.bottom()});
            maxY = std::max({maxY, r.top(), r.bottom()});
        }
        for (int k = 10; k < 20; ++k) // label 2 (second column)
            secondX = std::min({secondX, lines[k].rect.left(), lines[k].rect.right()});
        const double mm = 1440.0 / 25.4;
        QVERIFY2(std::abs((maxX - minX) / mm - 99.1) < 1e-3, qPrintable(QString::number((maxX - minX) / mm)));
        QVERIFY2(std::abs((maxY - minY) / mm - 38.1) < 1e-3, qPrintable(QString::number((maxY - minY) / mm)));
        // The second column starts one label width and one gap further on: 99.1 + 2.5 = 101.6 mm.
        QVERIFY(std::abs((secondX - minX) / mm - 101.6) < 1e-3);
    }

    void millimetresRoundTripThroughATemplate() {
        FormatControl* w = open(millimetres());
        QVERIFY(w->millimetresOption()->isChecked());
        const QStringList shown = texts(w);
        QCOMPARE(shown[2], QStringLiteral("200.66"));
        // The answers are used in order: Save As gets the name without an extension and must write
        // a4.fmt, and Open later gets the full name.
        m_dialogs.fileAnswers << path(QStringLiteral("a4")) << path(QStringLiteral("a4.fmt"));
        const QString title = m_editor->windowTitle();
        w->findChild<QAction*>(QStringLiteral("mnuFormatSaveAs"))->trigger();
        QVERIFY(QFile::exists(path(QStringLiteral("a4.fmt"))));
        // The template is a file of its own: the editor's caption still names the form.
        QCOMPARE(m_editor->windowTitle(), title);
        QVERIFY(!m_editor->windowTitle().contains(QStringLiteral("a4.fmt")));
        const DialogCall save = m_dialogs.last(QStringLiteral("save"));
        QCOMPARE(save.file.filter, QStringLiteral("Form Templates (*.fmt)|*.fmt"));

        w->findChild<QAction*>(QStringLiteral("mnuFormatNew"))->trigger();
        QCOMPARE(texts(w), QStringList(8, QString()));
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Form Editor "));
        // The unit is moved away from millimetres first, so the check after Open passes only if
        // the template itself brings the unit back. The fields are empty at this point, so there
        // is nothing to convert.
        w->inchesOption()->setChecked(true);
        w->findChild<QAction*>(QStringLiteral("mnuFormatOpen"))->trigger();
        QVERIFY(w->millimetresOption()->isChecked());
        QCOMPARE(texts(w), shown);
        // Opening a template puts its path in the caption, unlike saving one, which left the
        // caption alone above.
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Form Editor ") + path(QStringLiteral("a4.fmt")));
    }

    void missingDataStopsApplyAndSaving() {
        FormatControl* w = open(inches());
        const SheetFormat before = m_editor->document().format();
        // A valid change is made next to the blank field. If apply went field by field and stopped
        // at the gap, the width would already be 9.99 in the document.
        setField(w, 2, QStringLiteral("9.99"));
        // Blanks alone count as missing.
        setField(w, 7, QStringLiteral("  "));
        m_dialogs.fileAnswers << path(QStringLiteral("never.fmt"));
        w->findChild<QAction*>(QStringLiteral("mnuFormatSaveAs"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(m_dialogs.last(QStringLiteral("message")).text, QStringLiteral("Missing data"));
        // No file question was asked, so the fields are checked before the file dialog comes up
        // and the queued answer stays unused.
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 0);
        QVERIFY(!QFile::exists(path(QStringLiteral("never.fmt"))));
        QCOMPARE(m_editor->document().format(), before);
        // The focusWidget() of the window is the child that has or would get the focus, so this
        // holds even if the window is not the active one.
        QCOMPARE(w->focusWidget(), w->field(7));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKbutton")), Qt::LeftButton);
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 2);
        QCOMPARE(m_editor->document().format(), before);
    }

    void templateExtensionAndOverwrite_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The extension is added when the typed path has no point. As the last row shows, a point
        // in a folder's name counts too: my.dir/mine is written without .fmt.
        QTest::newRow("no point") << "mine"
                                  << "mine.fmt";
        QTest::newRow("any extension") << "mine.txt"
                                       << "mine.txt";
        QTest::newRow("point in the folder") << "my.dir/mine"
                                             << "my.dir/mine";
    }
    void templateExtensionAndOverwrite() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        FormatControl* w = open(inches());
        // The last row saves into this folder, which cleanup() has removed with everything else.
        QDir().mkpath(path(QStringLiteral("my.dir")));
        m_dialogs.fileAnswers << path(typed);
        w->fileSaveAs();
        QVERIFY(QFile::exists(path(written)));
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
        // Again: the file exists now; No keeps it as it is.
        QFile::resize(path(written), 3);
        m_dialogs.fileAnswers << path(typed);
        m_dialogs.messageAnswers << MsgResult::No;
        w->fileSaveAs();
        const DialogCall q = m_dialogs.last(QStringLiteral("message"));
        QCOMPARE(q.text, QStringLiteral("File already exists.  OK to overwrite?"));
        QCOMPARE(q.title, QStringLiteral("Save As"));
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.icon, MsgIcon::Question);
        QCOMPARE(QFileInfo(path(written)).size(), 3);
        m_dialogs.fileAnswers << path(typed);
        m_dialogs.messageAnswers << MsgResult::Yes;
        w->fileSaveAs();
        QVERIFY(QFileInfo(path(written)).size() > 3);
    }

    void privateFormatWithCropMarks() {
        open(inches());
        // The window is closed so that the private format is loaded with the editor alone.
        m_editor->findChild<formats::FormatCommands*>()->closeFormatControl();
        QFile f(path(QStringLiteral("p.fmt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The order of the lines is inches, millimetres, left and top margin, label width and
        // height, rows, columns, crop marks, column gap, row gap. The crop marks come before the
        // two gaps, so a reader that mixed them up would give 1 or 144 in the wrong place.
        f.write("False\r\nTrue\r\n360\r\n360\r\n11376\r\n16387\r\n1\r\n1\r\n1\r\n144\r\n72\r\n\r\n");
        f.close();
        m_dialogs.fileAnswers << path(QStringLiteral("p.fmt"));
        m_editor->action(QStringLiteral("mnuPrivate"))->trigger();
        const SheetFormat& s = m_editor->document().format();
        QCOMPARE(s.cropMarks, std::int16_t(1));
        QVERIFY(s.mmUnits && !s.inchUnits);
        QCOMPARE(s.labelWidth, 11376.0f);
        QCOMPARE(s.columnGap, 144.0f);
        QCOMPARE(s.rowGap, 72.0f);
        QCOMPARE(m_editor->windowTitle(),
                 QStringLiteral("Form Editor (") + path(QStringLiteral("p.fmt")) + u')' + QString(31, u' '));
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.filter,
                 QStringLiteral("Form Templates (*.fmt)|*.fmt"));
        // Cancel: nothing changes.
        const SheetFormat before = s;
        // An empty optional stands for a cancelled file dialog.
        m_dialogs.fileAnswers << std::nullopt;
        m_editor->action(QStringLiteral("mnuPrivate"))->trigger();
        QCOMPARE(m_editor->document().format(), before);
    }

    void markerBarFollowsTheFocusedField_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QRect>("bar");
        // Horizontal lengths get a bar 48 high, vertical ones a bar 48 wide. The gap bars begin
        // where the size bars end: 540 + 675 = 1215 for the column gap and 600 + 360 = 960 for the
        // row gap. Rows and columns are no lengths and have no bar.
        QTest::newRow("left margin") << 0 << QRect(240, 780, 315, 48);
        QTest::newRow("top margin") << 1 << QRect(810, 294, 48, 315);
        QTest::newRow("width") << 2 << QRect(540, 744, 675, 48);
        QTest::newRow("height") << 3 << QRect(840, 600, 48, 360);
        QTest::newRow("rows") << 4 << QRect();
        QTest::newRow("columns") << 5 << QRect();
        QTest::newRow("column gap") << 6 << QRect(1215, 780, 60, 48);
        QTest::newRow("row gap") << 7 << QRect(840, 960, 48, 75);
    }
    void markerBarFollowsTheFocusedField() {
        QFETCH(int, field);
        QFETCH(QRect, bar);
        FormatControl* w = open(inches());
        QTest::mouseClick(w->field(field), Qt::LeftButton);
        QVERIFY(w->field(field)->hasFocus());
        QCOMPARE(w->markerBar(), bar);
        QCOMPARE(w->field(field)->palette().color(QPalette::Base), QColor(Qt::white));
        // The text is selected some time after the focus arrives, so the check is repeated until
        // it holds.
        QTRY_COMPARE(w->field(field)->selectedText(), w->field(field)->text());
        // Moving the focus to something that is no field takes away both signs of it: the bar is
        // hidden and the background goes from white to grey.
        w->cropMarksBox()->setFocus();
        QVERIFY(w->markerBar().isNull());
        QCOMPARE(w->field(field)->palette().color(QPalette::Base), QColor(192, 192, 192));
    }

    void fieldKeys() {
        FormatControl* w = open(inches());
        QLineEdit* f = w->field(0);
        f->setFocus();
        f->clear();
        // Of these keys the digits and the point get through: 1, 2, the point and 5 give 12.5.
        // Letters, the minus sign, the blank and, in this locale, the comma are dropped.
        QTest::keyClicks(f, QStringLiteral("1a2,-.5 e"));
        QCOMPARE(f->text(), QStringLiteral("12.5"));
        // A letter typed with Alt that no access key takes is dropped as well.
        QTest::keyClick(f, Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(f, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(f->text(), QStringLiteral("12.5"));
        // A button's access key still works from inside a field: Alt+L is Clear.
        QApplication::setActiveWindow(f->window());
        QTest::keyClick(f, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(f->text(), QString());
        QTest::keyClicks(f, QStringLiteral("12.5"));
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(f->text(), QStringLiteral("12."));
        // Return goes on to the next field and leaves the text, even the unfinished "12.", as it
        // is.
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY(w->field(1)->hasFocus());
        QCOMPARE(f->text(), QStringLiteral("12."));
        QCOMPARE(w->field(4)->maxLength(), 2);
    }

    // In a German locale the fields show a decimal comma, as the program's other number fields
    // do, and take a typed comma or point; what is applied and written to a template is the same
    // as in English, its numbers with a point.
    void germanFieldsTakeTheDecimalComma() {
        // Set before open(), so the window is built and filled under the German locale.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        FormatControl* w = open(inches());
        QVERIFY(w);
        QCOMPARE(texts(w), (QStringList{"0,28", "0,50", "1,75", "0,50", "20", "4", "0,31", "0,00"}));
        QLineEdit* gap = w->field(6);
        QTest::mouseClick(gap, Qt::LeftButton);
        gap->selectAll();
        // The semicolon is dropped like a letter, which leaves 0,31.
        QTest::keyClicks(gap, QStringLiteral("0,3;1"));
        QCOMPARE(gap->text(), QStringLiteral("0,31"));
        QLineEdit* left = w->field(0);
        QTest::mouseClick(left, Qt::LeftButton);
        left->selectAll();
        QTest::keyClicks(left, QStringLiteral("0.2"));
        w->ok();
        QCOMPARE(m_editor->document().format().columnGap, 446.4f); // 0,31 x 1440
        QCOMPARE(m_editor->document().format().leftMargin, 288.0f);
        QCOMPARE(m_editor->document().format().labelWidth, 2520.0f);

        // The other unit converts the comma's numbers: 1,75 in is 44,45 mm.
        QTest::mouseClick(w->millimetresOption(), Qt::LeftButton, {},
                          QPoint(5, w->millimetresOption()->height() / 2));
        QCOMPARE(w->field(2)->text(), QStringLiteral("44,45"));
        // The way back converts because 1,75 x 0,50 in has become 44,45 x 12,70 mm, both above 12.
        QTest::mouseClick(w->inchesOption(), Qt::LeftButton, {}, QPoint(5, w->inchesOption()->height() / 2));
        QCOMPARE(w->field(2)->text(), QStringLiteral("1,75"));

        m_dialogs.fileAnswers << path(QStringLiteral("de.fmt"));
        w->findChild<QAction*>(QStringLiteral("mnuFormatSaveAs"))->trigger();
        QFile file(path(QStringLiteral("de.fmt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line, hence the
        // \r in the expected bytes.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() >= 11);
        QCOMPARE(lines[2], QByteArray("288\r"));  // the left margin, 0.2 x 1440
        QCOMPARE(lines[4], QByteArray("2520\r")); // the label's width, as it was
        QVERIFY2(lines[9].startsWith("446.") && !lines[9].contains(','), lines[9].constData());

        // Opened again, the template shows in the fields with commas.
        w->findChild<QAction*>(QStringLiteral("mnuFormatNew"))->trigger();
        m_dialogs.fileAnswers << path(QStringLiteral("de.fmt"));
        w->findChild<QAction*>(QStringLiteral("mnuFormatOpen"))->trigger();
        QCOMPARE(texts(w), (QStringList{"0,20", "0,50", "1,75", "0,50", "20", "4", "0,31", "0,00"}));
        QLocale::setDefault(QLocale::c());
    }

    // Ctrl+A in a field selects its text, as in every text field, and what is typed replaces
    // it; Ctrl+Shift+S is the File menu's Save As there; Ctrl+C and Ctrl+V stay with the field.
    void ctrlASelectsAllInAField() {
        FormatControl* w = open(inches());
        QLineEdit* f = w->field(2);
        QTest::mouseClick(f, Qt::LeftButton);
        QVERIFY(f->hasFocus());
        f->setText(QStringLiteral("1.25"));
        // The cursor stands inside the text with nothing selected, so the full selection
        // afterwards is the work of Ctrl+A.
        f->setCursorPosition(2);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 0);
        QCOMPARE(f->selectedText(), QStringLiteral("1.25"));
        QTest::keyClicks(f, QStringLiteral("2.5"));
        QCOMPARE(f->text(), QStringLiteral("2.5"));
        // Cancelling is enough here: the test asks only whether the shortcut reaches the Save As
        // dialog, and nothing is written.
        m_dialogs.fileAnswers << std::nullopt;
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).text, QStringLiteral("Save As"));
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).file.filter,
                 QString::fromLatin1(FormatControl::kTemplateFilter));

        f->setText(QStringLiteral("1.75"));
        f->setSelection(0, 2);
        QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1."));
        f->setCursorPosition(4);
        // The copied "1." goes in behind the fourth character, so 1.75 becomes 1.751.
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("1.751."));
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 1);
    }

    void cropMarksRestoreClearAndActivation() {
        FormatControl* w = open(inches());
        QTest::mouseClick(w->cropMarksBox(), Qt::LeftButton, {}, QPoint(5, w->cropMarksBox()->height() / 2));
        // Crop marks reach the document with the click, without OK; that is why Restore further
        // down keeps the box checked.
        QCOMPARE(m_editor->document().format().cropMarks, std::int16_t(1)); // at once
        setField(w, 2, QStringLiteral("9.00"));
        w->millimetresOption()->setChecked(true);
        // Restore goes back to the document's format and takes the unit with it: the typed 9.00
        // and the switch to millimetres are both undone.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Restorebutton")), Qt::LeftButton);
        QCOMPARE(w->field(2)->text(), QStringLiteral("1.75"));
        QVERIFY(w->inchesOption()->isChecked());
        QVERIFY(w->cropMarksBox()->isChecked());
        // Clear empties the eight texts and leaves the unit and the crop marks alone.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Clearbutton")), Qt::LeftButton);
        QCOMPARE(texts(w), QStringList(8, QString()));
        QVERIFY(w->inchesOption()->isChecked());
        QVERIFY(w->cropMarksBox()->isChecked());

        // Switching to the editor and back refills what was typed and not applied.
        setField(w, 3, QStringLiteral("7.77"));
        m_editor->show();
        // Both windows belong to the program, and leaving for the editor is what makes the return
        // a refill. The 7.77 was never applied, so the format's 720 twips show again as 0.50.
        QApplication::setActiveWindow(m_editor.get());
        m_editor->utility()->setFocus();
        QApplication::setActiveWindow(w);
        w->field(0)->setFocus();
        QTRY_COMPARE(w->field(3)->text(), QStringLiteral("0.50"));
    }

    // The real "Missing data" box: when it closes, the window is activated again by the window
    // system, and what the user typed stays, the focus on the empty field.
    void missingDataKeepsWhatWasTyped() {
        editor::QtDialogs real(nullptr, QStringLiteral("Lumetta"));
        FormatControl* w = open(inches(), &real);
        const SheetFormat before = m_editor->document().format();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Clearbutton")), Qt::LeftButton);
        w->field(0)->setFocus();
        QTest::keyClicks(w->field(0), QStringLiteral("1.00"));
        w->field(1)->setFocus();
        QTest::keyClicks(w->field(1), QStringLiteral("2.00"));
        QString shown;
        // The message box runs its own event loop inside the click on OK, so the test cannot go on
        // until the box closes. The timer has to be started beforehand; it looks every 10 ms for
        // the box, notes its text and presses its button.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, &shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer->start(10);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OKbutton")), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("Missing data"));
        QApplication::setActiveWindow(w);
        // A refill that came late would need a turn of the event loop to show, so the test waits a
        // little before it compares the texts.
        QTest::qWait(50);
        QCOMPARE(texts(w), (QStringList{"1.00", "2.00", "", "", "", "", "", ""}));
        QCOMPARE(w->focusWidget(), w->field(2));
        QCOMPARE(m_editor->document().format(), before);
    }

    // Inside the main frame: the window's own File menu hands the focus back through the
    // sub-window frame; Save As from the menu saves the fields, not the current format.
    void ownMenuKeepsTheFields() {
        FormatControl* w = open(inches());
        QMdiArea area;
        area.resize(900, 700);
        // A second sub-window gives the focus somewhere to go later, when the test leaves the
        // Format Control window and returns to it.
        auto* other = new QLineEdit;
        area.addSubWindow(other)->show();
        QMdiSubWindow* frame = area.addSubWindow(w);
        frame->show();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QApplication::setActiveWindow(&area);
        area.setActiveSubWindow(frame);
        w->field(0)->setFocus();
        QTRY_VERIFY(w->field(0)->hasFocus());
        w->field(0)->selectAll();
        QTest::keyClicks(w->field(0), QStringLiteral("9.99"));
        QCOMPARE(w->field(0)->text(), QStringLiteral("9.99"));

        auto* bar = w->findChild<QMenuBar*>();
        QMenu* file = bar->actions().first()->menu();
        // The menu is opened and used with real clicks, because triggering the action directly
        // would not move the focus away from the field and back.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        QAction* saveAs = w->findChild<QAction*>(QStringLiteral("mnuFormatSaveAs"));
        m_dialogs.fileAnswers << path(QStringLiteral("typed.fmt"));
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(saveAs).center());
        QTRY_COMPARE(m_dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(w->field(0)->text(), QStringLiteral("9.99"));
        SheetFormat saved;
        QVERIFY(formats::readFormatTemplate(path(QStringLiteral("typed.fmt")), saved));
        // The file holds 9.99 x 1440 = 14385.6 twips; the format's own left margin was 400.
        QCOMPARE(saved.leftMargin, float(9.99 * 1440));

        // Save As applied the fields. Coming from another window of the program still refills
        // them from the format.
        QCOMPARE(m_editor->document().format().leftMargin, float(9.99 * 1440));
        w->field(0)->setText(QStringLiteral("8.88"));
        QApplication::setActiveWindow(&area);
        // Sub-windows are listed in the order they were added, so the first is the one with the
        // plain line edit.
        area.setActiveSubWindow(area.subWindowList().first());
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        area.setActiveSubWindow(frame);
        w->field(1)->setFocus();
        QTRY_COMPARE(w->field(0)->text(), QStringLiteral("9.99"));
        // The area would delete the window together with its frame at the end of the test. It is
        // taken out and handed back to the editor, with its flags passed on because setParent()
        // would otherwise turn it into an embedded child.
        frame->setWidget(nullptr);
        w->setParent(m_editor.get(), w->windowFlags());
    }

    void onlineHelpOpensTheWindowsTopic() {
        // The help file is expected beside the test program and has to be named before Help is
        // triggered.
        help::HelpViewer::setHelpFile(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/lumetta.hlp"));
        FormatControl* w = open(inches());
        w->field(2)->setFocus();
        w->findChild<QAction*>(QStringLiteral("mnuFormatHelp"))->trigger();
        help::HelpViewer* viewer = help::HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY2(viewer->currentTopic().startsWith(QStringLiteral("Formats")),
                 qPrintable(viewer->currentTopic()));
        // The viewer is reached through a static instance() and not through m_editor, so cleanup()
        // does not name it and the test closes it here.
        viewer->close();
    }

    void closingWithoutApplying() {
        FormatControl* w = open(inches());
        const SheetFormat before = m_editor->document().format();
        setField(w, 2, QStringLiteral("5.00"));
        // Close throws away what was typed and not applied: the width stays 2520 although the
        // field says 5.00.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Closebutton")), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(m_editor->document().format(), before);
        // A standard format closes the window too.
        m_editor->action(QStringLiteral("mnuCustomize"))->trigger();
        QVERIFY(formats::FormatCommands::of(*m_editor)->isFormatControlOpen());
        m_editor->applyStandardFormat(0);
        QVERIFY(!formats::FormatCommands::of(*m_editor)->isFormatControlOpen());
    }
};

// Makes a full QApplication, which widgets, focus and the clipboard need.
QTEST_MAIN(TestFormatControl)
#include "tst_formatcontrol.moc"
