#pragma once
// In this program the menu accelerators come before the controls: a key that is the shortcut of
// an enabled item of a window's menu bar runs that item whatever control of the window has the
// focus, even a text field that would take the key for itself (Ctrl+A, which a text field would
// use to select its text, is Save As). Only the Cut, Copy and Paste keys stay with a text field,
// which does with them what the Edit menu's Cut, Copy and Paste do.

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
    // Gives the shortcuts of bar's items precedence over the controls of window (bar belongs to
    // window; the filter lives as long as the window).
    static MenuKeys* install(QWidget* window, QMenuBar* bar);

    // The enabled, visible item of the menu bar (in any of its menus) with this shortcut.
    QAction* itemFor(const QKeySequence& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuKeys(QWidget* window, QMenuBar* bar);

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_bar;
};

} // namespace widgets
