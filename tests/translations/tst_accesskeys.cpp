// SPDX-License-Identifier: GPL-3.0-or-later
// No two entries that one Alt+letter chooses among share their letter, in English, German, French
// and Spanish: the titles of each menu bar, the entries of each menu and submenu (the Form
// Editor's, its context menus', Format Control's and Print Control's), and the buttons, boxes and
// labels each window shows at once (the editor with each object panel, Position and Size, Format
// Control, Label Stock, Print Control, the preview, the help viewer, Technical Support and About).
// The windows are opened through the editor's own commands, as a user opens them.

#include "../editor/canvas/EditorFixture.h"
#include "AccessKeys.h"
#include "Translators.h"
#include "core/Translation.h"
#include "formats/FormatCommands.h"
#include "formats/FormatControl.h"
#include "formats/LabelStockWindow.h"
#include "help/About.h"
#include "help/HelpViewer.h"
#include "help/Support.h"
#include "print/Preview.h"
#include "print/PrintControlWindow.h"

#include <QContextMenuEvent>
#include <QPushButton>
#include <QTranslator>

using accesskeys::menuBarClashes;

namespace {

// English captions that share their letter and keep it: they are the program's established texts
// (a clash of exactly such texts is allowed in English only; the translations move their '&').
const QList<QSet<QString>> kEnglishClashesKept = {
    {QStringLiteral("&Rotated Text"), QStringLiteral("&Remove  Object")},               // Objects menu
    {QStringLiteral("&Italic"), QStringLiteral("&Import "), QStringLiteral("&Import")}, // text panels
    {QStringLiteral("&File"), QStringLiteral("&Fonts")},      // menu bar, text panels
    {QStringLiteral("&File"), QStringLiteral("&Fill Color")}, // menu bar, shape panel
    // The menu bar, the graphics panel and an open field list's button.
    {QStringLiteral("&Objects"), QStringLiteral("R&otate"), QStringLiteral("&OK Import")},
    {QStringLiteral("&Crop Marks"), QStringLiteral("&Close")}, // Print Control
};

bool keptInEnglish(const accesskeys::Clash& c) {
    QSet<QString> texts;
    for (const accesskeys::Entry& e : c.entries)
        texts.insert(e.text);
    for (const QSet<QString>& kept : kEnglishClashesKept)
        if (kept.contains(texts))
            return true;
    return false;
}

} // namespace

using accesskeys::menuClashes;
using accesskeys::widgetClashes;

class TestAccessKeys : public QObject {
    Q_OBJECT
    EditorFixture f;

    // The context menu a right click at this canvas pixel opens, as the window system gives it.
    QMenu* rightClick(const QPoint& at) {
        QWidget* c = f.b->canvas();
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, c->mapToGlobal(at));
        QApplication::sendEvent(c, &ev);
        QMenu* m = nullptr;
        (void)QTest::qWaitFor(
            [&m] {
                m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return m != nullptr && m->isVisible();
            },
            2000);
        return m;
    }

    template <class T> static T* topLevel() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    template <class T> T* opened(const char* item) {
        f.action(item)->trigger();
        T* w = nullptr;
        (void)QTest::qWaitFor([&w] { return (w = topLevel<T>()) != nullptr; }, 2000);
        return w;
    }

private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f.b.get() && w->isVisible())
                w->close();
        f.close();
        testsupport::removeTranslators();
    }

    void noTwoEntriesShareALetter_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("French") << "fr_FR";
        QTest::newRow("Spanish") << "es_ES";
    }

    void noTwoEntriesShareALetter() {
        QFETCH(QString, locale);
        core::installTranslations(QCoreApplication::applicationDirPath(), QLocale(locale));
        QVERIFY(f.open());
        accesskeys::Clashes found;

        // The editor: its menus empty and with an object (Undo names its step then), its
        // controls with no object and with each object panel shown.
        found << menuBarClashes(f.b->menuBar(), QStringLiteral("Form Editor"));
        found << widgetClashes(f.b.get(), QStringLiteral("Form Editor"), f.b->menuBar());
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        for (const char* item : {"mnuText", "mnuRotated", "mnuGraphics", "mnuLine", "mnuSquare", "mnuCircle",
                                 "mnuBarcode", "mnuPostnet", "mnuSymbol0"}) {
            QVERIFY2(f.create(item).isValid(), item);
            const QString where = QStringLiteral("Form Editor with ") + f.action(item)->text().remove(u'&');
            found << widgetClashes(f.b.get(), where, f.b->menuBar());
            // A panel's field list open: its Import button reads "&OK Import".
            for (QPushButton* b : f.b->findChildren<QPushButton*>()) {
                if (!b->objectName().startsWith(QLatin1String("Importbutton")) || !b->isVisible())
                    continue;
                QTest::mouseClick(b, Qt::LeftButton);
                found << widgetClashes(f.b.get(), where + QStringLiteral(", field list open"),
                                       f.b->menuBar());
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
        found << menuBarClashes(f.b->menuBar(), QStringLiteral("Form Editor with objects"));

        // The context menus: on an object and on the empty canvas.
        const core::ElementRef square = f.create("mnuSquare");
        QSet<QMenu*> seen;
        QMenu* onObject = rightClick(f.b->canvas()->view().pixelPoint(f.doc().bounds(square).center()));
        QVERIFY(onObject);
        found << menuClashes(onObject, QStringLiteral("Context menu on an object"), seen);
        onObject->close();
        seen.clear();
        QMenu* onCanvas = rightClick(QPoint(f.b->canvas()->width() - 3, f.b->canvas()->height() - 3));
        QVERIFY(onCanvas);
        found << menuClashes(onCanvas, QStringLiteral("Context menu on the canvas"), seen);
        onCanvas->close();

        // Position and Size of the selection.
        f.action("mnuPositionSize")->trigger();
        auto* position = f.b->findChild<QDialog*>(QStringLiteral("PositionSize"));
        QVERIFY(position);
        QTRY_VERIFY(position->isVisible());
        found << widgetClashes(position, QStringLiteral("Position and Size"));
        position->close();

        formats::FormatControl* control = opened<formats::FormatControl>("mnuCustomize");
        QVERIFY(control);
        found << menuBarClashes(control->findChild<QMenuBar*>(), QStringLiteral("Format Control"));
        found << widgetClashes(control, QStringLiteral("Format Control"), control->findChild<QMenuBar*>());
        control->close();

        f.action("mnuStock")->setEnabled(true);
        auto* stocks = opened<formats::LabelStockWindow>("mnuStock");
        QVERIFY(stocks);
        found << widgetClashes(stocks, QStringLiteral("Label Stock"));
        stocks->close();

        f.action("mnuPrint")->setEnabled(true);
        auto* printing = opened<print::PrintControlWindow>("mnuPrint");
        QVERIFY(printing);
        printing->setPrinterName(print::PrintControlWindow::pdfPrinterName());
        found << menuBarClashes(printing->findChild<QMenuBar*>(), QStringLiteral("Print Control"));
        found << widgetClashes(printing, QStringLiteral("Print Control"), printing->findChild<QMenuBar*>());
        QTest::mouseClick(printing->findChild<QPushButton*>(QStringLiteral("Previewbutton")), Qt::LeftButton);
        print::Preview* preview = nullptr;
        QTRY_VERIFY((preview = printing->findChild<print::Preview*>()) != nullptr && preview->isVisible());
        found << widgetClashes(preview, QStringLiteral("Print preview"));
        preview->close();
        printing->close();

        auto* help = opened<help::HelpViewer>("mnuHelp");
        QVERIFY(help);
        found << widgetClashes(help, QStringLiteral("Help viewer"));
        help->close();
        auto* support = opened<help::Support>("mnuSupport");
        QVERIFY(support);
        found << widgetClashes(support, QStringLiteral("Technical Support"));
        support->close();
        auto* about = opened<help::About>("mnuAbout");
        QVERIFY(about);
        found << widgetClashes(about, QStringLiteral("About"));
        about->close();

        if (locale.startsWith(QLatin1String("en")))
            found.removeIf(keptInEnglish);
        // Each on a line of its own: a long failure message would be cut.
        for (const accesskeys::Clash& c : found)
            qInfo().noquote() << c.text();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 clashes, listed above").arg(found.size())));
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
