// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CalibrationQuestions.h"

#include "core/ShownNumbers.h"
#include "print/Calibration.h"

#include <QCoreApplication>

namespace print {

// Asks for a printer's offsets one number at a time, front before back and right before down, and
// turns the kept offsets into the twips a job is shifted by. Each question goes through askMm, and
// its first empty result ends the whole sequence. The shift functions read Calibration on each
// call and need no dialogs. The dialogs object is held by reference, so it must outlive this one.
CalibrationQuestions::CalibrationQuestions(core::Dialogs& dialogs) : m_dialogs(dialogs) {}

// Gives nullopt both for a cancelled box (silently) and for a bad answer (after a message), so the
// caller cannot tell them apart; the question is not asked again.
std::optional<double> CalibrationQuestions::askMm(const QString& prompt, double current) {
    const std::optional<QString> answer = m_dialogs.input(
        prompt, QCoreApplication::translate("Calibrate", "Calibrate"), core::shownNumber(current, 'g', 6));
    if (!answer)
        return std::nullopt;
    // Typed as the box showed it: in the user's locale, or with a point.
    const auto mm =
        Calibration::parseMm(answer->isEmpty() ? QStringLiteral("0") : core::withDecimalPoint(*answer));
    // An emptied box was read as 0, so it never lands here. The limits in the message are plain
    // text and must be changed along with kMaxMm.
    if (!mm)
        m_dialogs.message(
            QCoreApplication::translate("Calibrate", "\"%1\" is no offset: enter millimetres from -20 to 20.")
                .arg(*answer),
            QCoreApplication::translate("Calibrate", "Calibrate"), core::MsgButtons::Ok,
            core::MsgIcon::Exclamation);
    return mm;
}

std::optional<QString> CalibrationQuestions::ask(const QString& printer, bool twoSides) {
    const QPointF now = Calibration::offsetMm(printer);
    const auto dx =
        askMm(QCoreApplication::translate(
                  "Calibrate", "How far must the print move to the right, in mm (to the left: negative)?"),
              now.x());
    if (!dx)
        return std::nullopt;
    const auto dy = askMm(
        QCoreApplication::translate("Calibrate", "How far must the print move down, in mm (up: negative)?"),
        now.y());
    if (!dy)
        return std::nullopt;
    // Stored only when both numbers are in, so cancelling the second question leaves the old pair
    // whole. The result can be ignored because askMm let through only numbers within the range.
    Calibration::setOffsetMm(printer, QPointF(*dx, *dy));
    // One arg() call fills all three places in a single pass, so a "%2" inside a printer's name
    // stays as it is.
    QString status =
        QCoreApplication::translate("Calibrate", "Printer %1 is shifted by %2 mm right and %3 mm down")
            .arg(printer, core::shownNumber(*dx, 'g', 6), core::shownNumber(*dy, 'g', 6));
    // With no back offset kept, the boxes start from the front's new numbers: after 1.5 and -0.5
    // they show 1.5 and -0.5.
    if (twoSides) {
        // Two sides: the page printed on the back too; its crosses may lie elsewhere.
        const QPointF back = Calibration::backOffsetMm(printer).value_or(QPointF(*dx, *dy));
        const auto bx =
            askMm(QCoreApplication::translate(
                      "Calibrate", "On the back of the page: how far must the print move to the right, "
                                   "in mm (to the left: negative)?"),
                  back.x());
        if (!bx)
            return std::nullopt;
        const auto by =
            askMm(QCoreApplication::translate(
                      "Calibrate",
                      "On the back of the page: how far must the print move down, in mm (up: negative)?"),
                  back.y());
        if (!by)
            return std::nullopt;
        // Kept as the back's own offset even when it equals the front's; from then on the back no
        // longer follows a change to the front.
        Calibration::setBackOffsetMm(printer, QPointF(*bx, *by));
        status = QCoreApplication::translate("Calibrate", "%1, its back pages by %2 mm right and %3 mm down")
                     .arg(status, core::shownNumber(*bx, 'g', 6), core::shownNumber(*by, 'g', 6));
    }
    return status;
}

QPointF CalibrationQuestions::shiftFor(const QString& printer, bool pdf) {
    // A PDF is never shifted; a printer by its calibration.
    if (pdf)
        return QPointF();
    // For example, 1.5 mm to the right becomes 1.5 * 1440 / 25.4, about 85.04 twips.
    return Calibration::toTwips(Calibration::offsetMm(printer));
}

std::optional<QPointF> CalibrationQuestions::backShiftFor(const QString& printer, bool pdf) {
    if (pdf)
        return std::nullopt;
    const auto mm = Calibration::backOffsetMm(printer);
    // nullopt is passed on rather than turned into (0, 0): it means that the back moves as the
    // front does, while (0, 0) would hold it still.
    return mm ? std::optional<QPointF>(Calibration::toTwips(*mm)) : std::nullopt;
}

} // namespace print
