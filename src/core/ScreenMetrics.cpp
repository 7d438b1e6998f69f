// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace core {

// Converts between twips and pixels through one shared pair of factors, which start at 15 twips
// per pixel. refresh() replaces them from the primary screen, until setFixed() pins them and later
// refreshes change nothing.
ScreenMetrics& ScreenMetrics::instance() {
    static ScreenMetrics metrics;
    return metrics;
}

void ScreenMetrics::refresh() {
    if (m_fixed)
        return;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        double dx = s->logicalDotsPerInchX(), dy = s->logicalDotsPerInchY();
        // At 96 dpi this gives 1440 / 96 = 15. A zero or negative reading keeps the earlier
        // factor, which toPixelsX() divides by.
        if (dx > 0)
            m_x = 1440.0 / dx;
        if (dy > 0)
            m_y = 1440.0 / dy;
    }
}

void ScreenMetrics::setFixed(double x, double y) {
    m_x = x > 0 ? x : 15;
    m_y = y > 0 ? y : 15;
    m_fixed = true;
}

int ScreenMetrics::toPixelsX(double twips) const {
    return int(std::lround(twips / m_x));
}
int ScreenMetrics::toPixelsY(double twips) const {
    return int(std::lround(twips / m_y));
}

int ScreenMetrics::screenWidthTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return int(std::lround((s ? s->availableGeometry().width() : 1600) * m_x));
}

int ScreenMetrics::screenHeightTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return int(std::lround((s ? s->availableGeometry().height() : 1000) * m_y));
}

} // namespace core
