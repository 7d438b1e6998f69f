// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Form Editor's canvas, Bizcardimage: one label at the view's zoom with its origin at the
// widget's top-left corner. It paints, from back to front, the white background, the
// persistent grid image that redrawCanvas builds, the document's elements in stacking order
// and the editor's decorations (handles, line end markers, resize band). All model positions
// are twips; they become pixels through the canvas's view transform only.

#include "document/FormDocument.h"
#include "editor/canvas/ViewTransform.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class ElementIndex;
class GridSurface;

class Canvas : public QWidget {
    Q_OBJECT
public:
    // Draws one element (given by ref) in the pixels of the screen at 100 %; the canvas scales
    // the painter by the zoom.
    using ElementPainter =
        std::function<void(QPainter&, const document::FormDocument&, const core::ElementRef&)>;

    // What a painter does to the pixels (at 100 %) for one element: it may change only those in
    // reach, and inside opaque (possibly empty) it surely paints opaque colour over what lies
    // below. An empty reach means the element draws nothing.
    struct ElementArea {
        QRect reach;
        QRect opaque;
    };
    using ElementAreas = std::function<ElementArea(const document::FormDocument&, const core::ElementRef&)>;

    explicit Canvas(EditorContext& context, QWidget* parent = nullptr);

    // Clears the persistent image and draws the grid (or only the label edges) for the label
    // size of the sheet format and the editor's gridSize, then repaints.
    void redrawCanvas();
    // The persistent grid image: the part of the canvas that its parent shows, at gridOrigin()
    // in canvas pixels (a canvas grown by scrolling keeps no image of what lies off screen).
    const QImage& gridImage() const { return m_grid; }
    QPoint gridOrigin() const { return m_gridOrigin; }
    // Everything redrawCanvas draws is also given to recorder (tests); nullptr stops that.
    void setGridRecorder(GridSurface* recorder) { m_recorder = recorder; }

    // Replaces the drawing of one element family. With areas, the canvas leaves out the
    // elements whose every pixel to repaint lies under opaque ones in front of them; without,
    // an element of the family is taken to reach a margin round its bounds and to hide nothing.
    void setElementPainter(core::FamilyId family, ElementPainter painter, ElementAreas areas = {});
    // How many elements the last paint event drew (tests).
    int elementsPainted() const { return m_painted; }
    // How many elements the last paint event looked at: those near the area to repaint (tests).
    int elementsVisited() const { return m_visited; }

    // The print-true view: draws the label as it will print instead of the grid and the design
    // (painter in canvas pixels, the area to repaint). It returns false when it has nothing to
    // show, and the design is drawn as usual; the decorations lie on top either way. An empty
    // function brings the design view back.
    using PrintView = std::function<bool(QPainter&, const QRegion&)>;
    void setPrintView(PrintView view);
    bool printViewShown() const { return bool(m_printView); }

    // Repaints the area of the decorations as they were and as they are now.
    void decorationsChanged();

    // The outline of an object being dragged (canvas pixels); an empty rectangle hides it.
    void setDragOutline(const QRect& outline);
    QRect dragOutline() const { return m_outline; }

    // Twips (label coordinates) to canvas pixels and back: the screen's metrics times the zoom.
    const ViewTransform& view() const { return m_view; }
    // The screen's twips per pixel at 100 % (read again when the editor is activated).
    void setScreenMetrics(double twipsPerPixelX, double twipsPerPixelY);
    // Sets the zoom (bounded to the ladder's ends); the owner places the canvas and redraws the
    // grid on zoomChanged.
    void setZoom(double zoom);

signals:
    void zoomChanged(double zoom);
    // Ctrl+wheel over the canvas: steps up (> 0) or down (< 0) the zoom ladder about pixel.
    void zoomWheel(int steps, QPoint pixel);
    // Mouse input on the canvas for the manipulation code; positions in canvas pixels.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    // The context menu key or a right click: at pixel (canvas) and global (screen) positions.
    void contextMenuRequested(QPoint pixel, QPoint global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elementChanged(const core::ElementRef& ref, const QRectF& before);
    // The label, the grid and the elements in dirty (canvas pixels; p is clipped to it).
    void paintDesign(QPainter& p, const QRegion& dirty);
    // The layer's pixels in area (canvas pixels), or all of them, are to be drawn again.
    void invalidateLayer(const QRegion& area);
    void invalidateLayer();
    // Everything drawn again: the layer, and no kept drawing of another view.
    void redrawAll();
    // Where the grid image lies (empty without one).
    QRect gridRect() const { return m_grid.isNull() ? QRect() : QRect(m_gridOrigin, m_grid.size()); }
    void paintDecorations(QPainter& p);
    QRegion decorationArea() const;
    QRect decorationRect(const QRectF& twips) const;
    QRect bandPixels(const QRect& band) const;
    void drawGrid();
    QRect shownPart() const;
    // What the grid image is drawn for: the view, the sheet format and the grid size.
    struct GridKey {
        ViewTransform view;
        core::SheetFormat format;
        int gridSize = 0;
        bool operator==(const GridKey&) const = default;
    };
    GridKey gridKey() const;
    QImage makeGrid(const QRect& shown, GridSurface* recorder, const std::function<void()>& yield) const;
    // Takes grid as the image of shown; returns what of the design changes (canvas pixels).
    QRegion takeGrid(QImage grid, const QRect& shown, const GridKey& key);
    // What changes when the same grid is shown over shown instead of before.
    static QRegion movedGridChange(const QRect& before, const QRect& shown);
    void shownPartMoved();

    EditorContext& m_context;
    ViewTransform m_view;
    QImage m_grid;
    QPoint m_gridOrigin;
    int m_wheelAngle = 0;
    GridSurface* m_recorder = nullptr;
    std::array<ElementPainter, 5> m_painters;
    std::array<ElementAreas, 5> m_areas;
    int m_painted = 0;
    int m_visited = 0;
    ElementIndex* m_index = nullptr;
    // What the screen shows of the design (grid and elements, no decorations) over the grid
    // image's area, and where it is up to date.
    QImage m_layer;
    QPoint m_layerOrigin;
    QRegion m_layerValid;
    GridKey m_gridKey;
    // The layers of the last views zoomed away from, with their grids: zoomed back to one of
    // them (the same view over the same part), the canvas shows it again instead of drawing
    // it afresh. Any change of the design drops them.
    struct KeptView {
        QImage layer;
        QPoint layerOrigin;
        QRegion valid;
        QImage grid;
        QPoint gridOrigin;
        GridKey key;
    };
    std::vector<KeptView> m_kept;
    bool takeKeptView();
    QRegion m_lastDecorations;
    QRect m_outline;
    PrintView m_printView;
    bool m_redrawing = false;
    bool m_redrawAgain = false;
};

} // namespace editor::canvas
