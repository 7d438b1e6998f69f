// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"
#include "core/ShownNumbers.h"

#include <QTest>
#include <clocale>

using namespace core;

// Checks the number readers, the integer arithmetic and the number writers against tables of
// expected values. Reading starts from leadingNumber, which takes the number at the front of a
// text and gives 0 if there is none; the tests of the writers feed their texts back through it.
// Two tests change process-wide state, the C library's numeric locale and Qt's default locale, and
// put it back for the tests that follow.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "720" << 720.0;
        QTest::newRow("decimal") << "316.8" << 316.8;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("negative") << "-12.25" << -12.25;
        QTest::newRow("blanks then number") << "  42abc" << 42.0;
        QTest::newRow("text") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // Overflow gives the largest finite double, so callers do not get an infinity from a text.
        QTest::newRow("huge exponent is finite") << "1e999" << 1.7976931348623157e308;
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("plus sign") << "+7.5" << 7.5;
        // D works as an exponent letter just like E: 2.5 times 10 to the 2nd is 250.
        QTest::newRow("D exponent") << "2.5D2" << 250.0;
        QTest::newRow("lower d exponent") << "-4d-1" << -0.4;
        QTest::newRow("tiny exponent is zero") << "1e-999" << 0.0;
        QTest::newRow("point without digits after") << "3." << 3.0;
        // The digit 1 stands at the 81st decimal place, so the exponent 81 brings it back to
        // exactly 1. Cutting the long text short would lose the digit or the exponent.
        QTest::newRow("longer than a short number")
            << QStringLiteral("0.") + QString(80, u'0') + QStringLiteral("1e81") << 1.0;
        QTest::newRow("many digits") << QStringLiteral("1") + QString(70, u'0') << 1e70;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(core::leadingNumber(text), expected);
        // The same under a C library locale whose decimal separator is a comma (a Qt program
        // takes the desktop's locale).
        const QByteArray was = setlocale(LC_NUMERIC, nullptr);
        // Systems spell the locale's name differently. Where neither is installed both calls
        // return null and this part is left out without a message.
        if (setlocale(LC_NUMERIC, "de_DE.UTF-8") || setlocale(LC_NUMERIC, "de_DE.utf8")) {
            const double inGerman = core::leadingNumber(text);
            // The locale is restored before the comparison, since a failing QCOMPARE returns at
            // once and would leave the German locale set for the other tests.
            setlocale(LC_NUMERIC, was.constData());
            QCOMPARE(inGerman, expected);
        }
    }

    void boolForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("lower false") << "false" << false;
        QTest::newRow("upper TRUE") << "TRUE" << true;
        QTest::newRow("minus one") << "-1" << true;
        QTest::newRow("zero") << "0" << false;
        // Neither a form of True nor a number other than zero, so it reads as false.
        QTest::newRow("garbage") << "yes" << false;
    }
    void boolForms() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(readBool(text), expected);
    }

    void roundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        // 2.5 lies halfway between 2 and 3 and goes to the even 2; 3.5 goes to the even 4.
        // Rounding halves up would give 3 here.
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.6") << 2.6 << qint64(3);
        // NaN has to become 0 before the cast, as converting NaN to an integer is undefined.
        QTest::newRow("nan") << qQNaN() << qint64(0);
    }
    void roundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(qint64(roundHalfEven(value)), expected);
    }

    void int16Clamps() {
        // Out-of-range values stop at the nearest limit and do not wrap round.
        QCOMPARE(int(readInt16(u"1e30")), 32767);
        QCOMPARE(int(readInt16(u"-99999")), -32768);
        QCOMPARE(int(readInt16(u"12.5")), 12);
    }

    void divisionTruncatesAndSurvivesZero() {
        // -7 / 2 is -3.5, cut towards zero to -3; the remainder -1 keeps the identity -3 * 2 + -1
        // = -7. A zero divisor yields 0 for both functions.
        QCOMPARE(qint64(intDiv(-7, 2)), qint64(-3));
        QCOMPARE(qint64(intMod(-7, 2)), qint64(-1));
        QCOMPARE(qint64(intDiv(7, 0)), qint64(0));
        QCOMPARE(qint64(intMod(7, 0)), qint64(0));
    }

    void singleText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 720.0f << "720";
        QTest::newRow("one decimal") << 316.8f << "316.8";
        QTest::newRow("quarter") << 0.25f << "0.25";
        QTest::newRow("negative") << -12.5f << "-12.5";
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("large no exponent") << 1.0e7f << "10000000";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative zero") << -0.0f << "0";
        // A float is written with seven significant digits, so a third ends after seven threes.
        QTest::newRow("third") << float(1.0 / 3.0) << "0.3333333";
    }
    void singleText() {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(core::singleText(value), expected);
    }

    void doubleText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 1440.0 << "1440";
        QTest::newRow("fraction") << 0.3125 << "0.3125";
        // The product may differ from 446.4 in its last binary digits; rounding to 15 significant
        // digits hides that.
        QTest::newRow("446.4") << 0.31 * 1440 << "446.4";
        QTest::newRow("15 digits kept") << 123456789.012345 << "123456789.012345";
        // The value has 16 significant digits, so the final 56 is rounded to 6.
        QTest::newRow("16th digit rounded") << 0.1234567890123456 << "0.123456789012346";
        QTest::newRow("large, no exponent") << 1e30 << "1000000000000000000000000000000";
        QTest::newRow("large with digits") << -1.5e20 << "-150000000000000000000";
        QTest::newRow("tiny, no exponent") << 2.5e-7 << "0.00000025";
        QTest::newRow("nan") << qQNaN() << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void doubleText() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(core::doubleText(value), expected);
        // The reader is compared with std::stod on the same text and not with value, because the
        // text may hold fewer digits than value does.
        if (!qIsNaN(value))
            QCOMPARE(core::leadingNumber(expected), std::stod(expected.toStdString()));
    }

    void singleTextReadsBack() {
        // The cast back to float must give the very same value, so writing and reading again does
        // not make a number drift.
        for (float v : {0.1f, 1440.5f, 446.4f, 57.6f, 16387.0f, 3.14159f})
            QCOMPARE(float(core::leadingNumber(core::singleText(v))), v);
    }

    // The windows' numbers in the user's locale, never with group separators, and read back
    // through the plain decimal readers; a text in the other form is left as it is.
    void shownNumbers_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");   // what a user types there
        QTest::addColumn<QString>("asPoint"); // typed, for the plain decimal readers
        // The comma is no decimal separator in this locale, so the typed text must come back
        // unchanged.
        QTest::newRow("C") << "C" << 1234.5 << 'f' << 2 << "1234.50"
                           << "0,5"
                           << "0,5";
        QTest::newRow("English") << "en_US" << 1234.5 << 'f' << 2 << "1234.50"
                                 << "0,5"
                                 << "0,5";
        QTest::newRow("German") << "de_DE" << 1234.5 << 'f' << 2 << "1234,50"
                                << "0,5"
                                << "0.5";
        // A point typed under a comma locale is left alone and still reads as 1.25.
        QTest::newRow("German, g") << "de_DE" << 0.3125 << 'g' << 6 << "0,3125"
                                   << "1.25"
                                   << "1.25";
        // -12.26 with one decimal rounds to -12.3, shown with the locale's comma.
        QTest::newRow("French, negative") << "fr_FR" << -12.26 << 'f' << 1 << "-12,3"
                                          << "12,25"
                                          << "12.25";
        QTest::newRow("Spanish") << "es_ES" << 5040.0 << 'f' << 3 << "5040,000"
                                 << "3,5"
                                 << "3.5";
    }
    void shownNumbers() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, asPoint);
        // The functions under test take no locale argument, so each row sets the default one.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(core::shownNumber(value, format, precision), shown);
        QCOMPARE(core::withDecimalPoint(typed), asPoint);
        // The expected value is made by swapping the comma by hand, independently of
        // withDecimalPoint: "1234,50" becomes 1234.5 both ways.
        QCOMPARE(core::leadingNumber(core::withDecimalPoint(shown)),
                 QLocale::c().toDouble(shown.replace(u',', u'.')));
        QLocale::setDefault(QLocale::c());
    }
};

// No application object is created, so Qt does not load the desktop's locale and the run starts in
// the C locale.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
