// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the snap buttons, the keyboard handling, the Locked command with the unlock question and
// the edit commands into the Form Editor window.

#include <QObject>

namespace editor {

class FormEditorWindow;

namespace canvas {
class EditCommands;
class KeyMoves;
class Locking;
} // namespace canvas

class CanvasCommands : public QObject {
    Q_OBJECT
public:
    // Installs everything into window and returns the instance (owned by the window).
    static CanvasCommands* install(FormEditorWindow& window);

    canvas::EditCommands* editCommands() const { return m_edit; }
    canvas::KeyMoves* keyMoves() const { return m_keys; }
    canvas::Locking* locking() const { return m_locking; }

private:
    explicit CanvasCommands(QObject* parent) : QObject(parent) {}

    canvas::EditCommands* m_edit = nullptr;
    canvas::KeyMoves* m_keys = nullptr;
    canvas::Locking* m_locking = nullptr;
};

} // namespace editor
