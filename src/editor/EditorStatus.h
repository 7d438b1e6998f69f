// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Form Editor's status bar, EditorStatus: the bar below the canvas with its fields for the
// pointer's position, the current object (kind and size, or how many objects and their bounds)
// and the zoom, kept up to date as the form, the selection, the pointer and the view change.

#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

class QLabel;
class QStatusBar;
class QTimer;

namespace editor {

class FormEditorWindow;

class EditorStatus : public QObject {
    Q_OBJECT
public:
    // Puts the bar into the window's client, under the canvas's horizontal scroll bar.
    explicit EditorStatus(FormEditorWindow& window);

    QStatusBar* bar() const { return m_bar; }
    QLabel* position() const { return m_position; }
    QLabel* object() const { return m_object; }
    QLabel* zoom() const { return m_zoom; }

    // Shows the current object's kind and size and the zoom again.
    void update();
    // Updates once the events of the moment are done.
    void updateLater();
    // The view moved under a pointer that did not: the point of the label under it is shown.
    void pointerViewChanged();

private:
    void updatePointer();
    QString lengthText(double twips) const;

    FormEditorWindow& m_window;
    QStatusBar* m_bar = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_object = nullptr;
    QLabel* m_zoom = nullptr;
    QTimer* m_timer = nullptr;
    // The pointer's last place on the canvas (twips); unset until it has moved there.
    std::optional<QPointF> m_pointer;
    // Where the pointer last was in the client (pixels): the canvas moves under it when it scrolls.
    std::optional<QPointF> m_pointerInClient;
};

} // namespace editor
