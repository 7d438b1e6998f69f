// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printer calibration: the shift, in millimetres (right and down positive, at most 20 either
// way), that puts a printer's marks where they belong on the paper, kept per printer in the
// user's settings (calibration.ini in the user's configuration folder, under lumetta/). Every
// job on that printer is shifted by it; a PDF never is.

#include <QPointF>
#include <QString>
#include <optional>

namespace print {

class Calibration {
public:
    static constexpr double kMaxMm = 20;

    // The printer's offset in millimetres; (0, 0) when it has none.
    static QPointF offsetMm(const QString& printer);
    // Keeps (or, for (0, 0), forgets) the printer's offset. false when it is out of range.
    static bool setOffsetMm(const QString& printer, const QPointF& mm);
    // The offset of the printer's back pages (two-sided jobs), kept apart from the front's:
    // nullopt when it has none of its own (the back pages then move as the fronts do).
    static std::optional<QPointF> backOffsetMm(const QString& printer);
    // Keeps the back's offset (nullopt forgets it). false when it is out of range.
    static bool setBackOffsetMm(const QString& printer, const std::optional<QPointF>& mm);
    // Millimetres as twips, the shift of a print job.
    static QPointF toTwips(const QPointF& mm) { return mm * (1440.0 / 25.4); }
    // "DX,DY" in millimetres ("1.5,-0.5"); nullopt when it is not two numbers within kMaxMm.
    static std::optional<QPointF> parseOffset(const QString& text);
    // One offset typed in a box: a number within kMaxMm (a comma may stand for the point).
    static std::optional<double> parseMm(const QString& text);
};

} // namespace print
