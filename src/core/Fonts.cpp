#include "core/Fonts.h"

#include "core/ScreenMetrics.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace core {

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont elementFont(const QString& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : name);
    double pt = std::isfinite(pointSize) ? std::clamp(pointSize, 1.0, 1000.0) : 9.0;
    // Points to pixels: 20 twips per point, screen twips per pixel.
    double px = pt * 20.0 / ScreenMetrics::instance().twipsPerPixelY();
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QStringList captionLines(const QString& caption) {
    QString t = caption;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

double textWidthTwips(const QString& line, const QFont& font) {
    QFontMetricsF fm(font);
    return fm.horizontalAdvance(line) * ScreenMetrics::instance().twipsPerPixelX();
}

double lineHeightTwips(const QFont& font) {
    QFontMetricsF fm(font);
    return fm.height() * ScreenMetrics::instance().twipsPerPixelY();
}

QSizeF measureText(const QString& caption, const QFont& font) {
    QFontMetricsF fm(font);
    const QStringList lines = captionLines(caption);
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    const auto& m = ScreenMetrics::instance();
    return QSizeF(w * m.twipsPerPixelX(), fm.height() * lines.size() * m.twipsPerPixelY());
}

} // namespace core
