// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file types as the desktop sees them: shared-mime-info's database is built from
// our type definitions in a temporary data folder, and Qt's MIME database looks files up in it.

#include "WriteFile.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Builds a throwaway shared-mime-info database from the program's type definitions, then asks
// QMimeDatabase to classify names and contents against it. initTestCase must succeed first, since
// it makes the database and points the XDG data variables at it; without update-mime-database it
// skips the whole class. The tests after it look files up by extension alone, by content alone, or
// by both together. The database and the file written for the content test live in m_dir, which is
// deleted with the test object.
class TestMimeTypes : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Hands back writeFile's result, which byContent checks for emptiness before using it as a
    // path.
    QString write(const QString& name, const QByteArray& bytes) {
        return testsupport::writeFile(m_dir.filePath(name), bytes);
    }

private slots:
    void initTestCase() {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (tool.isEmpty())
            QSKIP("update-mime-database (shared-mime-info) is missing");
        QVERIFY(m_dir.isValid());
        // The tool is given data/mime and reads the definitions from its packages subfolder, while
        // XDG_DATA_DIRS must name the folder above mime, so these three paths have to change
        // together.
        const QString packages = m_dir.filePath(QStringLiteral("data/mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(LUMETTA_MIME_XML),
                            packages + QStringLiteral("/org.sorvane.Lumetta.xml")));
        // The base types (text/plain) come from the system's own definitions.
        QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                    packages + QStringLiteral("/freedesktop.org.xml"));
        QProcess update;
        update.start(tool, {m_dir.filePath(QStringLiteral("data/mime"))});
        QVERIFY(update.waitForFinished(60000));
        QCOMPARE(update.exitCode(), 0);
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("data/mime/mime.cache"))));
        // This folder is never created, so type definitions in the home folder of whoever runs the
        // test cannot influence the lookups.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("nothing")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    void byName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("form") << "card.frm"
                              << "application/x-lumetta-form";
        QTest::newRow("form in capitals") << "CARD.FRM"
                                          << "application/x-lumetta-form";
        QTest::newRow("format template") << "DEFAULT.fmt"
                                         << "application/x-lumetta-format";
    }
    void byName() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        // MatchExtension looks at the name only, so none of these files has to exist.
        const QMimeType t = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        QCOMPARE(t.name(), type);
        QVERIFY(t.inherits(QStringLiteral("text/plain")));
        QVERIFY(!t.comment().isEmpty());
    }

    // The first line tells a form whatever its name.
    void byContent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("form");
        QTest::newRow("CR LF") << QByteArray("FORMAT2\r\nTrue\r\nFalse\r\n720\r\n") << true;
        QTest::newRow("LF") << QByteArray("FORMAT2\nTrue\n") << true;
        QTest::newRow("another version") << QByteArray("FORMAT3\r\nTrue\r\n") << false;
        QTest::newRow("tag later in the file") << QByteArray("hello\r\nFORMAT2\r\n") << false;
        QTest::newRow("tag as a prefix of a word") << QByteArray("FORMAT2X\r\n") << false;
    }
    void byContent() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, form);
        const QString path = write(QStringLiteral("renamed.dat"), bytes);
        QVERIFY(!path.isEmpty());
        QMimeDatabase db;
        // Both sides are booleans, so a row with false accepts whatever other type is found.
        // MatchContent keeps the .dat suffix out of the decision.
        QCOMPARE(db.mimeTypeForFile(path, QMimeDatabase::MatchContent).name() ==
                     QLatin1String("application/x-lumetta-form"),
                 form);
        QCOMPARE(db.mimeTypeForData(bytes).name() == QLatin1String("application/x-lumetta-form"), form);
    }

    void shippedExamplesAreForms() {
        const QDir examples(QStringLiteral(LUMETTA_EXAMPLES));
        const QStringList forms = examples.entryList({QStringLiteral("*.frm")});
        // Without this an empty folder would pass, as the loop would check nothing.
        QVERIFY(!forms.isEmpty());
        QMimeDatabase db;
        for (const QString& name : forms) {
            QCOMPARE(db.mimeTypeForFile(examples.filePath(name)).name(),
                     QStringLiteral("application/x-lumetta-form"));
            // The default mode above may settle on the .frm suffix; this one proves that the
            // example's own first bytes identify it.
            QCOMPARE(db.mimeTypeForFile(examples.filePath(name), QMimeDatabase::MatchContent).name(),
                     QStringLiteral("application/x-lumetta-form"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMimeTypes)
#include "tst_mimetypes.moc"
