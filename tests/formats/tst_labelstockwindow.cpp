// SPDX-License-Identifier: GPL-3.0-or-later
// The Label Stock window offscreen, through its real widgets: the catalogue found through the
// XDG data folders, search as one types, the drawing and caption of the chosen stock, Apply as a
// standard format, refused stocks, an empty catalogue that says where it looked, and Import.

#include "formats/LabelStockWindow.h"

#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "formats/FormatCommands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using formats::LabelStockWindow;

namespace {
// The path stops at the data folder itself, because the window adds libglabels-3.0/templates on
// its own; kTemplates spells out the whole path, as Import needs a single file.
const QString kFixtureData = QStringLiteral(LUMETTA_FIXTURES "/stocks/catalogue");
const QString kTemplates = kFixtureData + QStringLiteral("/libglabels-3.0/templates/fixture-templates.xml");
} // namespace

class TestLabelStockWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_program;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<editor::FormEditorWindow> m_editor;

    LabelStockWindow* open() {
        m_dialogs.reset();
        m_editor.reset();
        editor::FormEditorWindow::Options o;
        o.program.setLocation(m_program.path(), QStringLiteral("lumetta"));
        o.dialogs = &m_dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        m_editor = std::make_unique<editor::FormEditorWindow>(o);
        m_editor->setQuitHandler([] {});
        QAction* a = m_editor->action(QStringLiteral("mnuStock"));
        if (!a || !a->isEnabled())
            return nullptr;
        a->trigger();
        auto* w = LabelStockWindow::of(*m_editor);
        if (w)
            QTest::qWaitForWindowExposed(w);
        return w;
    }
    // The chosen stock's name, or a text that says none is chosen: a comparison then fails with
    // the reason instead of the test program crashing.
    template <class W> static QString nameOf(const W* owner) {
        if (!owner)
            return QStringLiteral("(no window)");
        const auto* stock = [&] {
            if constexpr (std::is_same_v<W, LabelStockWindow>)
                return owner->current();
            else
                return owner->stock();
        }();
        return stock ? stock->name() : QStringLiteral("(no stock chosen)");
    }

    static QStringList shownNames(LabelStockWindow* w) {
        QStringList out;
        for (int i : w->shown())
            out << w->catalogue().stocks()[std::size_t(i)].name();
        return out;
    }

private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        qputenv("XDG_DATA_DIRS", kFixtureData.toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    }
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        m_editor.reset();
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        qputenv("XDG_DATA_DIRS", kFixtureData.toLocal8Bit());
    }

    void menuItemOpensTheWindow() {
        QAction* a = nullptr;
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        a = m_editor->action(QStringLiteral("mnuStock"));
        QCOMPARE(a->text(), QStringLiteral("&Label Stock…"));
        QCOMPARE(a->parent()->objectName(), QStringLiteral("mnuFormats"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Label Stock"));
        QCOMPARE(int(w->shown().size()), 10);
        QVERIFY(w->notesText().contains(QStringLiteral("Bad NEG: impossible label size")));
        QVERIFY(w->searchBox()->hasFocus());
    }

    void searchAsOneTypes() {
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        QTest::keyClicks(w->searchBox(), QStringLiteral("ron"));
        QCOMPARE(shownNames(w), (QStringList{"Rondo 40", "Rondo OV2"}));
        QCOMPARE(w->list()->model()->rowCount(), 2);
        QCOMPARE(nameOf(w), QStringLiteral("Rondo 40"));
        // Down in the search box moves through the list.
        QTest::keyClick(w->searchBox(), Qt::Key_Down);
        QCOMPARE(nameOf(w), QStringLiteral("Rondo OV2"));
        QCOMPARE(nameOf(w->drawing()), QStringLiteral("Rondo OV2"));
        QVERIFY(w->captionText().contains(QStringLiteral("oval, 3 x 2 in")));
        QVERIFY(w->captionText().contains(QStringLiteral("US Letter")));
        // The chosen stock stays chosen while it still matches.
        QTest::keyClicks(w->searchBox(), QStringLiteral("do o"));
        QCOMPARE(nameOf(w), QStringLiteral("Rondo OV2"));
        QTest::keyClicks(w->searchBox(), QStringLiteral("zz"));
        QVERIFY(w->shown().empty());
        QVERIFY(!w->current());
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("Applybutton"))->isEnabled());
    }

    // The shape box narrows the list to one shape; the caption says what the label is, and the
    // drawing shows a CD's labels as rings (the paper shows through the hole).
    void filterAndDrawByShape_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("caption");
        QTest::newRow("CD/DVD") << "CD/DVD" << QStringList{"Testa BC1", "Testa CD1"}
                                << "CD/DVD 80 mm, hole 22 mm";
        QTest::newRow("round") << "Round" << QStringList{"Rondo 40"} << "round, 1.5 in";
        QTest::newRow("oval") << "Oval" << QStringList{"Rondo OV2"} << "oval, 3 x 2 in";
    }
    void filterAndDrawByShape() {
        QFETCH(QString, shape);
        QFETCH(QStringList, names);
        QFETCH(QString, caption);
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        w->shapeBox()->setCurrentIndex(w->shapeBox()->findText(shape));
        QCOMPARE(shownNames(w), names);
        QVERIFY2(w->captionText().contains(caption), qPrintable(w->captionText()));
        // Typing still narrows within the shape; "All shapes" shows every stock again.
        QTest::keyClicks(w->searchBox(), QStringLiteral("testa"));
        QCOMPARE(int(w->shown().size()), int(names.filter(QStringLiteral("Testa")).size()));
        w->searchBox()->clear();
        w->shapeBox()->setCurrentIndex(0);
        QCOMPARE(int(w->shown().size()), 10);
    }

    void drawingShowsTheHoleOfACd() {
        LabelStockWindow* w = open();
        QTest::keyClicks(w->searchBox(), QStringLiteral("testa cd1"));
        QVERIFY2(w, "the Label Stock window did not open");
        QCOMPARE(nameOf(w), QStringLiteral("Testa CD1"));
        auto* drawing = const_cast<formats::SheetDrawing*>(w->drawing());
        drawing->resize(210, 297);
        const QImage image = drawing->grab().toImage();
        // The A4 sheet fills the drawing's height: 1 mm to a pixel, less its margins; the first
        // label's centre (105, 80.5) mm is in the hole (paper white), 40 mm above it the ring.
        const double k = std::min((210 - 2.0 * 8) / 210, (297 - 2.0 * 8) / 297);
        const QPointF origin((210 - 210 * k) / 2, (297 - 297 * k) / 2);
        const QPoint hole = (origin + QPointF(105, 80.5) * k).toPoint();
        const QPoint ring = (origin + QPointF(105, 80.5 - 40) * k).toPoint();
        QCOMPARE(image.pixelColor(hole), QColor(Qt::white));
        QCOMPARE(image.pixelColor(ring), QColor(210, 225, 250));
    }

    void applyIsLikeAStandardFormat() {
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        m_editor->document().setFormat([] {
            core::SheetFormat f;
            f.cropMarks = 1;
            return f;
        }());
        m_editor->action(QStringLiteral("mnuCustomize"))->trigger();
        QVERIFY(formats::FormatCommands::of(*m_editor)->isFormatControlOpen());
        QTest::keyClicks(w->searchBox(), QStringLiteral("E7163"));
        QCOMPARE(nameOf(w), QStringLiteral("Testa E7163"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Applybutton")), Qt::LeftButton);
        const core::SheetFormat& f = m_editor->document().format();
        constexpr double mm = 1440.0 / 25.4;
        QCOMPARE(f.labelWidth, float(99.1 * mm));
        QCOMPARE(f.labelHeight, float(38.1 * mm));
        QCOMPARE(f.leftMargin, float(4.65 * mm));
        QCOMPARE(f.topMargin, float(15.15 * mm));
        QCOMPARE(f.columnGap, float(101.6 * mm - 99.1 * mm));
        QCOMPARE(int(f.columnCount), 2);
        QCOMPARE(int(f.rowCount), 7);
        QVERIFY(f.mmUnits && !f.inchUnits);
        QCOMPARE(f.cropMarks, std::int16_t(1)); // untouched, as by a standard format
        QCOMPARE(f.paperName, QStringLiteral("A4"));
        QCOMPARE(m_editor->windowTitle(),
                 QStringLiteral("Form Editor (Testa E7163 Address Labels 99.1 x 38.1 mm, 2 c, 7 r)"));
        QVERIFY(!formats::FormatCommands::of(*m_editor)->isFormatControlOpen());
        QVERIFY(!m_editor->state().changed());
    }

    // In a German locale the sizes in the list, the caption and the editor's caption have a
    // decimal comma; the command line's listing keeps the point.
    void sizesInTheUsersLocale() {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        QTest::keyClicks(w->searchBox(), QStringLiteral("R7163"));
        QCOMPARE(nameOf(w), QStringLiteral("Testa R7163"));
        const QAbstractItemModel* list = w->list()->model();
        QCOMPARE(list->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Label"));
        QCOMPARE(list->index(0, 3).data().toString(), QStringLiteral("99,1 x 38,1 mm"));
        QVERIFY2(w->captionText().contains(QStringLiteral("rounded rectangle, 99,1 x 38,1 mm")),
                 qPrintable(w->captionText()));
        QVERIFY(w->current()->listingLine().contains(QStringLiteral("\t99.1 x 38.1 mm\t")));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Applybutton")), Qt::LeftButton);
        QVERIFY2(m_editor->windowTitle().contains(QStringLiteral(" 99,1 x 38,1 mm, 2 c, 7 r)")),
                 qPrintable(m_editor->windowTitle()));
        QLocale::setDefault(QLocale::c());
    }

    // The caption that names a stock goes when the stock is undone and comes back with redo;
    // a caption set since (a Save names the file) is kept through both.
    void undoneStockTakesItsCaption() {
        LabelStockWindow* w = open();
        const QString before = m_editor->windowTitle();
        QTest::keyClicks(w->searchBox(), QStringLiteral("E7163"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Applybutton")), Qt::LeftButton);
        const QString stock =
            QStringLiteral("Form Editor (Testa E7163 Address Labels 99.1 x 38.1 mm, 2 c, 7 r)");
        QCOMPARE(m_editor->windowTitle(), stock);
        QAction* undo = m_editor->action(QStringLiteral("mnuUndo"));
        QAction* redo = m_editor->action(QStringLiteral("mnuRedo"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Label Stock"));
        undo->trigger();
        QCOMPARE(m_editor->windowTitle(), before);
        redo->trigger();
        QCOMPARE(m_editor->windowTitle(), stock);

        const QString saved = m_program.filePath(QStringLiteral("labels.frm"));
        m_dialogs.fileAnswers << saved;
        m_editor->action(QStringLiteral("mnuSaveAs"))->trigger();
        QVERIFY(m_editor->windowTitle().contains(saved));
        undo->trigger();
        QVERIFY(m_editor->windowTitle().contains(saved));
    }

    // A stock in millimetres brings the grid into millimetres too (the matching step, checked in
    // the Grid menu), so grid and status bar speak one unit; its undo brings the inches back.
    void gridFollowsTheStocksUnit() {
        LabelStockWindow* w = open();
        QCOMPARE(int(m_editor->state().gridSize), 360); // 1/4 inch
        QTest::keyClicks(w->searchBox(), QStringLiteral("E7163"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Applybutton")), Qt::LeftButton);
        QVERIFY(m_editor->document().format().mmUnits);
        QCOMPARE(int(m_editor->state().gridSize), 288); // 1/2 cm
        auto checked = [this] {
            QStringList out;
            for (QAction* a : m_editor->findChild<QMenu*>(QStringLiteral("mnuGrid"))->actions())
                if (a->isChecked())
                    out << a->text();
            return out;
        };
        QCOMPARE(checked(), QStringList{QStringLiteral("1/&2 cm")});
        m_editor->action(QStringLiteral("mnuUndo"))->trigger();
        QCOMPARE(int(m_editor->state().gridSize), 360);
        QCOMPARE(checked(), QStringList{QStringLiteral("1/4 inch &M")});
    }

    // While a search narrows the list, the notes say how many of the whole catalogue show.
    void countFollowsTheSearch() {
        LabelStockWindow* w = open();
        QVERIFY(w->notesText().startsWith(QStringLiteral("10 stocks.\n")));
        QTest::keyClicks(w->searchBox(), QStringLiteral("ron"));
        QVERIFY2(w->notesText().startsWith(QStringLiteral("2 of 10 stocks.\n")), qPrintable(w->notesText()));
        w->searchBox()->clear();
        QVERIFY(w->notesText().startsWith(QStringLiteral("10 stocks.\n")));
    }

    void refusedStockSaysWhy() {
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        QTest::keyClicks(w->searchBox(), QStringLiteral("spine"));
        QCOMPARE(nameOf(w), QStringLiteral("Testa MIX"));
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("Applybutton"))->isEnabled());
        QVERIFY(w->captionText().contains(
            QStringLiteral("Cannot be applied: its layouts hold 2 different labels")));
        const core::SheetFormat before = m_editor->document().format();
        // Enter (activation) asks to apply: the message says why not.
        QVERIFY(!w->applyCurrent());
        QCOMPARE(m_dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral(
                     "Testa MIX cannot be applied: its layouts hold 2 different labels; one sheet format "
                     "holds labels of one size and shape."));
        QCOMPARE(m_editor->document().format(), before);
    }

    void emptyCatalogueSaysWhereItLooked() {
        QTemporaryDir empty;
        qputenv("XDG_DATA_DIRS", empty.path().toLocal8Bit());
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        QVERIFY(w->shown().empty());
        const QString notes = w->notesText();
        QVERIFY2(notes.contains(QStringLiteral("No label templates were found. Looked in:")),
                 qPrintable(notes));
        QVERIFY(notes.contains(empty.path() + QStringLiteral("/libglabels-3.0/templates")));
        QVERIFY(notes.contains(m_home.path() + QStringLiteral("/lumetta/stocks")));
    }

    void importKeepsACopyInTheUsersFolder() {
        QTemporaryDir empty;
        qputenv("XDG_DATA_DIRS", empty.path().toLocal8Bit());
        LabelStockWindow* w = open();
        QVERIFY2(w, "the Label Stock window did not open");
        m_dialogs.fileAnswers << kTemplates;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Importbutton")), Qt::LeftButton);
        QCOMPARE(int(w->shown().size()), 10);
        const QString kept = m_home.path() + QStringLiteral("/lumetta/stocks/fixture-templates.xml");
        QVERIFY(QFile::exists(kept));
        QVERIFY(m_dialogs.last(QStringLiteral("message"))
                    .text.startsWith(QStringLiteral("10 label stocks imported")));
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.filter,
                 QStringLiteral("Label Templates (*.xml)|*.xml"));
        // A file that holds no stock says so and keeps nothing.
        m_dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/stocks/hostile/bomb.xml");
        w->importFile();
        QVERIFY(m_dialogs.last(QStringLiteral("message"))
                    .text.contains(QStringLiteral("declares a document type")));
        QVERIFY(!QFile::exists(m_home.path() + QStringLiteral("/lumetta/stocks/bomb.xml")));
        // The next window finds the kept copy in the user's folder.
        LabelStockWindow* again = open();
        QCOMPARE(int(again->shown().size()), 10);
    }
};

QTEST_MAIN(TestLabelStockWindow)
#include "tst_labelstockwindow.moc"
