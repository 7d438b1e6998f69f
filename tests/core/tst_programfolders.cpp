// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its shipped files and keeps the user's: beside the program in a build
// folder it can write, in the install prefix and the user's configuration folder otherwise.

#include "core/ProgramValues.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class TestProgramFolders : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    static bool put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private slots:
    // A build folder: the help beside the program, the folder writable.
    void buildFolderKeepsEverythingBesideTheProgram() {
        const QString bin = m_tmp.filePath(QStringLiteral("build/bin"));
        QVERIFY(put(bin + QStringLiteral("/lumetta.hlp"), "<html></html>"));
        core::ProgramValues p;
        p.locate(bin, QStringLiteral("lumetta"), m_tmp.filePath(QStringLiteral("config/lumetta")),
                 QStringLiteral("../share/lumetta"));
        QCOMPARE(p.appDirectory, bin + u'/');
        QCOMPARE(p.shippedDirectory, bin + u'/');
        QCOMPARE(p.userDirectory, bin + u'/');
        QVERIFY(!p.userFolders);
        QCOMPARE(p.settingsPath, bin + QStringLiteral("/lumetta.ini"));
        QCOMPARE(p.helpPath, bin + QStringLiteral("/lumetta.hlp"));
        QCOMPARE(p.defaultFormatPath(), bin + QStringLiteral("/DEFAULT.fmt"));
        QCOMPARE(p.statePath(), bin + QStringLiteral("/lumetta-state.ini"));
    }

    // An installed program: bin/ holds only the program; the shipped files lie in share/lumetta
    // beside it, wherever the prefix was moved.
    void installedProgramFindsItsPrefixAndTheUsersFolder_data() {
        QTest::addColumn<bool>("userIni");
        QTest::addColumn<bool>("userFormat");
        QTest::newRow("only the shipped copies") << false << false;
        QTest::newRow("the user's settings file") << true << false;
        QTest::newRow("the user's DEFAULT.fmt") << false << true;
        QTest::newRow("both of the user's") << true << true;
    }
    void installedProgramFindsItsPrefixAndTheUsersFolder() {
        QFETCH(bool, userIni);
        QFETCH(bool, userFormat);
        QTemporaryDir dir;
        const QString prefix = dir.filePath(QStringLiteral("opt/x"));
        const QString config = dir.filePath(QStringLiteral("home/.config/lumetta"));
        QVERIFY(put(prefix + QStringLiteral("/bin/lumetta"), "program"));
        QVERIFY(put(prefix + QStringLiteral("/share/lumetta/lumetta.hlp"), "<html></html>"));
        QVERIFY(
            put(prefix + QStringLiteral("/share/lumetta/lumetta.ini"), "[Settings]\r\nBarcodeSize=150\r\n"));
        QVERIFY(put(prefix + QStringLiteral("/share/lumetta/DEFAULT.fmt"), "True\r\nFalse\r\n"));
        if (userIni)
            QVERIFY(put(config + QStringLiteral("/lumetta.ini"), "[Settings]\r\nBarcodeSize=220\r\n"));
        if (userFormat)
            QVERIFY(put(config + QStringLiteral("/DEFAULT.fmt"), "False\r\nTrue\r\n"));

        core::ProgramValues p;
        p.locate(prefix + QStringLiteral("/bin"), QStringLiteral("lumetta"), config,
                 QStringLiteral("../share/lumetta"));
        QVERIFY(p.userFolders);
        QCOMPARE(p.shippedDirectory, prefix + QStringLiteral("/share/lumetta/"));
        QCOMPARE(p.userDirectory, config + u'/');
        QCOMPARE(p.helpPath, prefix + QStringLiteral("/share/lumetta/lumetta.hlp"));
        QCOMPARE(p.settingsPath, (userIni ? config : prefix + QStringLiteral("/share/lumetta")) +
                                     QStringLiteral("/lumetta.ini"));
        QCOMPARE(int(core::readBarcodeSize(p.settingsPath)), userIni ? 220 : 150);
        QCOMPARE(p.defaultFormatPath(), (userFormat ? config : prefix + QStringLiteral("/share/lumetta")) +
                                            QStringLiteral("/DEFAULT.fmt"));
        QCOMPARE(p.statePath(), config + QStringLiteral("/lumetta-state.ini"));
        // Locating writes nothing: the user's folder is made only when something is saved there.
        QCOMPARE(QFileInfo::exists(config), userIni || userFormat);
    }

    // A folder with the shipped files that the user cannot write (a program unpacked into a
    // system folder) keeps reading them there but writes in the user's folder.
    void readOnlyProgramFolderWritesInTheUsersFolder() {
        if (geteuid() == 0)
            QSKIP("root can write every folder");
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("ro"));
        QVERIFY(put(bin + QStringLiteral("/lumetta.hlp"), "<html></html>"));
        QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));
        core::ProgramValues p;
        p.locate(bin, QStringLiteral("lumetta"), dir.filePath(QStringLiteral("cfg")),
                 QStringLiteral("../share/lumetta"));
        QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(p.userFolders);
        QCOMPARE(p.shippedDirectory, bin + u'/');
        QCOMPARE(p.helpPath, bin + QStringLiteral("/lumetta.hlp"));
        QCOMPARE(p.userDirectory, dir.filePath(QStringLiteral("cfg/")));
    }

    void userConfigDirectoryFollowsXdg() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QCOMPARE(core::userConfigDirectory(QStringLiteral("lumetta")),
                 dir.path() + QStringLiteral("/lumetta/"));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
