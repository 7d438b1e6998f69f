// SPDX-License-Identifier: GPL-3.0-or-later
// Printer calibration offsets: kept per printer in the user's settings, bounded, and parsed from
// what a user types (the boxes of Calibrate, --offset).

#include "print/Calibration.h"
#include "print/CalibrationQuestions.h"

#include "ScriptedDialogs.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using print::Calibration;

// Checks how printer offsets in millimetres are stored, limited, parsed, asked for and converted
// to twips. initTestCase redirects the configuration folder to a temporary one before any offset
// is read or written, so the settings of the person running the tests stay untouched. The tests
// share that one settings file, and therefore use printer names of their own or set the starting
// value they need. Front and back offsets are separate entries: a front offset that was never set
// reads as (0, 0), a back offset as no value.
class TestCalibration : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void keptPerPrinter() {
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF());
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Office"), QPointF(1.5, -0.25)));
        // Slash, brackets and equals sign all have a meaning in an ini file or in QSettings keys,
        // so this name shows that they survive the round trip. The values sit exactly on the
        // limits of -20 and 20, which are allowed.
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Label printer/2 [x=y]"), QPointF(-20, 20)));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF(1.5, -0.25));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Label printer/2 [x=y]")), QPointF(-20, 20));
        // Printer names are case-sensitive: "office" does not find the entry of "Office".
        QCOMPARE(Calibration::offsetMm(QStringLiteral("office")), QPointF());
        QVERIFY(QFile::exists(m_config.path() + QStringLiteral("/lumetta/calibration.ini")));
        // Out of range is refused and keeps what was there; (0, 0) forgets.
        QVERIFY(!Calibration::setOffsetMm(QStringLiteral("Office"), QPointF(20.5, 0)));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF(1.5, -0.25));
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Office"), QPointF()));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF());
        // An empty printer name is refused even with an offset that is in range.
        QVERIFY(!Calibration::setOffsetMm(QString(), QPointF(1, 1)));
    }

    // The back pages' offset is kept beside the front's, and only once it is set.
    void backOffsetKeptApart() {
        const QString printer = QStringLiteral("Duplex");
        QVERIFY(!Calibration::backOffsetMm(printer));
        QVERIFY(Calibration::setOffsetMm(printer, QPointF(1, 2)));
        // Setting the front does not create a back offset, so a caller can tell "not set" from a
        // back offset of (0, 0).
        QVERIFY(!Calibration::backOffsetMm(printer));
        QVERIFY(Calibration::setBackOffsetMm(printer, QPointF(-0.5, 0)));
        QCOMPARE(*Calibration::backOffsetMm(printer), QPointF(-0.5, 0));
        QCOMPARE(Calibration::offsetMm(printer), QPointF(1, 2));
        QVERIFY(!Calibration::setBackOffsetMm(printer, QPointF(0, -21)));
        QCOMPARE(*Calibration::backOffsetMm(printer), QPointF(-0.5, 0));
        // Passing nullopt removes the back entry alone; the front keeps its (1, 2).
        QVERIFY(Calibration::setBackOffsetMm(printer, std::nullopt));
        QVERIFY(!Calibration::backOffsetMm(printer));
        QCOMPARE(Calibration::offsetMm(printer), QPointF(1, 2));
    }

    void offsets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QPointF>("mm");
        QTest::newRow("plain") << "1.5,-2" << true << QPointF(1.5, -2);
        QTest::newRow("blanks") << " 0 , 0.25 " << true << QPointF(0, 0.25);
        QTest::newRow("limits") << "-20,20" << true << QPointF(-20, 20);
        // U+2212 is the minus sign that word processors and web pages use in place of the hyphen.
        QTest::newRow("typographic minus") << "\u22121,1" << true << QPointF(-1, 1);
        QTest::newRow("beyond 20") << "20.01,0" << false << QPointF();
        QTest::newRow("one value") << "3" << false << QPointF();
        QTest::newRow("three values") << "1,2,3" << false << QPointF();
        QTest::newRow("not numbers") << "a,b" << false << QPointF();
        // Qt's number parsing accepts "inf", so a successful conversion is not enough to accept a
        // value.
        QTest::newRow("infinite") << "inf,0" << false << QPointF();
    }
    void offsets() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QPointF, mm);
        const auto v = Calibration::parseOffset(text);
        QCOMPARE(v.has_value(), ok);
        // A refused text yields an empty optional, which must not be dereferenced; the mm column
        // of those rows is only filler.
        if (ok)
            QCOMPARE(*v, mm);
    }

    // The questions show the offset kept and take the answer in the user's locale: a decimal
    // comma in German, a point in English; the settings keep the point.
    void questionsInTheUsersLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("status");
        QTest::newRow("English") << "en_US"
                                 << "1.5"
                                 << "0.25"
                                 << "Printer Desk is shifted by 1.5 mm right and -2 mm down";
        QTest::newRow("German") << "de_DE"
                                << "1,5"
                                << "0,25"
                                << "Printer Desk is shifted by 1,5 mm right and -2 mm down";
        QTest::newRow("German, typed with a point")
            << "de_DE"
            << "1.5"
            << "0,25"
            << "Printer Desk is shifted by 1,5 mm right and -2 mm down";
    }
    void questionsInTheUsersLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, status);
        const QString printer = QStringLiteral("Desk");
        // Each row starts again from 0.25, the value the first question must show; the row before
        // has left (1.5, -2) in the settings.
        Calibration::setOffsetMm(printer, QPointF(0.25, 0));
        QLocale::setDefault(QLocale(locale));
        ScriptedDialogs dialogs;
        // The answers are used in order: first the shift to the right, then the shift down.
        dialogs.inputAnswers = {answer, QStringLiteral("-2")};
        const std::optional<QString> said = print::CalibrationQuestions(dialogs).ask(printer, false);
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the row's locale set for the tests that follow.
        QLocale::setDefault(QLocale::c());
        // No message means both answers were accepted. In German the point is the group separator,
        // yet "1.5" must give 1.5 there and neither an error nor 15.
        QCOMPARE(dialogs.count(QStringLiteral("message")), 0);
        QCOMPARE(dialogs.calls.value(0).kind, QStringLiteral("input"));
        QCOMPARE(dialogs.calls.value(0).initial, shown);
        QCOMPARE(said, std::optional<QString>(status));
        QCOMPARE(Calibration::offsetMm(printer), QPointF(1.5, -2));
    }

    // An inch is 25.4 mm or 1440 twips, so 25.4 mm gives 1440 and -12.7 mm gives -720; the sign is
    // kept.
    void millimetresToTwips() { QCOMPARE(Calibration::toTwips(QPointF(25.4, -12.7)), QPointF(1440, -720)); }
};

QTEST_APPLESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
