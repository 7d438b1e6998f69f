// SPDX-License-Identifier: GPL-3.0-or-later
// The windows and messages of the formats, files, recovery and help come in the user's language
// once the shipped translators are installed, through their real widgets and message paths: the
// Format Control window (and no text of it cut), the Label Stock window's list and caption, the
// Open dialog's filter, the recovery question, a step over several objects, and the help file's
// topic titles (its body stays English). English leaves every text as it was.

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "Translators.h"
#include "app/Recovery.h"
#include "core/EditorState.h"
#include "core/Translation.h"
#include "document/Arrange.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "files/FormFile.h"
#include "formats/FormatCommands.h"
#include "formats/FormatControl.h"
#include "formats/LabelStockWindow.h"
#include "formats/StandardFormats.h"
#include "help/HelpViewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QString kStocks = QStringLiteral(LUMETTA_FIXTURES "/stocks/catalogue/libglabels-3.0/templates");

QString shippedDirectory() {
    // Tests are built beside the program, where lrelease puts translations/lumetta_LANG.qm.
    return QCoreApplication::applicationDirPath();
}

// The text of the label whose buddy is the named field.
QString labelOf(const QWidget& window, const QString& field) {
    const QWidget* f = window.findChild<QWidget*>(field);
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (f && l->buddy() == f)
            return l->text();
    return QStringLiteral("<no label>");
}

// The name of the step that moves three text objects together.
QString moveThreeStepName() {
    document::FormDocument doc;
    core::EditorState state;
    document::History history{doc};
    document::Objects objs;
    for (int i = 0; i < 3; ++i) {
        document::Creation c(doc, state, core::ObjectKind::Text);
        const core::ElementRef ref = c.newLabel().value();
        c.bringUp(ref, ref);
        objs.push_back(ref);
    }
    history.clear();
    if (!document::moveObjects(doc, state, objs, QPointF(60, 60)))
        return QStringLiteral("<no step>");
    return history.undoText();
}

QString shippedHelpFile() {
    QFile f(QStringLiteral(LUMETTA_SOURCE_DIR "/src/help/lumetta.hlp"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;

private slots:
    void cleanup() { testsupport::removeTranslators(); }

    void windowsComeInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("formatControl");
        QTest::addColumn<QString>("widthLabel");
        QTest::addColumn<QString>("stockTitle");
        QTest::addColumn<QString>("vendorHeader");
        QTest::addColumn<QString>("labelsCaption"); // a pattern of the chosen stock's caption
        QTest::addColumn<QString>("formFilter");
        QTest::addColumn<QString>("restoreQuestion");
        QTest::addColumn<QString>("moveThree");
        QTest::addColumn<QString>("businessCards");
        QTest::newRow("German") << "de_DE"
                                << "Formatsteuerung"
                                << "Etikettenbreite"
                                << "Etikettenmaterial"
                                << "Hersteller"
                                << "\\d+ Etiketten? \\("
                                << "Formulare (*.frm)|*.frm"
                                << "Die nicht gespeicherten Änderungen an "
                                << "Verschieben: 3 Objekte"
                                << "&Visitenkarten (2'' x 3½'')";
        QTest::newRow("French") << "fr_FR"
                                << "Contrôle du format"
                                << "Largeur étiquette"
                                << "Support d'étiquettes"
                                << "Fabricant"
                                << "\\d+ étiquettes? \\("
                                << "Formulaires (*.frm)|*.frm"
                                << "Restaurer les modifications non enregistrées de "
                                << "Déplacement de 3 objets"
                                << "Cartes de &visite (2'' x 3½'')";
        QTest::newRow("Spanish") << "es_ES"
                                 << "Control de formato"
                                 << "Ancho etiqueta"
                                 << "Material de etiquetas"
                                 << "Fabricante"
                                 << "\\d+ etiquetas? \\("
                                 << "Formularios (*.frm)|*.frm"
                                 << "¿Restaurar los cambios sin guardar de "
                                 << "Mover 3 objetos"
                                 << "&Tarjetas de visita (2'' x 3½'')";
        QTest::newRow("English") << "en_US"
                                 << "Format Control"
                                 << "Form/Label Width"
                                 << "Label Stock"
                                 << "Vendor"
                                 << "\\d+ labels \\("
                                 << "Forms (*.frm)|*.frm"
                                 << "Restore the unsaved changes to "
                                 << "Move 3 Objects"
                                 << "&Business Cards (2'' x 3½'')";
    }

    void windowsComeInTheLanguage() {
        QFETCH(QString, locale);
        core::installTranslations(shippedDirectory(), QLocale(locale));
        auto editor = makeTestEditor(m_dir.path(), m_dialogs);

        // Format Control: its title and fields, and every text of its right-hand column whole.
        editor->action(QStringLiteral("mnuCustomize"))->trigger();
        formats::FormatControl* control = formats::FormatCommands::of(*editor)->formatControl();
        QVERIFY(control);
        QFETCH(QString, formatControl);
        QCOMPARE(control->windowTitle(), formatControl);
        QFETCH(QString, widthLabel);
        QCOMPARE(labelOf(*control, QStringLiteral("Field2")), widthLabel);
        // (The English texts keep the window's own fixed layout.)
        const bool translated = !locale.startsWith(QLatin1String("en"));
        for (const QAbstractButton* b : control->findChildren<QAbstractButton*>())
            QVERIFY2(!translated || b->sizeHint().width() <= b->width(),
                     qPrintable(QStringLiteral("%1 is cut: %2 of %3 pixels")
                                    .arg(b->text())
                                    .arg(b->width())
                                    .arg(b->sizeHint().width())));
        for (const QLabel* l : control->findChildren<QLabel*>())
            QVERIFY2(!translated || l->sizeHint().width() <= l->width(),
                     qPrintable(l->text() + QStringLiteral(" is cut")));

        // Label Stock: its title, the list's header and the chosen stock's labels.
        formats::LabelStockWindow stocks(*editor, *editor, {kStocks});
        QFETCH(QString, stockTitle);
        QCOMPARE(stocks.windowTitle(), stockTitle);
        const auto* list = stocks.findChild<QTableView*>(QStringLiteral("Stocklist"));
        QVERIFY(list);
        QFETCH(QString, vendorHeader);
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), vendorHeader);
        QFETCH(QString, labelsCaption);
        QVERIFY2(stocks.captionText().contains(QRegularExpression(labelsCaption)),
                 qPrintable(stocks.captionText()));

        // The Open dialog's filter.
        m_dialogs.fileAnswers << std::nullopt;
        editor->action(QStringLiteral("mnuOpen"))->trigger();
        QFETCH(QString, formFilter);
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.filter, formFilter);

        // The question about unsaved work an earlier run left.
        const QString folder = m_dir.filePath(QStringLiteral("state-") + locale);
        QDir().mkpath(folder);
        QFile orphan(folder + QStringLiteral("/recovery-999999-1.frm"));
        QVERIFY(orphan.open(QIODevice::WriteOnly));
        orphan.write(files::formFileBytes(document::FormDocument()));
        orphan.close();
        QFile description(folder + QStringLiteral("/recovery-999999-1.json"));
        QVERIFY(description.open(QIODevice::WriteOnly));
        description.write("{\"original\": \"/forms/mailing.frm\", \"time\": \"2026-12-18T09:30:00.000\"}");
        description.close();
        {
            app::Recovery recovery(*editor, folder);
            m_dialogs.messageAnswers << core::MsgResult::No;
            recovery.offerOrphans();
        }
        QFETCH(QString, restoreQuestion);
        const QString asked = m_dialogs.last(QStringLiteral("message")).text;
        QVERIFY2(asked.startsWith(restoreQuestion + QStringLiteral("/forms/mailing.frm")), qPrintable(asked));

        QFETCH(QString, moveThree);
        QCOMPARE(moveThreeStepName(), moveThree);

        // The Standard Formats menu follows the language installed now, not the first one.
        QFETCH(QString, businessCards);
        QCOMPARE(formats::standardFormats().front().menuCaption, businessCards);
        QCOMPARE(editor->action(QStringLiteral("mnuStandard0"))->text(), businessCards);
    }

    // The help file's topic titles come in the language; its body stays English. Every heading of
    // the shipped file is one the translations know, so a new topic cannot go untranslated.
    void helpTopicTitles() {
        const QString html = shippedHelpFile();
        QVERIFY(!html.isEmpty());
        static const QRegularExpression heading(QStringLiteral("<h[1-6]\\b[^>]*>([^<]+)</h[1-6]>"));
        for (auto it = heading.globalMatch(html); it.hasNext();) {
            const QString title = it.next().captured(1);
            QVERIFY2(help::HelpViewer::topicTitles().contains(title),
                     qPrintable(QStringLiteral("no translation for the help topic \"%1\"").arg(title)));
        }
        // English: the file as it is, byte for byte.
        QCOMPARE(help::HelpViewer::withTranslatedTitles(html), html);

        QCOMPARE(core::installTranslations(shippedDirectory(), QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        const QString german = help::HelpViewer::withTranslatedTitles(html);
        QVERIFY(german.contains(QStringLiteral("<h2 id=\"Formats\">Das Fenster Formatsteuerung</h2>")));
        QVERIFY(german.contains(QStringLiteral("<a href=\"#Formats\">Das Fenster Formatsteuerung</a>")));
        QVERIFY(!german.contains(QStringLiteral(">The Format Control window<")));
        // The anchors the topics are found by stay, and so does the body's text.
        QCOMPARE(help::HelpViewer::anchorsOf(german), help::HelpViewer::anchorsOf(html));
        QVERIFY(german.contains(QStringLiteral("Press <b>F1</b> in any window")));
    }
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
