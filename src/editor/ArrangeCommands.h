// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Objects menu's commands on the selection: the Align submenu (edges and centres, to the
// current object or, for one object, to the label; distribute; same width and height; centre on
// the label), the Order submenu (front, back, forward, backward) and "Position and Size…".
// A tool bar button dragged onto the canvas places its object at the drop point. Each runs one operation of
// document/Arrange, one undo step. The context menu shows the same submenus.

#include "core/ObjectKind.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAction;
class QMenu;

namespace editor {

class FormEditorWindow;
class PositionSizeDialog;

class ArrangeCommands : public QObject {
    Q_OBJECT
public:
    // Adds the two submenus and Position and Size before Remove Object.
    static ArrangeCommands* install(FormEditorWindow& window);
    static ArrangeCommands* of(const FormEditorWindow& window);

    QMenu* alignMenu() const { return m_align; }
    QMenu* orderMenu() const { return m_order; }
    QAction* positionAction() const { return m_position; }
    // The dialog while it is open (tests fill it).
    PositionSizeDialog* positionDialog() const;

    // Enables the entries for the selection as it is now.
    void refresh();
    // Opens the Position and Size dialog for the selection.
    void openPositionSize();

protected:
    // A double click on the status bar's size opens Position and Size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ArrangeCommands(FormEditorWindow& window);
    void done();
    // Creates an object of kind with its top-left corner where a tool bar button was dropped
    // (global screen point), inside the label; false when the point is not on the canvas.
    bool placeDropped(core::ObjectKind kind, const QPoint& global);

    FormEditorWindow& m_window;
    QMenu* m_align = nullptr;
    QMenu* m_order = nullptr;
    QAction* m_position = nullptr;
    QPointer<PositionSizeDialog> m_dialog;
};

} // namespace editor
