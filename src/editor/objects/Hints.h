// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hints and tool tips: a one-line hint in the comment box when the mouse moves over a panel
// control that has one, and a yellow tool tip that names a tool-bar button 600 ms after the mouse
// came onto it and goes 900 ms after it showed or after the last move over the tool bar.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace editor {
class EditorContext;
}

namespace editor::objects {

class Hints : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = 600;
    static constexpr int kHideDelayMs = 900;

    // window: the editor window; moves over its own background clear the hint and the tool tip.
    Hints(EditorContext& ctx, QWidget* window, QObject* parent = nullptr);

    // A control whose hint the comment box shows while the mouse moves over it.
    void addHint(QWidget* control, const QString& hint);
    // The canvas: moves over it empty the hint unless instructionsShown() says the instructions
    // frame is shown.
    void addCanvas(QWidget* canvas, std::function<bool()> instructionsShown);
    // A control that sets no hint: moves over it leave the last hint.
    void addSilent(QWidget* control);

    QLabel* yellowBox() const { return m_yellow; }
    QTimer* showTimer() const { return m_timer1; }
    QTimer* hideTimer() const { return m_timer2; }

    // Mouse moved over a tool-bar button; a button was pressed; over the window background.
    void toolButtonMoved(QWidget* button, const QString& tip);
    void toolButtonPressed();
    void backgroundMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTimerFired();
    void hideTimerFired();

    EditorContext& m_ctx;
    QWidget* m_window = nullptr;
    QLabel* m_yellow = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    QHash<QObject*, QString> m_hints;
    QWidget* m_canvas = nullptr;
    std::function<bool()> m_instructionsShown;
};

} // namespace editor::objects
