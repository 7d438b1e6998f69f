// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/InsertCommands.h"

#include "print/FieldReferences.h"
#include "print/Fields.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <algorithm>

namespace editor::objects {

// Builds the texts that stand for import fields and serial numbers, and runs the field lists of
// the panels. A list's row is the field number, so fillImportList has to run before
// nameImportList, which relabels existing rows, and before chosen rows are turned into "[n]"
// references. Opening and closing a list switch the button's caption, which importListOpen reads
// back as the list's state. insertFieldReference works on a text that exists already and adds the
// import marker where it is lacking.
void fillImportList(QListWidget* list) {
    list->clear();
    list->addItem(QString());
    for (int n = 1; n <= 15; ++n)
        list->addItem(QString::number(n));
}

void nameImportList(QListWidget* list, const print::Fields& names) {
    int widest = 0;
    const QFontMetrics metrics(list->font());
    // Starts at 1 because row 0 is the empty entry and keeps its blank text.
    for (int n = 1; n < list->count(); ++n) {
        const QString name = names.name(n).left(40);
        const QString text = name.isEmpty() ? QString::number(n) : QStringLiteral("%1  %2").arg(n).arg(name);
        list->item(n)->setText(text);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Names widen the list so that they can be read: to the left, its right edge staying at the
    // panel's, as far as the names need and no further than the nearest control on its left in
    // the rows it spans (it covers no other control). Numbers alone keep its own place.
    if (!list->property("designGeometry").isValid())
        list->setProperty("designGeometry", list->geometry());
    // The first geometry is kept as a property, so a later call starts from the original place and
    // does not build on an earlier widening.
    const QRect design = list->property("designGeometry").toRect();
    const int wanted = widest + 2 * list->frameWidth() + 12 + list->verticalScrollBar()->sizeHint().width();
    int left = design.left();
    if (names.hasNames() && wanted > design.width()) {
        // QRect::right() is the last pixel inside, hence the + 1. A list from 76 to 116 that wants
        // 100 pixels gets left = 117 - 100 = 17; a neighbour ending at 30 then moves it to 34,
        // which leaves a width of 83.
        left = std::max(4, design.right() + 1 - wanted);
        if (QWidget* parent = list->parentWidget()) {
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = other->geometry();
                if (other == list || other->isHidden() || g.top() > design.bottom() ||
                    g.bottom() < design.top() || g.left() >= design.left())
                    continue;
                left = std::max(left, g.right() + 4);
            }
        }
        // A neighbour that reaches under the list's left edge could push left too far; this keeps
        // the list at least as wide as its design.
        left = std::min(left, design.left());
    }
    list->setGeometry(left, design.top(), design.right() + 1 - left, design.height());
}

void openImportList(QListWidget* list, QPushButton* button, bool deselect) {
    if (deselect)
        list->clearSelection();
    list->show();
    list->raise();
    button->setText(QCoreApplication::translate("Objects", "&OK Import"));
}

void closeImportList(QListWidget* list, QPushButton* button) {
    list->clearSelection();
    list->hide();
    button->setText(QCoreApplication::translate("Objects", "&Import"));
}

bool importListOpen(const QPushButton* button) {
    // The caption is the state, so code that changes it must use these same texts. Anything but
    // "&OK Import" counts as closed, also "&Import " with a blank at its end.
    return button->text() == QCoreApplication::translate("Objects", "&OK Import");
}

QString importFieldPart(const QListWidget* list) {
    // The numbers come from the rows, not from the entries' texts, so naming the fields does not
    // alter the result. Rows 2 and 5 chosen give "[2]" and "[5]" on two lines.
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

InsertedReference insertFieldReference(const QString& caption, int from, int to, const QString& reference,
                                       bool rotated) {
    const QString marker = QStringLiteral("*Import*");
    // The old text is dropped here. The reference "[3]" gives "*Import*[3]" with the cursor at 8 +
    // 3 = 11.
    if (caption.trimmed().isEmpty() || caption == QLatin1String("Text Placeholder"))
        return {marker + reference, int(marker.size() + reference.size())};
    const int size = int(caption.size());
    // from is limited first because it is the lower bound for to. In "Dear X" with 5 to 6
    // selected, "[3]" gives "Dear [3]" and the cursor 8.
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    QString text = caption.left(from) + reference + caption.mid(to);
    int cursor = from + int(reference.size());
    if (!print::markedForImport(text, rotated)) {
        // A rotated text is trimmed before its marker is looked for: the marker goes in front of
        // what it keeps.
        text.prepend(marker);
        // The marker's 8 characters move the reference along, so a cursor at 8 becomes 16.
        cursor += int(marker.size());
    }
    return {text, cursor};
}

QString numberingPrompt() {
    return QCoreApplication::translate(
               "Objects",
               "Enter the starting number.  The incrementing serial number may be a prefix, a suffix "
               "or it may be embedded.") +
           QCoreApplication::translate("Objects", "  Leading zeros are retained as digit placeholders.") +
           QStringLiteral("\r\n") +
           QCoreApplication::translate("Objects", "Examples: 123, AA123, 123XX, AA123XX, AA0001XX.");
}

QString numberingTitle() {
    return QCoreApplication::translate("Objects", "Automatic Numbering");
}

QString numberingPlaceholder(const QString& answer) {
    // Blanks alone count as no answer. Any other answer is kept untrimmed: "AA123" gives
    // "*Numbering* AA123".
    if (answer.trimmed().isEmpty())
        return QString();
    return QStringLiteral("*Numbering* ") + answer;
}

QChar singleByteCharacter(int code) {
    if (code < 0 || code > 255)
        return QChar();
    // 0xA0..0xFF are the same in Windows-1252 and Latin-1; the decoder covers 0x80..0x9F too.
    QStringDecoder dec("windows-1252");
    // Code 0x80 decodes to the euro sign. When no decoder is available, the fallback below returns
    // the code itself as the character, which differs from Windows-1252 in the range 0x80 to 0x9F.
    if (dec.isValid()) {
        const char byte = char(code);
        const QString s = dec.decode(QByteArrayView(&byte, 1));
        if (s.size() == 1)
            return s.at(0);
    }
    return QChar(char16_t(code));
}

} // namespace editor::objects
