// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/KeyMoves.h"

#include "document/Arrange.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/Selection.h"
#include "editor/canvas/EditCommands.h"
#include "editor/canvas/Snap.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace editor::canvas {

KeyMoves::KeyMoves(EditorContext& ctx, QWidget* window, std::function<void()> removeObject, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_window(window), m_remove(std::move(removeObject)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyMoves::eventFilter(QObject* watched, QEvent* event) {
    const bool escape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if ((event->type() != QEvent::KeyRelease && !escape) || !m_window || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w != m_window && !m_window->isAncestorOf(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key held down repeats its press and release; it moves the object once, when it goes up.
    if (key->isAutoRepeat())
        return false;
    // The release travels from the focused control up its parents: take it once, at the control
    // that receives it first.
    QWidget* focused = QApplication::focusWidget();
    const bool focusInside = focused && (focused == m_window || m_window->isAncestorOf(focused));
    if (focusInside ? w != focused : w != m_window)
        return false;
    // Esc acts when it goes down: the press that closes a menu or dialog reaches them, not the
    // editor, and its release then does nothing here.
    if (key->key() == Qt::Key_Escape) {
        if (escape && key->modifiers() == Qt::NoModifier && !EditCommands::isInputField(focused) &&
            (m_ctx.state().currentObject || !m_ctx.state().others.empty()))
            clearSelected(m_ctx);
        return false;
    }
    keyReleased(key->key(), key->modifiers(), focusInside ? focused : nullptr);
    return false; // the control still gets its key
}

namespace {

document::Nudge nudgeOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return document::Nudge::Left;
    case Qt::Key_Right:
        return document::Nudge::Right;
    case Qt::Key_Up:
        return document::Nudge::Up;
    default:
        return document::Nudge::Down;
    }
}

} // namespace

void KeyMoves::keyReleased(int key, Qt::KeyboardModifiers modifiers, QWidget* focused) {
    if (key == Qt::Key_Delete) {
        // Delete removes the object unless it edits the text of a text box.
        if (!EditCommands::isTextBox(focused) || EditCommands::textOf(focused).isEmpty()) {
            if (m_remove)
                m_remove();
            return;
        }
    }
    if (EditCommands::isInputField(focused))
        return; // the key belongs to the text
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return; // no other key moves anything
    const bool grid = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int step = grid ? document::gridStep(m_ctx.state().gridSize) : document::kSmallStep;
    const auto& cur = m_ctx.state().currentObject;
    if (!cur || !m_ctx.document().exists(*cur))
        return;
    if (selectionCount(m_ctx) > 1) {
        // The whole selection moves by the step the current object takes.
        document::nudgeObjects(m_ctx.document(), m_ctx.state(), selectedObjects(m_ctx), *cur, nudgeOf(key),
                               step);
        showSelection(m_ctx);
        m_ctx.state().setChanged(true);
    } else if (m_ctx.document().objectKind(*cur) == core::ObjectKind::Line)
        moveLine(key, step);
    else
        moveObject(key, step);
}

void KeyMoves::moveObject(int key, int step) {
    // A run of arrow keys on one object is one step.
    const core::ElementRef ref = *m_ctx.state().currentObject;
    document::nudgeObject(m_ctx.document(), m_ctx.state(), ref, nudgeOf(key), step);
    m_ctx.showHandles();
}

void KeyMoves::moveLine(int key, int step) {
    const core::ElementRef anchor = *m_ctx.state().currentObject;
    if (!document::nudgeLine(m_ctx.document(), anchor, nudgeOf(key), step))
        return;
    // The operation refits the anchor; the markers go onto the new ends.
    showLineMarkers(m_ctx, anchor.index);
    // A line gets no handles, so nothing else marks the move as a change to save.
    m_ctx.state().setChanged(true);
}

} // namespace editor::canvas
