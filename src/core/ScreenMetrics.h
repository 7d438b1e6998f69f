// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's twips per pixel, the one way the program turns twips into pixels and back.
// Read from the primary screen on refresh(); tests fix it (15 twips per pixel is 96 dpi).

namespace core {

class ScreenMetrics {
public:
    static ScreenMetrics& instance();

    // Re-reads the screen unless fixed values were set.
    void refresh();
    // Fixes the metrics (tests); refresh() then keeps them.
    void setFixed(double twipsPerPixelX, double twipsPerPixelY);

    double twipsPerPixelX() const { return m_x; }
    double twipsPerPixelY() const { return m_y; }

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double pixelsToTwipsX(double px) const { return px * m_x; }
    double pixelsToTwipsY(double px) const { return px * m_y; }

    int screenWidthTwips() const;
    int screenHeightTwips() const;

private:
    double m_x = 15;
    double m_y = 15;
    bool m_fixed = false;
};

} // namespace core
