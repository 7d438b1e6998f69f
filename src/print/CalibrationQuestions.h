// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Print Control window asks once a printer's calibration page has printed: how far the
// print must move right and down (and, for a form printed on two sides, the same for the back
// pages), each answer in millimetres checked before it is kept as the printer's offsets. Also the
// shifts a job takes from those offsets (none for a PDF).

#include "core/Dialogs.h"

#include <QPointF>
#include <QString>
#include <optional>

namespace print {

class CalibrationQuestions {
public:
    explicit CalibrationQuestions(core::Dialogs& dialogs);

    // Asks for the printer's offsets and keeps them; the status text that tells them, or nullopt
    // when a question was cancelled or answered with no offset (the front's offsets, once
    // answered, are kept all the same).
    std::optional<QString> ask(const QString& printer, bool twoSides);

    // The shift of a job on the printer (its calibration; none for a PDF), twips.
    static QPointF shiftFor(const QString& printer, bool pdf);
    // The calibration's own offset of the printer's back pages, twips (none: as the fronts).
    static std::optional<QPointF> backShiftFor(const QString& printer, bool pdf);

private:
    // One offset in millimetres; nullopt, after its message, for an answer that is none.
    std::optional<double> askMm(const QString& prompt, double current);

    core::Dialogs& m_dialogs;
};

} // namespace print
