#include "widgets/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace widgets {

namespace {

QAction* findIn(const QList<QAction*>& actions, const QKeySequence& key) {
    for (QAction* a : actions) {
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
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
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

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !m_window || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w != m_window && !m_window->isAncestorOf(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_unknown:
        return false;
    default: break;
    }
    if (isClipboardKey(key) && isTextBox(QApplication::focusWidget()))
        return false;
    const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (!itemFor(sequence))
        return false;
    // Refused: the control does not claim the key, and the shortcut runs the menu item.
    event->ignore();
    return true;
}

} // namespace widgets
