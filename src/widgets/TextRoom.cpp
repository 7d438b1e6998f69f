// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextRoom.h"

#include <QAbstractButton>
#include <QFontMetrics>

namespace widgets {

namespace {
// The caption as drawn: "&&" shows one '&', a single '&' marks the accelerator and is not drawn.
QString shown(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        out.append(caption.at(i));
    }
    return out;
}
} // namespace

void TextRoom::keepRoom(QAbstractButton* button, const char* englishCaption, Grow grow) {
    const QFontMetrics fm(button->font());
    const int extra = fm.horizontalAdvance(shown(button->text())) -
                      fm.horizontalAdvance(shown(QString::fromUtf8(englishCaption)));
    if (extra <= 0)
        return;
    QRect r = button->geometry();
    if (grow == Grow::AboutCentre)
        r.moveLeft(r.left() - extra / 2);
    r.setWidth(r.width() + extra);
    button->setGeometry(r);
}

} // namespace widgets
