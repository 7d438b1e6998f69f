// SPDX-License-Identifier: GPL-3.0-or-later
// The objects side installed in the real Form Editor window: menu items, tool-bar buttons, panels
// in the window's frames, selection filling the panel, and the canvas drawing each element.

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/History.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"
#include "editor/objects/ToolBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using core::FamilyId;
using editor::FormEditorWindow;
using editor::PanelId;

class TestInstall : public QObject {
    Q_OBJECT

    std::unique_ptr<FormEditorWindow> makeEditor() { return makeTestEditor(m_dir.path(), m_dialogs); }

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;

private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void panelsSitInTheWindowsFrames() {
        auto b = makeEditor();
        auto* objects = editor::objects::ObjectCommands::of(*b);
        QVERIFY(objects);
        QCOMPARE(objects->textPanel()->parentWidget(), b->panelFrame(PanelId::Text));
        QCOMPARE(objects->shapePanel()->parentWidget(), b->panelFrame(PanelId::Shape));
        // The window's own tool-bar buttons carry the pictures and the commands.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(static_cast<QWidget*>(objects->toolBar()->button(i)),
                     static_cast<QWidget*>(b->toolButton(i)));
    }

    // Objects > Other Bar Codes: the eleven symbologies after the Bar Code item; a symbol shows the
    // Symbol Panel in the Text Panel's frame, the canvas draws it, and the status bar names the
    // symbology and libzint's message.
    void otherBarCodesMenu() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        auto* menu = b->findChild<QMenu*>(QStringLiteral("mnuSymbols"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Other Bar &Codes"));
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Code 128", "GS1-128", "EAN-13", "EAN-8", "UPC-A", "UPC-E", "ITF-14",
                                     "QR Code", "Data Matrix", "PDF417", "Aztec"}));
        auto* objectsMenu = b->findChild<QMenu*>(QStringLiteral("mnuObjects"));
        const QList<QAction*> all = objectsMenu->actions();
        QCOMPARE(all.indexOf(menu->menuAction()), all.indexOf(b->action(QStringLiteral("mnuBarcode"))) + 1);

        b->action(QStringLiteral("mnuSymbol7"))->trigger();
        QCOMPARE(b->document().objectKind(*b->state().currentObject), core::ObjectKind::Symbol);
        auto* objects = editor::objects::ObjectCommands::of(*b);
        QVERIFY(objects->symbolPanel()->isVisible());
        QCOMPARE(static_cast<QGroupBox*>(b->panelFrame(PanelId::Text))->title(),
                 QStringLiteral("Symbol Panel"));
        auto* status = b->findChild<QLabel*>(QStringLiteral("StatusObject"));
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("QR Code")));
        // A QR Code of 21 modules and its quiet zone at (300, 100): the finder's corner is dark.
        const QImage img = b->canvas()->grab().toImage();
        const double module = 0.5 * 1440 / 25.4 / 15;
        QCOMPARE(img.pixelColor(int(20 + 4.5 * module), int(100 / 15.0 + 4.5 * module)), QColor(Qt::black));

        b->action(QStringLiteral("mnuSymbol2"))->trigger();
        objects->symbolPanel()->setFieldText(QStringLiteral("12345678901X"));
        QTRY_VERIFY2(status->text().contains(QStringLiteral("Invalid character in data")),
                     qPrintable(status->text()));
        QVERIFY(status->text().startsWith(QStringLiteral("EAN-13")));
        // Undo takes the typing back, then the creation.
        const auto ean = *b->state().currentObject;
        QCOMPARE(b->document().text(ean.index)->caption, QStringLiteral("12345678901X"));
        b->history().undo();
        QCOMPARE(b->document().text(ean.index)->caption, QStringLiteral("9501101530003"));
        b->history().undo();
        QVERIFY(!b->document().text(ean.index));
        b->history().redo();
        QCOMPARE(b->document().text(ean.index)->linkItem, QStringLiteral("113"));
        // A text object brings the Text Panel back into the frame.
        b->action(QStringLiteral("mnuText"))->trigger();
        QVERIFY(objects->textPanel()->isVisible());
        QVERIFY(!objects->symbolPanel()->isVisible());
        QCOMPARE(static_cast<QGroupBox*>(b->panelFrame(PanelId::Text))->title(),
                 QStringLiteral("Text Panel"));
    }

    // The hint below the panels explains a control of the panel shown: when another panel
    // takes its place (a rectangle after a text), the old panel's hint goes.
    void hintGoesWithItsPanel() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        b->action(QStringLiteral("mnuText"))->trigger();
        QPlainTextEdit* field = editor::objects::ObjectCommands::of(*b)->textPanel()->field;
        QVERIFY(field->isVisible());
        QTest::mouseMove(field, QPoint(5, 5));
        QTRY_VERIFY(b->commentBox()->text().startsWith(QStringLiteral("Type the text for the text object.")));
        b->action(QStringLiteral("mnuSquare"))->trigger();
        QVERIFY(b->panelFrame(PanelId::Shape)->isVisible());
        QCOMPARE(b->commentBox()->text(), QString());
    }

    void menuCreatesAndTheCanvasDrawsIt() {
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        b->action(QStringLiteral("mnuBarcode"))->trigger();
        QVERIFY(b->state().currentObject);
        QVERIFY(b->panelFrame(PanelId::Text)->isVisible());
        QVERIFY(!b->basePanel()->isVisible());
        QVERIFY(b->findChild<QMenu*>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
        // The yellow box at (300, 100), 2880 x 480 twips: pixels (20, 7) to (212, 39).
        const QImage img = b->canvas()->grab().toImage();
        QCOMPARE(img.pixelColor(150, 35), QColor(255, 255, 0));
        // Handles are drawn round it (white ones, for a text-like object).
        QVERIFY(b->decorations().handles[3].visible && !b->decorations().handles[3].enabled);

        QAbstractButton* square = b->toolButton(4);
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(b->document().objectKind(*b->state().currentObject), core::ObjectKind::Square);
        QVERIFY(b->panelFrame(PanelId::Shape)->isVisible());
        QVERIFY(!b->panelFrame(PanelId::Text)->isVisible());
        // A shape withdraws the text commands, not the Edit menu with its Undo and Redo.
        QVERIFY(b->findChild<QMenu*>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
        QVERIFY(!b->action(QStringLiteral("mnuAscii"))->isEnabled());
        QVERIFY(b->action(QStringLiteral("mnuUndo"))->isEnabled());
        QVERIFY(b->state().changed());
    }

    void objectsMenuGroupsItsItems() {
        auto b = makeEditor();
        QMenu* menu = b->findChild<QMenu*>(QStringLiteral("mnuObjects"));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        auto at = [&](const char* name) {
            for (qsizetype i = 0; i < actions.size(); ++i)
                if (actions[i]->objectName() == QLatin1String(name))
                    return i;
            return qsizetype(-1);
        };
        // A separator after Rotated Text, after Graphics / Image and after Circle or Oval, one
        // before the arranging group (Align, Order, Position and Size) and one before Remove
        // Object: five in all.
        for (const char* after : {"mnuRotated", "mnuGraphics", "mnuCircle", "mnuPositionSize"}) {
            const qsizetype i = at(after);
            QVERIFY2(i >= 0 && i + 1 < actions.size(), after);
            QVERIFY2(actions[i + 1]->isSeparator(), after);
        }
        const qsizetype remove = at("mnuRemove");
        QVERIFY(remove > 0 && actions[remove - 1]->isSeparator());
        QCOMPARE(std::count_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); }),
                 5);
        QVERIFY(!actions.first()->isSeparator());
        QVERIFY(!actions.last()->isSeparator());
    }

    // Alt and a menu's letter opens that menu at the first press, also while a panel shows a
    // button with the same letter; the button stays reachable by Tab and by the mouse.
    void menuLettersComeBeforePanelButtons_data() {
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Text Panel, Alt+F") << "mnuText"
                                           << "&Fonts" << int(Qt::Key_F) << "mnuFile";
        QTest::newRow("Rotated Text Panel, Alt+F") << "mnuRotated"
                                                   << "&Fonts" << int(Qt::Key_F) << "mnuFile";
        QTest::newRow("Shape Panel, Alt+F") << "mnuSquare"
                                            << "&Fill Color" << int(Qt::Key_F) << "mnuFile";
        QTest::newRow("Graphics Panel, Alt+O") << "mnuGraphics"
                                               << "R&otate" << int(Qt::Key_O) << "mnuObjects";
    }
    void menuLettersComeBeforePanelButtons() {
        QFETCH(QString, create);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, menu);
        auto b = makeEditor();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QApplication::setActiveWindow(b.get());
        m_dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        b->action(create)->trigger();
        QAbstractButton* shared = nullptr;
        for (QAbstractButton* candidate : b->findChildren<QAbstractButton*>())
            if (candidate->text() == button && candidate->isVisible())
                shared = candidate;
        QVERIFY2(shared, qPrintable(button));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QMenu* opened = b->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(opened->isVisible());
        QVERIFY(!shared->hasFocus());
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
        QVERIFY(shared->focusPolicy() & Qt::TabFocus);
        QVERIFY(shared->isEnabled());
    }

    void selectingFillsThePanel() {
        auto b = makeEditor();
        auto* objects = editor::objects::ObjectCommands::of(*b);
        objects->createText();
        QTest::keyClicks(objects->textPanel()->field, QStringLiteral("First"));
        objects->createSquare();
        b->selectObject({FamilyId::Textbox, 1});
        QVERIFY(b->panelFrame(PanelId::Text)->isVisibleTo(b.get()));
        QCOMPARE(objects->textPanel()->field->toPlainText(), QStringLiteral("First"));
        QCOMPARE(b->document().text(1)->caption, QStringLiteral("First"));
        // clearForm puts the alignment choice back to "Left".
        objects->textPanel()->setAlignment(2);
        b->clearForm();
        QVERIFY(objects->textPanel()->alignCheck[0]->isChecked());
        QCOMPARE(b->document().slotCount(), 0);
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
