#pragma once
// The Form Editor's canvas, Bizcardimage: one label at full scale with its origin at the
// widget's top-left corner. It paints, from back to front, the white background, the
// persistent grid image that redrawCanvas builds, the document's elements in stacking order
// and the editor's decorations (handles, line end markers, resize band). All model positions
// are twips; they become pixels through core::ScreenMetrics only.

#include "core/FormDocument.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class GridSurface;

class Canvas : public QWidget {
    Q_OBJECT
public:
    // Draws one element (given by ref) in canvas pixels.
    using ElementPainter =
        std::function<void(QPainter&, const core::FormDocument&, const core::ElementRef&)>;

    // What a painter does to the canvas pixels for one element: it may change only those in
    // reach, and inside opaque (possibly empty) it surely paints opaque colour over what lies
    // below. An empty reach means the element draws nothing.
    struct ElementArea {
        QRect reach;
        QRect opaque;
    };
    using ElementAreas = std::function<ElementArea(const core::FormDocument&, const core::ElementRef&)>;

    explicit Canvas(EditorContext& context, QWidget* parent = nullptr);

    // Clears the persistent image and draws the grid (or only the label edges) for the label
    // size of the sheet format and the editor's gridSize, then repaints.
    void redrawCanvas();
    // The persistent grid image (canvas pixels).
    const QImage& gridImage() const { return m_grid; }
    // Everything redrawCanvas draws is also given to recorder (tests); nullptr stops that.
    void setGridRecorder(GridSurface* recorder) { m_recorder = recorder; }

    // Replaces the drawing of one element family. With areas, the canvas leaves out the
    // elements whose every pixel to repaint lies under opaque ones in front of them; without,
    // an element of the family is taken to reach a margin round its bounds and to hide nothing.
    void setElementPainter(core::FamilyId family, ElementPainter painter, ElementAreas areas = {});
    // How many elements the last paint event drew (tests).
    int elementsPainted() const { return m_painted; }

    // Repaints the area of the decorations as they were and as they are now.
    void decorationsChanged();

    // The outline of an object being dragged (canvas pixels); an empty rectangle hides it.
    void setDragOutline(const QRect& outline);
    QRect dragOutline() const { return m_outline; }

    // Twips (label coordinates) to canvas pixels and back, through the screen metrics.
    static QRect pixelRect(const QRectF& twips);
    static QPoint pixelPoint(const QPointF& twips);
    static QPointF twipsPoint(const QPoint& pixels);
    static double widthTwips(int pixels);
    static double heightTwips(int pixels);

signals:
    // Mouse input on the canvas for the manipulation code; positions in canvas pixels.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void elementChanged(const core::ElementRef& ref, const QRectF& before);
    void paintDecorations(QPainter& p);
    QRegion decorationArea() const;
    void drawGrid();

    EditorContext& m_context;
    QImage m_grid;
    GridSurface* m_recorder = nullptr;
    std::array<ElementPainter, 5> m_painters;
    std::array<ElementAreas, 5> m_areas;
    int m_painted = 0;
    QRegion m_lastDecorations;
    QRect m_outline;
    bool m_redrawing = false;
    bool m_redrawAgain = false;
};

} // namespace editor::canvas
