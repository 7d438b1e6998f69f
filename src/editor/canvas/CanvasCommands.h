#pragma once
// Puts the snap buttons, the keyboard handling, the Locked command with the unlock question and
// the edit commands into the Form Editor window.

#include <QObject>

namespace editor {
class FormEditorWindow;
}

namespace editor::canvas {

class EditCommands;
class KeyMoves;
class Locking;

class CanvasCommands : public QObject {
    Q_OBJECT
public:
    // Installs everything into window and returns the instance (owned by the window).
    static CanvasCommands* install(FormEditorWindow& window);

    EditCommands* editCommands() const { return m_edit; }
    KeyMoves* keyMoves() const { return m_keys; }
    Locking* locking() const { return m_locking; }

private:
    explicit CanvasCommands(QObject* parent) : QObject(parent) {}

    EditCommands* m_edit = nullptr;
    KeyMoves* m_keys = nullptr;
    Locking* m_locking = nullptr;
};

} // namespace editor::canvas
