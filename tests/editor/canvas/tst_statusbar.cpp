// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar writes the pointer's place and the current object's size as the user's locale
// writes numbers (a decimal comma in German and French, as Position and Size shows them); in the
// C locale and in English its texts stay exactly as they were.

#include "EditorFixture.h"
#include "document/Arrange.h"
#include "document/Format.h"

#include <QLabel>

class TestStatusBar : public QObject {
    Q_OBJECT
    EditorFixture f;

private slots:
    void cleanup() {
        f.close();
        QLocale::setDefault(QLocale::c());
    }

    void numbersInTheUsersLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("object");
        QTest::newRow("C, inches") << "C" << false << "X 1.000 in   Y 0.500 in"
                                   << "Rectangle   1.200 in \u00d7 0.600 in";
        QTest::newRow("C, millimetres") << "C" << true << "X 25.4 mm   Y 12.7 mm"
                                        << "Rectangle   30.5 mm \u00d7 15.2 mm";
        QTest::newRow("English, inches") << "en_US" << false << "X 1.000 in   Y 0.500 in"
                                         << "Rectangle   1.200 in \u00d7 0.600 in";
        QTest::newRow("German, inches") << "de_DE" << false << "X 1,000 in   Y 0,500 in"
                                        << "Rectangle   1,200 in \u00d7 0,600 in";
        QTest::newRow("German, millimetres") << "de_DE" << true << "X 25,4 mm   Y 12,7 mm"
                                             << "Rectangle   30,5 mm \u00d7 15,2 mm";
        QTest::newRow("French, millimetres") << "fr_FR" << true << "X 25,4 mm   Y 12,7 mm"
                                             << "Rectangle   30,5 mm \u00d7 15,2 mm";
    }

    void numbersInTheUsersLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, millimetres);
        QLocale::setDefault(QLocale(locale));
        QVERIFY(f.open());
        core::SheetFormat format = f.doc().format();
        format.mmUnits = millimetres;
        format.inchUnits = !millimetres;
        document::changeFormat(f.doc(), format, QStringLiteral("unit"));
        const core::ElementRef r = f.create("mnuSquare");
        QVERIFY(document::setObjectsBounds(f.doc(), f.state(), {r}, QRectF(2880, 2880, 1728, 864)));
        f.b->updateStatus();
        // The pointer one inch across and half an inch down the label (15 twips a pixel, 100 %).
        QWidget* canvas = f.b->canvas();
        const QPoint at = f.b->canvas()->view().pixelPoint(QPointF(1440, 720));
        QTest::mouseMove(canvas, at + QPoint(5, 5));
        QTest::mouseMove(canvas, at);

        auto* positionField = f.b->findChild<QLabel*>(QStringLiteral("StatusPosition"));
        auto* objectField = f.b->findChild<QLabel*>(QStringLiteral("StatusObject"));
        QVERIFY(positionField && objectField);
        QFETCH(QString, position);
        QFETCH(QString, object);
        QTRY_COMPARE(positionField->text(), position);
        QTRY_COMPARE(objectField->text(), object);
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
