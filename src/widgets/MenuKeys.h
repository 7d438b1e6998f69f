// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In this program the menu accelerators come before the controls: a key that is the shortcut of
// an enabled item of a window's menu bar runs that item whatever control of the window has the
// focus, even a text field that would take the key for itself. Only the Cut, Copy and Paste keys
// and Select All (Ctrl+A, elsewhere Save As) stay with a text field, which does with them what
// every text field does. A focus holder (a text box marked with kFocusHolder, which only takes
// keys for its window) is no text field: there Ctrl+A runs its menu item.
//
// Alt and the underlined letter of a menu-bar title opens that menu at the first press, even when
// a button of the window has the same letter (the button stays reachable by Tab and the mouse).

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

namespace widgets {

class MenuKeys : public QObject {
    Q_OBJECT
public:
    // The property that marks a window's focus holder.
    static constexpr const char* kFocusHolder = "focusHolder";

    // Gives the shortcuts of bar's items precedence over the controls of window (bar belongs to
    // window; the filter lives as long as the window).
    static MenuKeys* install(QWidget* window, QMenuBar* bar);

    // The enabled, visible item of the menu bar (in any of its menus) with this shortcut.
    QAction* itemFor(const QKeySequence& key) const;
    // The enabled, visible menu of the bar whose title has key (Alt + letter) as its mnemonic.
    QAction* menuFor(const QKeySequence& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuKeys(QWidget* window, QMenuBar* bar);

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_bar;
    // The key press that follows an Alt+letter taken for a menu: not for the focused control.
    int m_swallowKey = 0;
};

} // namespace widgets
