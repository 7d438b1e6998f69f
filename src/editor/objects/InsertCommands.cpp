// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/InsertCommands.h"

#include "print/Fields.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <algorithm>

namespace editor::objects {

void fillImportList(QListWidget* list) {
    list->clear();
    list->addItem(QString());
    for (int n = 1; n <= 15; ++n)
        list->addItem(QString::number(n));
}

void nameImportList(QListWidget* list, const print::Fields& names) {
    int widest = 0;
    const QFontMetrics metrics(list->font());
    for (int n = 1; n < list->count(); ++n) {
        const QString name = names.name(n).left(40);
        const QString text = name.isEmpty() ? QString::number(n) : QStringLiteral("%1  %2").arg(n).arg(name);
        list->item(n)->setText(text);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Names widen the list (to the right) so that they can be read; numbers alone keep its width.
    if (!list->property("designWidth").isValid())
        list->setProperty("designWidth", list->width());
    const int design = list->property("designWidth").toInt();
    const int wanted = widest + 2 * list->frameWidth() + 8 + list->verticalScrollBar()->sizeHint().width();
    const int room = list->parentWidget() ? list->parentWidget()->width() - list->x() - 4 : wanted;
    list->resize(names.hasNames() ? std::max(design, std::min(wanted, room)) : design, list->height());
}

void openImportList(QListWidget* list, QPushButton* button, bool deselect) {
    if (deselect)
        list->clearSelection();
    list->show();
    list->raise();
    button->setText(QString::fromUtf16(kOkImportCaption));
}

void closeImportList(QListWidget* list, QPushButton* button) {
    list->clearSelection();
    list->hide();
    button->setText(QStringLiteral("&Import"));
}

bool importListOpen(const QPushButton* button) {
    return button->text() == QString::fromUtf16(kOkImportCaption);
}

QString importFieldPart(const QListWidget* list) {
    QStringList parts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            parts << QStringLiteral("[%1]").arg(i);
    return parts.join(QStringLiteral("\r\n"));
}

QString textImportPlaceholder(const QListWidget* list) {
    return QStringLiteral("*Import*") + importFieldPart(list);
}

QString imageImportPlaceholder(int field) {
    return QStringLiteral("*Import*[%1]").arg(field);
}

QString numberingPrompt() {
    return QStringLiteral(
               "Enter the starting number.  The incrementing serial number may be a prefix, a suffix "
               "or it may be embedded.") +
           QStringLiteral("  Leading zeros are retained as digit placeholders.") + QStringLiteral("\r\n") +
           QStringLiteral("Examples: 123, AA123, 123XX, AA123XX, AA0001XX.");
}

QString numberingTitle() {
    return QStringLiteral("Automatic Numbering");
}

QString numberingPlaceholder(const QString& answer) {
    if (answer.trimmed().isEmpty())
        return QString();
    return QStringLiteral("*Numbering* ") + answer;
}

QChar singleByteCharacter(int code) {
    if (code < 0 || code > 255)
        return QChar();
    // 0xA0..0xFF are the same in Windows-1252 and Latin-1; the decoder covers 0x80..0x9F too.
    QStringDecoder dec("windows-1252");
    if (dec.isValid()) {
        const char byte = char(code);
        const QString s = dec.decode(QByteArrayView(&byte, 1));
        if (s.size() == 1)
            return s.at(0);
    }
    return QChar(char16_t(code));
}

} // namespace editor::objects
