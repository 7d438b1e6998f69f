// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a frame that fills the screen and holds the program's windows as children,
// the Form Editor first. Closing it ends the program after the editor's question about unsaved
// changes.

#include "core/ProgramValues.h"
#include "editor/WindowHost.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace editor {
class FormEditorWindow;
}

namespace app {

class MainFrame : public QMainWindow, public editor::WindowHost {
    Q_OBJECT
public:
    explicit MainFrame(const core::ProgramValues& program, QWidget* parent = nullptr);

    // The room for the Form Editor's child window (its menu bar and client, in pixels): the
    // available screen less the frame's decoration and the child window's own frame.
    QSize editorRoom() const;
    // Opens the Form Editor as the first child window.
    void openEditor(editor::FormEditorWindow* editor);
    editor::FormEditorWindow* editor() const;
    QMdiArea* mdiArea() const { return m_area; }
    QMdiSubWindow* editorWindow() const;

    // --- WindowHost ---
    void showChild(QWidget* window, const QPoint& topLeft) override;
    void raiseChild(QWidget* window) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* subWindowOf(QWidget* window) const;
    QMdiArea* m_area = nullptr;
    QPointer<editor::FormEditorWindow> m_editor;
    QPointer<QMdiSubWindow> m_editorWindow;
    QPointer<QMdiSubWindow> m_lastActive;
};

} // namespace app
