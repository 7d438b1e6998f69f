#include "editor/canvas/KeyMoves.h"

#include "core/FormDocument.h"
#include "core/Numbers.h"
#include "editor/EditorContext.h"
#include "editor/canvas/Dragging.h"
#include "editor/canvas/EditCommands.h"
#include "editor/canvas/Resizing.h"
#include "editor/canvas/Snap.h"
#include "editor/commands/History.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace editor::canvas {

KeyMoves::KeyMoves(EditorContext& ctx, QWidget* window, std::function<void()> removeObject, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_window(window), m_remove(std::move(removeObject)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyMoves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease || !m_window || !watched->isWidgetType())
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
    keyReleased(key->key(), key->modifiers(), focusInside ? focused : nullptr);
    return false; // the control still gets its key
}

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
    const int step = grid ? Snap::gridStep(m_ctx.state().gridSize) : Snap::kSmallStep;
    const auto& cur = m_ctx.state().currentObject;
    if (!cur || !m_ctx.document().exists(*cur))
        return;
    if (m_ctx.document().objectKind(*cur) == core::ObjectKind::Line)
        moveLine(key, step);
    else
        moveObject(key, step);
}

void KeyMoves::moveObject(int key, int step) {
    const core::ElementRef ref = *m_ctx.state().currentObject;
    core::FormDocument& doc = m_ctx.document();
    // A run of arrow keys on one object is one step.
    commands::History::Step undoStep(doc, QStringLiteral("Move"), commands::Merge::Keys, ref);
    doc.update(ref, [key, step](core::ElementBase& e) {
        switch (key) {
        case Qt::Key_Left:
            e.left = core::finiteFloat(Snap::stepBack(e.left, step));
            break;
        case Qt::Key_Right:
            e.left = core::finiteFloat(Snap::stepForward(e.left, step));
            break;
        case Qt::Key_Up:
            e.top = core::finiteFloat(Snap::stepBack(e.top, step));
            break;
        case Qt::Key_Down:
            e.top = core::finiteFloat(Snap::stepForward(e.top, step));
            break;
        default:
            break;
        }
    });
    m_ctx.syncAnchor(ref);
    m_ctx.showHandles();
}

void KeyMoves::moveLine(int key, int step) {
    const int slot = m_ctx.state().currentObject->index;
    core::FormDocument& doc = m_ctx.document();
    if (!doc.line(slot))
        return;
    commands::History::Step undoStep(doc, QStringLiteral("Move"), commands::Merge::Keys,
                                     *m_ctx.state().currentObject);
    auto back = [step](float& v) { v = core::finiteFloat(Snap::stepBack(v, step)); };
    auto forward = [step](float& v) { v = core::finiteFloat(Snap::stepForward(v, step)); };
    doc.update<core::LineElement>(slot, [&](core::LineElement& l) {
        switch (key) {
        case Qt::Key_Left:
            back(l.x1), back(l.x2);
            break;
        case Qt::Key_Right:
            forward(l.x1), forward(l.x2);
            break;
        case Qt::Key_Up:
            back(l.y1), back(l.y2);
            break;
        case Qt::Key_Down:
            forward(l.y1), forward(l.y2);
            break;
        default:
            break;
        }
    });
    Dragging::placeMarkers(m_ctx, slot);
    Resizing::fitAnchorToLine(m_ctx);
    // A line gets no handles, so nothing else marks the move as a change to save.
    m_ctx.state().setChanged(true);
}

} // namespace editor::canvas
