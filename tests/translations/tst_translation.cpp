// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts come back in the user's language once its translators are installed from
// the shipped .qm files, and stay English for English: an undo step named in the Edit menu, the
// name of a new object's step, an import file's message and the Technical Info text.

#include "Translators.h"
#include "core/ObjectKind.h"
#include "core/ProgramValues.h"
#include "core/Translation.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "help/TechInfo.h"
#include "print/ImportReader.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The Edit menu's name of the step that locks a text object.
QString lockStepName() {
    document::FormDocument doc;
    document::History history{doc};
    core::TextElement& t = doc.createText(doc.nextSlot());
    t.tag = QStringLiteral("text");
    t.left = 100, t.top = 100, t.width = 600, t.height = 240;
    history.clear();
    if (!document::setLocked(doc, core::ElementRef{core::FamilyId::Textbox, 1}, true))
        return QStringLiteral("<no step>");
    return history.undoText();
}

QString missingImportFileMessage() {
    QTemporaryDir dir;
    print::ImportReader reader;
    QString error;
    if (reader.open(dir.filePath(QStringLiteral("absent.csv")), &error))
        return QStringLiteral("<opened>");
    return error;
}

QString shippedDirectory() {
    // Tests are built beside the program, where lrelease puts translations/lumetta_LANG.qm.
    return QCoreApplication::applicationDirPath();
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testsupport::removeTranslators(); }

    void textsComeInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("newRectangle");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("missingFile");
        QTest::addColumn<QString>("techInfo");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Sperren"
                                << "Neues Rechteck"
                                << "Linie"
                                << "Die Datei existiert nicht."
                                << "Anwendung: Sorvane Lumetta 4.2  (8-July-97)";
        QTest::newRow("French") << "fr_FR"
                                << "fr"
                                << "Verrouillage"
                                << "Nouveau rectangle"
                                << "Ligne"
                                << "Le fichier n'existe pas."
                                << "Application : Sorvane Lumetta 4.2  (8-July-97)";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "Bloquear"
                                 << "Nuevo rectángulo"
                                 << "Línea"
                                 << "El archivo no existe."
                                 << "Aplicación: Sorvane Lumetta 4.2  (8-July-97)";
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "Lock"
                                 << "New Rectangle"
                                 << "Line"
                                 << "The file does not exist."
                                 << "Application: Sorvane Lumetta 4.2  (8-July-97)";
        QTest::newRow("C") << "C"
                           << ""
                           << "Lock"
                           << "New Rectangle"
                           << "Line"
                           << "The file does not exist."
                           << "Application: Sorvane Lumetta 4.2  (8-July-97)";
        // A language the program does not ship leaves the texts English.
        QTest::newRow("Italian") << "it_IT"
                                 << ""
                                 << "Lock"
                                 << "New Rectangle"
                                 << "Line"
                                 << "The file does not exist."
                                 << "Application: Sorvane Lumetta 4.2  (8-July-97)";
    }

    void textsComeInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(core::installTranslations(shippedDirectory(), QLocale(locale)), language);
        QFETCH(QString, lock);
        QCOMPARE(lockStepName(), lock);
        QFETCH(QString, newRectangle);
        QCOMPARE(document::creationText(core::ObjectKind::Square), newRectangle);
        QFETCH(QString, line);
        QCOMPARE(core::kindName(core::ObjectKind::Line), line);
        QFETCH(QString, missingFile);
        QCOMPARE(missingImportFileMessage(), missingFile);
        QFETCH(QString, techInfo);
        QCOMPARE(help::TechInfo::text(core::ProgramValues{}), techInfo);
    }

    // Removing the translators brings the English texts back: nothing of the language stays behind.
    void englishAfterGerman() {
        QCOMPARE(core::installTranslations(shippedDirectory(), QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("de"));
        QCOMPARE(lockStepName(), QStringLiteral("Sperren"));
        cleanup();
        QCOMPARE(lockStepName(), QStringLiteral("Lock"));
        QCOMPARE(document::creationText(core::ObjectKind::Circle), QStringLiteral("New Oval"));
    }

    // A folder without the program's translations changes nothing.
    void missingTranslationsKeepEnglish() {
        QTemporaryDir empty;
        QCOMPARE(core::installTranslations(empty.path(), QLocale(QStringLiteral("de_DE"))), QString());
        QCOMPARE(lockStepName(), QStringLiteral("Lock"));
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
