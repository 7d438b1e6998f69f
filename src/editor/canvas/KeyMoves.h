// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard handling of the Form Editor window. The window sees every key release before its
// controls do: Delete removes the current object unless it edits a text, and the arrow keys move
// the current object by 12 twips, or by the grid size with Shift, Ctrl or Alt held, aligning the
// moved edge (a line: both its ends) to a multiple of the step; with several objects selected
// they all move by the current object's step. Esc (when it goes down) clears the selection. Keys
// typed into the panels' text fields belong to the text.

#include <QObject>
#include <QPointer>
#include <Qt>
#include <functional>

class QWidget;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class KeyMoves : public QObject {
    Q_OBJECT
public:
    // window: the editor window whose key releases are handled (an application event filter, so
    // the window sees them before the focused control). removeObject: the Remove Object command.
    KeyMoves(EditorContext& ctx, QWidget* window, std::function<void()> removeObject,
             QObject* parent = nullptr);

    // One key release with the keyboard focus on focused (which may be none).
    void keyReleased(int key, Qt::KeyboardModifiers modifiers, QWidget* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveObject(int key, int step);
    void moveLine(int key, int step);

    EditorContext& m_ctx;
    QPointer<QWidget> m_window;
    std::function<void()> m_remove;
};

} // namespace editor::canvas
