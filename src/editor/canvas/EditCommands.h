// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Edit menu's Undo and Redo (of the typing in the focused text field while it has typing to
// take back, otherwise of the form's last change), Cut, Copy and Paste, which act on the text
// field that has the keyboard focus with the system clipboard (or, while no panel's text field
// has it, on the selected objects through the object clipboard), Duplicate and Select All
// Objects, the enabling of the Edit and
// Objects menus' entries, and Remove Object with its confirmation by kind and the clean-up
// after it.

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class ObjectClipboard;

class EditCommands : public QObject {
    Q_OBJECT
public:
    struct Menu {
        QMenu* edit = nullptr;    // mnuEdit
        QMenu* objects = nullptr; // mnuObjects
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* ascii = nullptr;
        QAction* remove = nullptr;
        QAction* duplicate = nullptr; // Duplicate, Ctrl+D
        QAction* selectAll = nullptr; // Select All Objects, Ctrl+Alt+A
    };

    // Connects the entries and the two menus' opening. window is the editor window: the
    // entries follow the focus within it.
    EditCommands(EditorContext& ctx, QWidget* window, const Menu& menu, QObject* parent = nullptr);

    // A text box: a one-line or a multi-line text field.
    static bool isTextBox(const QWidget* w);
    // A text field of the property panels (tag "input").
    static bool isInputField(const QWidget* w);
    // A text box's text; empty for any other control.
    static QString textOf(const QWidget* w);

    // The Edit menu's entries from the focused control: Cut, Copy, Paste and ASCII Char disabled
    // unless it is an "input" field; then ASCII Char, Cut and Copy with a selection, Paste with
    // text on the clipboard. Undo and Redo: the field's own while it can, otherwise the form's
    // history, named after what they take back ("&Undo Move"), disabled with nothing to do.
    void refreshEditMenu();
    // Whether the current object is one whose text is typed in a panel (a text, rotated text, bar
    // code or POSTNET code): Cut, Copy, Paste and ASCII Char are offered only then. Undo and Redo
    // follow the history whatever is selected, so the Edit menu itself is always available.
    void setTextCommandsAllowed(bool allowed);
    bool textCommandsAllowed() const { return m_textCommands; }
    // Remove Object is enabled while the handles or the line-end markers are shown.
    void refreshObjectsMenu();

    // The object clipboard that Cut, Copy and Paste use while no panel's text field has the focus.
    void setObjectClipboard(ObjectClipboard* clipboard);
    ObjectClipboard* objectClipboard() const;
    // Whether the focus is where the clipboard commands act on objects (not a panel's text field).
    bool objectsFocused() const;

    // The focused text box's own undo or redo while it has one, otherwise the form's.
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void duplicate();
    void selectAll();

    // Asks by the current object's kind (OK/Cancel, question icon, the program's title) and on
    // OK destroys its elements; then hides handles, markers and panels and disables the Edit
    // menu. Cancel keeps everything as it was, except for an image, whose handles and panel go.
    void removeObject();

    // The confirmation asked before removing the current object; empty when its kind asks none.
    QString removalQuestion() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* focusedControl() const;
    void refreshHistoryEntries();
    void cleanUp();

    EditorContext& m_ctx;
    QPointer<QWidget> m_window;
    Menu m_menu;
    QPointer<QObject> m_objectsOwner;
    ObjectClipboard* m_objects = nullptr;
    bool m_textCommands = true;
};

} // namespace editor::canvas
