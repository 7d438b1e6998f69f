// SPDX-License-Identifier: GPL-3.0-or-later
// The cache of shaped lines: a line is shaped from its second sighting in one font, the runs hold
// the line's glyphs where the painter's own layout puts them, and the cache stays bounded without
// lines that never repeat pushing out those that do.

#include "core/Fonts.h"
#include "print/GlyphRunCache.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

using namespace print;

namespace {
QFont printerFont(const QString& family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qsizetype glyphCount(const GlyphRunCache::Shaped& s) {
    qsizetype n = 0;
    for (const QGlyphRun& r : s.runs)
        n += r.glyphIndexes().size();
    return n;
}
} // namespace

class TestGlyphRunCache : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { core::installFontSubstitutions(); }

    void shapedFromTheSecondSighting() {
        GlyphRunCache cache;
        const QFont arial = printerFont(QStringLiteral("Arial"), 200);
        const QString line = QStringLiteral("Springfield 10001");
        QVERIFY(!cache.find(line, arial, Qt::LeftToRight)); // seen once: drawn as text
        const GlyphRunCache::Shaped* shaped = cache.find(line, arial, Qt::LeftToRight);
        QVERIFY(shaped);
        QCOMPARE(glyphCount(*shaped), line.size());
        QCOMPARE(shaped->ascent, QFontMetricsF(arial).ascent());
        // The last glyph ends where the painter's metrics end the line.
        const QGlyphRun& last = shaped->runs.last();
        const QPointF lastPos = last.positions().last();
        const double advance = QFontMetricsF(arial).horizontalAdvance(line);
        const double lastWidth = QFontMetricsF(arial).horizontalAdvance(line.right(1));
        QVERIFY2(std::abs(lastPos.x() + lastWidth - advance) < 0.5, qPrintable(QString::number(lastPos.x())));
        QCOMPARE(lastPos.y(), shaped->ascent); // on the base line
        // Another font, another direction: other entries, each seen once so far.
        QVERIFY(!cache.find(line, printerFont(QStringLiteral("Arial"), 200, true), Qt::LeftToRight));
        QVERIFY(!cache.find(line, arial, Qt::RightToLeft));
        QCOMPARE(cache.find(line, arial, Qt::LeftToRight), shaped);
    }

    void staysBounded() {
        GlyphRunCache cache;
        const QFont arial = printerFont(QStringLiteral("Arial"), 200);
        for (qsizetype i = 0; i < GlyphRunCache::kMaxLines + 10; ++i) {
            cache.find(QString::number(i), arial, Qt::LeftToRight);
            QVERIFY(cache.lines() <= GlyphRunCache::kMaxLines);
        }
        // Full, it started afresh: the early lines are new again, the last ones are known.
        QVERIFY(!cache.find(QStringLiteral("0"), arial, Qt::LeftToRight));
        QVERIFY(cache.find(QString::number(GlyphRunCache::kMaxLines + 9), arial, Qt::LeftToRight));
        // Many fonts: bounded as well.
        for (int px = 100; px < 140; ++px)
            cache.find(QStringLiteral("x"), printerFont(QStringLiteral("Arial"), px), Qt::LeftToRight);
        QVERIFY(cache.lines() <= GlyphRunCache::kMaxLines);
    }

    // Lines that never repeat (names, serial numbers) pass by the thousand between two labels of
    // one town: the town's line stays shaped, and one-off lines are still not kept shaped.
    void repeatedLineOutlastsOneOffLines() {
        GlyphRunCache cache;
        const QFont arial = printerFont(QStringLiteral("Arial"), 200);
        const QString town = QStringLiteral("Springfield");
        QVERIFY(!cache.find(town, arial, Qt::LeftToRight));
        QVERIFY(cache.find(town, arial, Qt::LeftToRight));
        for (qsizetype i = 0; i < 3 * GlyphRunCache::kMaxLines; ++i) {
            QVERIFY(!cache.find(QStringLiteral("Customer %1").arg(i), arial, Qt::LeftToRight));
            QVERIFY(cache.lines() <= 2 * GlyphRunCache::kMaxLines);
        }
        const GlyphRunCache::Shaped* shaped = cache.find(town, arial, Qt::LeftToRight);
        QVERIFY(shaped);
        QCOMPARE(glyphCount(*shaped), town.size());
        // A line seen once, then again after the noted lines started afresh, counts as new.
        QVERIFY(!cache.find(QStringLiteral("Customer 0"), arial, Qt::LeftToRight));
    }

    void emptyLine() {
        GlyphRunCache cache;
        const QFont arial = printerFont(QStringLiteral("Arial"), 200);
        QVERIFY(!cache.find(QString(), arial, Qt::LeftToRight));
        const GlyphRunCache::Shaped* shaped = cache.find(QString(), arial, Qt::LeftToRight);
        QVERIFY(shaped);
        QCOMPARE(glyphCount(*shaped), 0);
    }
};

QTEST_MAIN(TestGlyphRunCache)
#include "tst_glyphruncache.moc"
