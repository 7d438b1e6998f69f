// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace widgets {

namespace {

QAction* findIn(const QList<QAction*>& actions, const QKeySequence& key) {
    for (QAction* a : actions) {
        // Tested before going into a submenu, so a hidden or disabled menu also rules out the
        // items inside it.
        if (!a->isVisible() || !a->isEnabled())
            continue;
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findIn(sub->actions(), key))
                return found;
            continue;
        }
        if (a->shortcuts().contains(key))
            return a;
    }
    return nullptr;
}

bool isTextBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

bool isClipboardKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
           key->matches(QKeySequence::Paste);
}

// A text field the user types in: a focus holder that only takes keys for the window is none.
bool isTextField(const QWidget* w) {
    return isTextBox(w) && !w->property(MenuKeys::kFocusHolder).toBool();
}

} // namespace

MenuKeys::MenuKeys(QWidget* window, QMenuBar* bar) : QObject(window), m_window(window), m_bar(bar) {
    // The override query goes to the focused control and on to its parents: watch them all.
    QCoreApplication::instance()->installEventFilter(this);
}

MenuKeys* MenuKeys::install(QWidget* window, QMenuBar* bar) {
    if (!window || !bar)
        return nullptr;
    return new MenuKeys(window, bar);
}

QAction* MenuKeys::itemFor(const QKeySequence& key) const {
    return m_bar ? findIn(m_bar->actions(), key) : nullptr;
}

QAction* MenuKeys::menuFor(const QKeySequence& key) const {
    if (!m_bar || !m_bar->isVisible())
        return nullptr;
    for (QAction* a : m_bar->actions())
        if (a->menu() && a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == key)
            return a;
    return nullptr;
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !m_window ||
        !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w != m_window && !m_window->isAncestorOf(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) {
        if (m_swallowKey == 0 || key->key() != m_swallowKey)
            return false;
        m_swallowKey = 0;
        return true;
    }
    m_swallowKey = 0;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_Z) {
        if (QAction* menu = menuFor(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))))) {
            // Claimed, so no control's mnemonic with the same letter runs; the menu opens once
            // the key has been dealt with, and the key press itself goes nowhere.
            event->accept();
            m_swallowKey = key->key();
            QPointer<QMenuBar> bar = m_bar;
            QTimer::singleShot(0, bar, [bar, menu] {
                if (bar && bar->actions().contains(menu))
                    bar->setActiveAction(menu);
            });
            return true;
        }
    }
    switch (key->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_unknown:
        return false;
    default:
        break;
    }
    if (isClipboardKey(key) && isTextBox(QApplication::focusWidget()))
        return false;
    // Select All stays with a text field, as in every text field (its menu item, Save As, has a
    // second key that works there too).
    if (key->matches(QKeySequence::SelectAll) && isTextField(QApplication::focusWidget()))
        return false;
    const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (!itemFor(sequence))
        return false;
    // Refused: the control does not claim the key, and the shortcut runs the menu item.
    event->ignore();
    return true;
}

} // namespace widgets
