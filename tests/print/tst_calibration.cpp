// SPDX-License-Identifier: GPL-3.0-or-later
// Printer calibration offsets: kept per printer in the user's settings, bounded, and parsed from
// what a user types (the boxes of Calibrate, --offset).

#include "print/Calibration.h"

#include <QTemporaryDir>
#include <QTest>

using print::Calibration;

class TestCalibration : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void keptPerPrinter() {
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF());
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Office"), QPointF(1.5, -0.25)));
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Label printer/2 [x=y]"), QPointF(-20, 20)));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF(1.5, -0.25));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Label printer/2 [x=y]")), QPointF(-20, 20));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("office")), QPointF());
        QVERIFY(QFile::exists(m_config.path() + QStringLiteral("/lumetta/calibration.ini")));
        // Out of range is refused and keeps what was there; (0, 0) forgets.
        QVERIFY(!Calibration::setOffsetMm(QStringLiteral("Office"), QPointF(20.5, 0)));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF(1.5, -0.25));
        QVERIFY(Calibration::setOffsetMm(QStringLiteral("Office"), QPointF()));
        QCOMPARE(Calibration::offsetMm(QStringLiteral("Office")), QPointF());
        QVERIFY(!Calibration::setOffsetMm(QString(), QPointF(1, 1)));
    }

    // The back pages' offset is kept beside the front's, and only once it is set.
    void backOffsetKeptApart() {
        const QString printer = QStringLiteral("Duplex");
        QVERIFY(!Calibration::backOffsetMm(printer));
        QVERIFY(Calibration::setOffsetMm(printer, QPointF(1, 2)));
        QVERIFY(!Calibration::backOffsetMm(printer));
        QVERIFY(Calibration::setBackOffsetMm(printer, QPointF(-0.5, 0)));
        QCOMPARE(*Calibration::backOffsetMm(printer), QPointF(-0.5, 0));
        QCOMPARE(Calibration::offsetMm(printer), QPointF(1, 2));
        QVERIFY(!Calibration::setBackOffsetMm(printer, QPointF(0, -21)));
        QCOMPARE(*Calibration::backOffsetMm(printer), QPointF(-0.5, 0));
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
        QTest::newRow("typographic minus") << "\u22121,1" << true << QPointF(-1, 1);
        QTest::newRow("beyond 20") << "20.01,0" << false << QPointF();
        QTest::newRow("one value") << "3" << false << QPointF();
        QTest::newRow("three values") << "1,2,3" << false << QPointF();
        QTest::newRow("not numbers") << "a,b" << false << QPointF();
        QTest::newRow("infinite") << "inf,0" << false << QPointF();
    }
    void offsets() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QPointF, mm);
        const auto v = Calibration::parseOffset(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, mm);
    }

    void millimetresToTwips() { QCOMPARE(Calibration::toTwips(QPointF(25.4, -12.7)), QPointF(1440, -720)); }
};

QTEST_APPLESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
