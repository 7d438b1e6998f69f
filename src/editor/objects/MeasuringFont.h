// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor window's own font, which serves to measure rotated text: it follows the font of the
// rotated text being edited (selection copies the object's font into it, a new rotated text sets
// "Arial" 12, the style boxes and the font dialog change it).

#include "core/Fonts.h"

#include <QFont>
#include <QString>

namespace editor::objects {

struct MeasuringFont {
    QString name = QStringLiteral("Arial");
    double size = 12;
    bool bold = false;
    bool underline = false;
    bool italic = false;

    QFont font() const { return core::elementFont(name, size, bold, italic, underline); }
};

} // namespace editor::objects
