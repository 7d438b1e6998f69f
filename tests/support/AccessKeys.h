// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Access keys (the underlined letter of an '&' text) that two entries of one set share, where
// Alt and the letter picks the wrong entry or only cycles between them. A set is what one key
// press chooses among: the titles of a menu bar, the entries of one menu (each submenu is a set
// of its own), and the buttons, check boxes, radio buttons, group boxes and labels with a buddy
// that one window shows at the moment.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace accesskeys {

// One text of a set and who shows it.
struct Entry {
    QString text;
    QString name;
};

// Two or more entries of one set that share their key.
struct Clash {
    QString where;
    QString key; // "Alt+E"
    QList<Entry> entries;

    // "where: Alt+E is 'Fac&es' (Sideslabel), 'Imprimant&e' (Setupbutton)".
    QString text() const {
        QStringList shown;
        for (const Entry& e : entries)
            shown << QStringLiteral("'%1'%2").arg(
                e.text, e.name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.name));
        return QStringLiteral("%1: %2 is %3").arg(where, key, shown.join(QStringLiteral(", ")));
    }
};
using Clashes = QList<Clash>;

inline Clashes clashes(const QString& where, const QList<Entry>& entries) {
    QMap<QString, QList<Entry>> byKey;
    for (const Entry& e : entries) {
        const QKeySequence key = QKeySequence::mnemonic(e.text);
        if (!key.isEmpty())
            byKey[key.toString(QKeySequence::PortableText)] << e;
    }
    Clashes out;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            out << Clash{where, it.key(), it.value()};
    return out;
}

inline QList<Entry> entriesOf(const QList<QAction*>& actions) {
    QList<Entry> out;
    for (const QAction* a : actions)
        if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
            out << Entry{a->text(), a->objectName()};
    return out;
}

// Opens the menu as a user does (so that what fills it as it shows has run), walks its entries
// and then each submenu in turn, and closes it again. seen: menus already walked (one menu may
// hang in several places).
inline Clashes menuClashes(QMenu* menu, const QString& where, QSet<QMenu*>& seen) {
    Clashes out;
    if (!menu || seen.contains(menu))
        return out;
    seen.insert(menu);
    const bool wasOpen = menu->isVisible();
    if (!wasOpen) {
        menu->popup(QPoint(0, 0));
        (void)QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
    }
    const QString title = QString(menu->title()).remove(u'&');
    const QString here = title.isEmpty() ? where : where + QStringLiteral(" > ") + title;
    out << clashes(here, entriesOf(menu->actions()));
    QList<QMenu*> subs;
    for (QAction* a : menu->actions())
        if (a->menu() && a->isVisible())
            subs << a->menu();
    if (!wasOpen) {
        menu->hide();
        (void)QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
    }
    for (QMenu* sub : subs)
        out << menuClashes(sub, here, seen);
    return out;
}

// The titles of the bar together, then every menu of it.
inline Clashes menuBarClashes(QMenuBar* bar, const QString& where) {
    Clashes out;
    if (!bar)
        return out;
    out << clashes(where + QStringLiteral(" menu bar"), entriesOf(bar->actions()));
    QSet<QMenu*> seen;
    for (QAction* a : bar->actions())
        if (a->menu() && a->isVisible())
            out << menuClashes(a->menu(), where, seen);
    return out;
}

// The controls of window (not of its own child windows) that a user sees now and that take a
// mnemonic, and the titles of its menu bar, which Alt and a letter reaches from every control.
inline Clashes widgetClashes(QWidget* window, const QString& where, const QMenuBar* bar = nullptr) {
    QList<Entry> entries;
    if (bar)
        entries = entriesOf(bar->actions());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QString text;
        if (const auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (const auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        else if (const auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        if (!text.isEmpty())
            entries << Entry{text, w->objectName()};
    }
    return clashes(where, entries);
}

} // namespace accesskeys
