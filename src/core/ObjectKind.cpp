// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ObjectKind.h"

#include <QCoreApplication>

namespace core {

// The match is exact and case-sensitive, so "Text" gives None. Image has no row, because
// tagOfKind() has no tag for it either.
ObjectKind kindFromTag(const QString& tag) {
    static const struct {
        const char* tag;
        ObjectKind kind;
    } table[] = {{"text", ObjectKind::Text},
                 {"barcode", ObjectKind::BarCode},
                 {"postnet", ObjectKind::Postnet},
                 {"square", ObjectKind::Square},
                 {"circle", ObjectKind::Circle},
                 {"line", ObjectKind::Line},
                 {"hline", ObjectKind::HorizontalLine},
                 {"vline", ObjectKind::VerticalLine},
                 {"rotate", ObjectKind::RotatedText},
                 {"symbol", ObjectKind::Symbol}};
    for (const auto& row : table)
        if (tag == QLatin1String(row.tag))
            return row.kind;
    return ObjectKind::None;
}

// The inverse of the table in kindFromTag(): a tag changed or added in one place must be changed
// in the other, or a kind no longer survives the trip to text and back.
QString tagOfKind(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return QStringLiteral("text");
    case ObjectKind::BarCode:
        return QStringLiteral("barcode");
    case ObjectKind::Postnet:
        return QStringLiteral("postnet");
    case ObjectKind::Square:
        return QStringLiteral("square");
    case ObjectKind::Circle:
        return QStringLiteral("circle");
    case ObjectKind::Line:
        return QStringLiteral("line");
    case ObjectKind::HorizontalLine:
        return QStringLiteral("hline");
    case ObjectKind::VerticalLine:
        return QStringLiteral("vline");
    case ObjectKind::RotatedText:
        return QStringLiteral("rotate");
    case ObjectKind::Symbol:
        return QStringLiteral("symbol");
    // Image and None end here, and so would a new kind without a case of its own, silently getting
    // an empty tag.
    default:
        return QString();
    }
}

// The names are looked up in the "Objects" translation context at each call, so they follow the
// translator installed at that moment. They are for display and cannot be mapped back to a kind:
// the three line kinds share one name, as do BarCode and Symbol.
QString kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return QCoreApplication::translate("Objects", "Text");
    case ObjectKind::BarCode:
        return QCoreApplication::translate("Objects", "Bar Code");
    case ObjectKind::Postnet:
        return QCoreApplication::translate("Objects", "PostNet Code");
    case ObjectKind::Square:
        return QCoreApplication::translate("Objects", "Rectangle");
    case ObjectKind::Circle:
        return QCoreApplication::translate("Objects", "Oval");
    case ObjectKind::Line:
    case ObjectKind::HorizontalLine:
    case ObjectKind::VerticalLine:
        return QCoreApplication::translate("Objects", "Line");
    case ObjectKind::RotatedText:
        return QCoreApplication::translate("Objects", "Rotated Text");
    case ObjectKind::Image:
        return QCoreApplication::translate("Objects", "Image");
    case ObjectKind::Symbol:
        return QCoreApplication::translate("Objects", "Bar Code");
    // With no default label, a compiler that checks switches over enums can point out a new kind
    // that has no name here.
    case ObjectKind::None:
        break;
    }
    return QString();
}

} // namespace core
