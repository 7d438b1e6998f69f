// SPDX-License-Identifier: GPL-3.0-or-later
// Help ▸ About Sorvane Lumetta: version, Qt version, the libraries' licences, the icon.

#include "help/About.h"

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <zlib.h>

class TestAbout : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;

private slots:
    void initTestCase() { core::ScreenMetrics::instance().setFixed(15, 15); }

    void helpMenuOpensTheBox() {
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        QAction* item = b->action(QStringLiteral("mnuAbout"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&About Sorvane Lumetta"));
        QVERIFY(item->isEnabled());
        item->trigger();
        auto* box = b->findChild<help::About*>(QStringLiteral("About"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("About Sorvane Lumetta"));
        const QString text = box->findChild<QLabel*>(QStringLiteral("AboutText"))->text();
        QVERIFY(text.contains(QStringLiteral("Sorvane Lumetta 4.2")));
        QVERIFY(text.contains(QStringLiteral("8-July-97")));
        QVERIFY2(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("LGPL-3.0")));
        QVERIFY(text.contains(QStringLiteral("zlib ") + QString::fromLatin1(zlibVersion())));
        QVERIFY(text.contains(QStringLiteral("zlib License")));
        QVERIFY(text.contains(QStringLiteral("libzint (bar codes) ") + help::About::zintVersion()));
        QVERIFY(text.contains(QStringLiteral("BSD 3-Clause")));
        // No message box is used for it.
        QCOMPARE(m_dialogs.calls.size(), 0);
        const QPixmap icon = box->findChild<QLabel*>(QStringLiteral("AboutIcon"))->pixmap();
        QVERIFY(!icon.isNull());
        // OK closes the box.
        QPointer<help::About> watch(box);
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(watch.isNull());
    }

    // Every library names its licence, a version and where to read the licence.
    void everyLibraryHasALicence() {
        const auto libs = help::About::libraries();
        QVERIFY(libs.size() >= 2);
        for (const auto& l : libs) {
            QVERIFY2(!l.version.isEmpty(), qPrintable(l.name));
            QVERIFY2(!l.licence.isEmpty(), qPrintable(l.name));
            QVERIFY2(l.url.startsWith(QLatin1String("https://")), qPrintable(l.name));
        }
    }

    // libzint reports its version as one number; the box shows it as the library's release.
    void zintVersionText() {
        const QString v = help::About::zintVersion();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+(\\.\\d+)?$")).match(v).hasMatch(),
                 qPrintable(v));
        QVERIFY2(v.startsWith(QLatin1String("2.")), qPrintable(v));
    }

    // Without an installed theme icon the drawing built into the program is shown.
    void iconIsBuiltIn() {
        const QIcon icon(QStringLiteral(":/lumetta/org.sorvane.Lumetta.svg"));
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(48, 48).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        // The tile's teal above the cards, not an empty picture.
        const QColor c = image.pixelColor(24, 6);
        QVERIFY2(c.alpha() == 255 && c.blue() > c.red(), qPrintable(c.name()));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
