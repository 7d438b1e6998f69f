// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of the Form Editor (canvas, panels, creation and edit commands) reach of each
// other. The Form Editor window (FormEditorWindow) implements it; tests may implement it with a small fake.
// Commands change the document through FormDocument and the editor state through EditorState;
// this interface adds what belongs to the window: decorations, panels, focus, hints, caption.

#include "core/Dialogs.h"
#include "core/EditorState.h"
#include "core/ProgramValues.h"
#include "document/FormDocument.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

namespace editor {

// Editor decorations drawn over the document by the canvas; never part of the document.
struct Decorations {
    struct Handle {
        QRectF rect; // twips, label coordinates (96 x 96)
        bool visible = false;
        bool enabled = false; // red and resizing when enabled, white and inert when not
    };
    struct Marker {
        QRectF rect; // twips (96 x 96), centred on a line end
        bool visible = false;
        // Dark red (&H000000C0) as designed; a darker red (&H00000080) once it has been dragged.
        core::Colour colour = 0x0000C0u;
    };
    Handle handles[8];
    Marker markers[2];
    QRect band; // pixels, canvas coordinates, while a resize is under way
    bool bandVisible = false;
    // The quieter marks of the selected objects other than the current one (twips): their
    // bounds, and for lines a small square on each end.
    std::vector<QRectF> marks;
    std::vector<QRectF> endMarks;
    // The selection band dragged on the empty canvas (pixels, canvas coordinates).
    QRect selectBand;
    bool selectBandVisible = false;

    void hideHandles() {
        for (auto& h : handles)
            h.visible = false;
    }
    void hideMarkers() {
        for (auto& m : markers)
            m.visible = false;
    }
};

enum class PanelId { None, Text, RotatedText, Graphics, Line, Shape };

class EditorContext {
public:
    virtual ~EditorContext() = default;

    virtual document::FormDocument& document() = 0;
    virtual core::EditorState& state() = 0;
    virtual core::Dialogs& dialogs() = 0;
    virtual core::ProgramValues& program() = 0;

    virtual Decorations& decorations() = 0;
    // The canvas repaints the decorations (handles, markers, band) after a change.
    virtual void decorationsChanged() = 0;

    // Shows one property panel and hides the other four; None hides all five.
    virtual void showPanel(PanelId panel) = 0;
    // Gives the keyboard focus to the hidden Utility box that swallows typed characters.
    virtual void focusUtility() = 0;
    // The hint label below the instructions frame.
    virtual void setComment(const QString& text) = 0;
    // The instructions frame (Basepanel) with the welcome text.
    virtual void setInstructionsVisible(bool visible) = 0;
    // The editor window's caption.
    virtual void setCaption(const QString& caption) = 0;
    // What a panel shows of the current object, for the messages that name it: the Text Panel's
    // text, the Graphics Panel's file name (empty for the other panels and while it is hidden).
    virtual QString panelText(PanelId panel) const = 0;
    // Offers or withdraws the Edit menu's text entries (Cut, Copy, Paste, ASCII Char, and with them
    // their keys) by the kind of the current object; the menu with Undo and Redo stays available.
    virtual void setEditMenuEnabled(bool enabled) = 0;

    // --- editor commands shared between the canvas, the panels and the file commands ---
    // Places the sizing handles (or line-end markers) around the current object and marks the
    // form as changed.
    virtual void showHandles() = 0;
    // Copies an object's place and size to the elements that belong with it (shape to anchor,
    // anchor to shape); see the objects code.
    virtual void syncAnchor(const core::ElementRef& ref) = 0;
    // Makes ref the current object and fills its property panel.
    virtual void selectObject(const core::ElementRef& ref) = 0;
    // Empties the form and resets the editor around it: handles, markers, panels, selection,
    // the Text Panel's alignment choice.
    virtual void clearForm() = 0;
    // After the sheet format changed: label outline, canvas back to its origin, scroll bars,
    // grid redraw.
    virtual void formatApplied() = 0;
    // Redraws the grid image of the canvas.
    virtual void redrawCanvas() = 0;
    // Shows or hides the canvas (the file reader hides it while it rebuilds the form).
    virtual void setCanvasVisible(bool visible) = 0;
    // The selection of several objects changed (editor/Selection): the window's status follows.
    virtual void selectionChanged() {}
};

} // namespace editor
