// SPDX-License-Identifier: GPL-3.0-or-later
// The Form Editor in the user's language, through its real widgets: the side tabs, the welcome
// hint, the Edit menu's Undo naming its step, the two "Solid" entries that mean different things
// in the Line and Shape panels, the removal question and the context menu's entry that names
// the object's kind; English stays as it was. The buttons of the object panels, whose layout is
// fixed, keep their captions whole with a margin in every language.

#include "../editor/canvas/EditorFixture.h"
#include "Translators.h"
#include "core/Translation.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>

// Opens the editor once per data row with that row's translators installed and compares what its
// widgets show. One test measures the push buttons of the object panels against their captions;
// the other follows a single rectangle from its creation through Undo, the style lists and the
// context menu to a cancelled removal. Both share the fixture f, which holds the window, its
// document and the scripted dialogs. The order in a row matters: translators first, then the
// window, then the objects, with cleanup() undoing it all.
class TestEditorTexts : public QObject {
    Q_OBJECT
    EditorFixture f;

    // A right click on the canvas as the window system gives it; the context menu it opens.
    QMenu* rightClick(const QPoint& at) {
        QWidget* c = f.b->canvas();
        QTest::mousePress(c, Qt::RightButton, {}, at);
        QTest::mouseRelease(c, Qt::RightButton, {}, at);
        // The context menu event is sent by hand, because the simulated press and release do not
        // bring one along. It carries the point twice, in canvas and in screen coordinates.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, c->mapToGlobal(at));
        QApplication::sendEvent(c, &ev);
        QMenu* m = nullptr;
        (void)QTest::qWaitFor(
            [&m] {
                // The cast gives null for a popup that is not a menu, so waiting goes on for up to
                // two seconds. The result can be null, and callers check it before use.
                m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return m != nullptr && m->isVisible();
            },
            2000);
        return m;
    }

private slots:
    // Qt Test runs this after each data row, a failed one included, so one language never leaks
    // into the next. The window goes first, since removing a translator sends out a language
    // change.
    void cleanup() {
        f.close();
        testsupport::removeTranslators();
    }

    // The locale is the only column: the test measures whatever caption is shown, so a further
    // language needs a row but no expected texts.
    void panelButtonsKeepTheirCaptions_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("French") << "fr_FR";
        QTest::newRow("Spanish") << "es_ES";
        QTest::newRow("English") << "en_US";
    }

    // A caption that fills its button to the edge reads as cut: each keeps a few pixels free on
    // both sides.
    void panelButtonsKeepTheirCaptions() {
        QFETCH(QString, locale);
        // Installed before the editor opens, so that its widgets are built with the translations
        // already in place.
        core::installTranslations(QCoreApplication::applicationDirPath(), QLocale(locale));
        QVERIFY(f.open());
        for (const char* item : {"mnuText", "mnuRotated", "mnuLine", "mnuSquare", "mnuSymbol0"})
            f.create(item);
        auto* objects = f.objects();
        const QList<QWidget*> panels = {objects->textPanel(),     objects->rotatedTextPanel(),
                                        objects->graphicsPanel(), objects->linePanel(),
                                        objects->shapePanel(),    objects->symbolPanel()};
        // These three panels must exist; a null pointer for one of the others is passed over in
        // the loop below.
        QVERIFY(objects->textPanel() && objects->symbolPanel() && objects->shapePanel());
        for (QWidget* panel : panels) {
            if (!panel)
                continue;
            for (const QPushButton* b : panel->findChildren<QPushButton*>()) {
                QString shown = b->text();
                // Drops each '&' not followed by another, as it marks the access key and takes no
                // width: "R&otate" is measured as "Rotate", and "A && B" as "A & B", the way a
                // button draws it.
                shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                // Three pixels on each side: a caption 60 pixels wide needs a button of at least
                // 66, and one of 65 fails.
                const int needed = b->fontMetrics().horizontalAdvance(shown) + 2 * 3;
                QVERIFY2(needed <= b->width(), qPrintable(QStringLiteral("%1 (%2): %3 pixels for %4")
                                                              .arg(b->objectName(), shown)
                                                              .arg(b->width())
                                                              .arg(needed)));
            }
        }
    }

    // The values of each row go in by position, in the order of these columns. All are strings, so
    // swapping solidLine and solidFill would go unnoticed until the comparison fails.
    void editorSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("solidLine");
        QTest::addColumn<QString>("solidFill");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("properties");
        QTest::newRow("German") << "de_DE"
                                << "Vorderseite"
                                << "Rückseite"
                                << "Willkommen bei Sorvane Lumetta.\r\n\r\nUm ein Formular zu erstellen,"
                                << "&Rückgängig: Neues Rechteck"
                                << "Durchgehend"
                                << "Voll"
                                << "Möchten Sie dieses Quadrat-/Rechteckobjekt wirklich löschen?"
                                << "Eigen&schaften (Rechteck)";
        QTest::newRow("French") << "fr_FR"
                                << "Recto"
                                << "Verso"
                                << "Bienvenue dans Sorvane Lumetta.\r\n\r\nPour créer un formulaire,"
                                << "&Annuler : Nouveau rectangle"
                                << "Continu"
                                << "Plein"
                                << "Voulez-vous vraiment supprimer cet objet carré/rectangle ?"
                                << "Proprié&tés (Rectangle)";
        QTest::newRow("Spanish") << "es_ES"
                                 << "Anverso"
                                 << "Reverso"
                                 << "Bienvenido a Sorvane Lumetta.\r\n\r\nPara crear un formulario,"
                                 << "&Deshacer Nuevo rectángulo"
                                 << "Continua"
                                 << "Sólido"
                                 << "¿Seguro que desea eliminar este objeto cuadrado/rectángulo?"
                                 << "P&ropiedades (Rectángulo)";
        // Both "Solid" columns hold the same word here; only the translated rows can show that the
        // two entries are looked up separately.
        QTest::newRow("English") << "en_GB"
                                 << "Front"
                                 << "Back"
                                 << "Welcome to Sorvane Lumetta.\r\n\r\nTo create a form,"
                                 << "&Undo New Rectangle"
                                 << "Solid"
                                 << "Solid"
                                 << "Are you sure you want to delete this Square/Rectangle object?"
                                 << "Rectangle P&roperties";
    }

    void editorSpeaksTheLanguage() {
        QFETCH(QString, locale);
        // The shipped .qm files lie beside the tests as beside the program.
        core::installTranslations(QCoreApplication::applicationDirPath(), QLocale(locale));
        QVERIFY(f.open());

        QFETCH(QString, front);
        QFETCH(QString, back);
        auto* tabs = f.b->findChild<QTabBar*>(QStringLiteral("Sidetabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(0), front);
        QCOMPARE(tabs->tabText(1), back);
        QFETCH(QString, welcome);
        auto* hint = f.b->findChild<QLabel*>(QStringLiteral("Instructionslabel"));
        QVERIFY(hint);
        // The column holds just the beginning of the hint, hence startsWith; a failure prints the
        // whole text.
        QVERIFY2(hint->text().startsWith(welcome), qPrintable(hint->text()));

        // The remaining checks rest on this rectangle: it is the step Undo names, the object under
        // the right click and the one the removal asks about.
        const core::ElementRef r = f.create("mnuSquare");
        QVERIFY(f.doc().exists(r));
        QFETCH(QString, undo);
        QCOMPARE(f.action("mnuUndo")->text(), undo);
        QFETCH(QString, solidFill);
        QCOMPARE(f.objects()->shapePanel()->fillStyleList->item(0)->text(), solidFill);
        QFETCH(QString, solidLine);
        // A shape's border shares its word with the line styles, not with the fill: in German
        // "Durchgehend" here, but "Voll" in the fill list.
        QCOMPARE(f.objects()->shapePanel()->borderStyleList->item(0)->text(), solidLine);
        QCOMPARE(f.objects()->linePanel()->lineStyleList->item(0)->text(), solidLine);

        QFETCH(QString, properties);
        // Document coordinates are turned into canvas pixels, so that the click lands on the
        // rectangle whatever the view's scale.
        const QPoint centre = f.b->canvas()->view().pixelPoint(f.doc().bounds(r).center());
        QMenu* menu = rightClick(centre);
        QVERIFY(menu);
        auto* entry = menu->findChild<QAction*>(QStringLiteral("ctxPanel"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), properties);
        // An open popup menu holds the mouse and keyboard, so it is closed before the next command
        // is chosen.
        menu->close();

        QFETCH(QString, question);
        // Queued before the command runs, because the question is answered within the call that
        // asks it. Cancel lets the test read the wording from the record and then see that the
        // rectangle is still there.
        f.dialogs.messageAnswers << core::MsgResult::Cancel;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text, question);
        QVERIFY(f.doc().exists(r));
    }
};

// Creates the QApplication that widgets need. The .moc include after it is required because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestEditorTexts)
#include "tst_editortexts.moc"
