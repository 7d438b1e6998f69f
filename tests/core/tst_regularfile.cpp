// SPDX-License-Identifier: GPL-3.0-or-later
// Opening outside files: only regular files within the caller's limit open; a directory, a
// device and a FIFO with no writer are refused at once, without blocking.

#include "core/RegularFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestRegularFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Makes the two files the rows below depend on: ten.txt with exactly ten bytes, closed so that
    // its size is final, and a FIFO that nothing ever opens for writing.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QFile f(m_dir.filePath(QStringLiteral("ten.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
        f.close();
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    }

    void opens_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("result");
        const QString ten = m_dir.filePath(QStringLiteral("ten.txt"));
        QTest::newRow("regular file") << ten << qint64(-1) << int(core::FileOpen::Opened);
        // The limit is inclusive and -1 means no limit: ten bytes open with a limit of 10 and give
        // TooLarge with a limit of 9.
        QTest::newRow("at the limit") << ten << qint64(10) << int(core::FileOpen::Opened);
        QTest::newRow("past the limit") << ten << qint64(9) << int(core::FileOpen::TooLarge);
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none")) << qint64(-1)
                                 << int(core::FileOpen::Missing);
        // An empty path counts as Missing, like a name that does not exist, and not as NotRegular.
        QTest::newRow("empty path") << QString() << qint64(-1) << int(core::FileOpen::Missing);
        QTest::newRow("directory") << m_dir.path() << qint64(-1) << int(core::FileOpen::NotRegular);
        QTest::newRow("device") << QStringLiteral("/dev/zero") << qint64(-1)
                                << int(core::FileOpen::NotRegular);
        QTest::newRow("fifo without a writer")
            << m_dir.filePath(QStringLiteral("pipe")) << qint64(-1) << int(core::FileOpen::NotRegular);
    }
    void opens() {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(int, result);
        QFile file;
        // (A FIFO opened for reading the plain way would wait here for a writer.)
        QCOMPARE(int(core::openRegularFile(file, path, limit)), result);
        // The result and the state of the file must agree: a refused file is left closed, so a
        // caller that tests either one takes the same branch. The read then shows that opening
        // consumed none of the ten bytes.
        QCOMPARE(file.isOpen(), result == int(core::FileOpen::Opened));
        if (file.isOpen())
            QCOMPARE(file.readAll(), QByteArray("0123456789"));
    }
};

QTEST_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
