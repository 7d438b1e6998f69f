// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/FieldMenu.h"

#include "print/FieldReferences.h"
#include "print/ImportSource.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace editor::objects {

namespace {
// A sample or a name as one short line of a menu ("&" would make a mnemonic).
QString menuText(QString text) {
    // The pair goes first, so that a CR LF becomes one space and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    // A text of 41 characters or more becomes 39 and the ellipsis, 40 in all.
    if (text.size() > 40)
        text = text.left(39) + u'\u2026';
    // Doubled only after the cut, so that the limit counts shown characters and no pair is split.
    text.replace(u'&', QLatin1String("&&"));
    return text;
}
} // namespace

FieldMenu::FieldMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("Fieldmenu"));
    // One connection serves every entry: the reference travels as the action's data, so refilling
    // the menu needs no new connections.
    connect(this, &QMenu::triggered, this, [this](QAction* a) {
        const QString reference = a->data().toString();
        if (!reference.isEmpty())
            emit chosen(reference);
    });
}

// Rebuilds the whole menu, so it can be called again before each showing. The heading tells which
// case applies, and the entries follow from the field count alone.
void FieldMenu::fill(const print::ImportSource& source) {
    clear();
    print::FieldReferences fields;
    // A spreadsheet still read on a worker is not waited for: its fields are offered by number.
    const bool read =
        !source.reading() && fields.read(source.path(), source.header(), source.separator(), source.sheet());
    const QString file = QFileInfo(source.path()).fileName();
    QString heading;
    if (source.reading())
        heading =
            QCoreApplication::translate("Objects", "%1 is being read: fields by number").arg(menuText(file));
    else if (source.path().isEmpty())
        heading = QCoreApplication::translate(
            "Objects", "No import file chosen (Print Control, Browse): fields by number");
    else if (!read || fields.count() == 0)
        heading =
            QCoreApplication::translate("Objects", "%1 cannot be read: fields by number").arg(menuText(file));
    else
        heading = QCoreApplication::translate("Objects", "Fields of %1").arg(menuText(file));
    QAction* title = addAction(heading);
    title->setEnabled(false);
    addSeparator();
    // With no fields to list, 15 numbered entries stand in.
    const int count = fields.count() > 0 ? fields.count() : 15;
    for (int n = 1; n <= count; ++n) {
        QString text;
        if (fields.named() && !fields.name(n).isEmpty())
            text = menuText(fields.name(n));
        else
            text = QString::number(n);
        const QString sample = fields.sample(n).trimmed();
        // QMenu sets what follows a tab in the shortcut column, here the sample. Name and sample
        // are shortened separately, each to 40 characters.
        if (!sample.isEmpty())
            text += QStringLiteral("\t") + menuText(sample);
        QAction* a = addAction(text);
        // Without fields the reference is built from the number, so the third entry gives "[3]".
        a->setData(fields.count() > 0 ? fields.reference(n) : QStringLiteral("[%1]").arg(n));
    }
}

} // namespace editor::objects
