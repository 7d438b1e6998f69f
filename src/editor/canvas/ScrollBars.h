// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas's two scroll bars, VScroll1 and HScroll1, and the canvas movement they drive.
// Values are twips. Scrolling moves and grows the canvas rather than changing its scale: the
// canvas's right and bottom edges stay where they are while its top-left part slides out.

#include <QObject>
#include <QPoint>
#include <optional>

class QScrollBar;
class QWidget;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Canvas;

class ScrollBars : public QObject {
    Q_OBJECT
public:
    // Scroll ranges are signed 16-bit in twips: a label beyond 32767 twips scrolls as far as
    // 32767 and no further (its remaining part stays out of reach of the scroll bar).
    static constexpr int kMaxRange = 32767;

    ScrollBars(EditorContext& context, Canvas& canvas, QWidget* client);

    // Places the canvas and both bars for an editor of the given size (twips), as at load.
    void layout(double editorWidth, double editorHeight);
    // Shows or hides each bar from the label size against the canvas's current size and sets
    // its maximum (the whole label length) and small step (a tenth of it).
    void setupScrollBars();
    // Canvas back to (0, 0) and both bars to 0.
    void resetToOrigin();
    // Sets the canvas's zoom keeping the label point under anchor (client pixels; unset: the
    // client's top-left corner) where it is, as far as the scroll ranges allow; the bars
    // follow the label's size at the new zoom and the grid is redrawn.
    void zoomTo(double zoom, std::optional<QPoint> anchor = std::nullopt);
    // The zoom at which the whole label (and a small margin) shows in the client.
    double fitZoom() const;
    // Where the whole label fits the client at the canvas's zoom: the canvas shrinks to the
    // label and sits in the middle of what the client shows (Fit Label). Nothing otherwise.
    void centreLabel();
    // After the sheet format changed: a centred label is centred again, or, where the label no
    // longer fits, the canvas takes the whole client from its origin.
    void followFormat();

    QScrollBar* vertical() const { return m_v; }
    QScrollBar* horizontal() const { return m_h; }

private:
    int scrolledHeight(int value) const;
    int scrolledWidth(int value) const;
    void verticalChanged(int value);
    void horizontalChanged(int value);

    EditorContext& m_context;
    Canvas& m_canvas;
    QScrollBar* m_v = nullptr;
    QScrollBar* m_h = nullptr;
    double m_editorWidth = 0;
    double m_editorHeight = 0;
    bool m_centred = false; // the canvas is the label's size, in the middle (centreLabel)
};

} // namespace editor::canvas
