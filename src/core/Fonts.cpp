// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Fonts.h"

#include "core/ScreenMetrics.h"
#include "core/Units.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace core {

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

int elementPixelSize(double pointSize) {
    // The finite test comes first because std::clamp passes a NaN through, and rounding that has
    // no defined result. Infinities also become 9 here.
    const double pt = std::isfinite(pointSize) ? std::clamp(pointSize, 1.0, 1000.0) : 9.0;
    // Points become twips, then pixels: with 20 twips to a point and 15 to a pixel, 12 points give
    // 240 / 15 = 16.
    const double px = pt * kTwipsPerPoint / ScreenMetrics::instance().twipsPerPixelY();
    // QFont refuses a pixel size of 0, which a tiny font on a coarse screen could round to.
    return std::max(1, int(std::lround(px)));
}

QFont elementFont(const QString& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : name);
    f.setPixelSize(elementPixelSize(pointSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QStringList captionLines(const QString& caption) {
    QString t = caption;
    // CR LF must be folded before the lone CR, or each pair would turn into two line ends and add
    // an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

QSizeF measureText(const QString& caption, const QFont& font) {
    QFontMetricsF fm(font);
    const QStringList lines = captionLines(caption);
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    const auto& m = ScreenMetrics::instance();
    // The metrics are in pixels because elementFont sets a pixel size; each axis has its own
    // factor back to twips.
    return QSizeF(w * m.twipsPerPixelX(), fm.height() * lines.size() * m.twipsPerPixelY());
}

} // namespace core
