// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the labels of a sheet format lie and what each of them may print on, worked out once (for
// a print job, the canvas, a sheet drawing). Lengths in twips.
//
// Labels are counted over every layout of the sheet: the format's own grid row by row, then each
// further layout the same way. Each label owns a cell: its box and half the gap to each
// neighbour (a side without a neighbour reaches past the paper), so a bleed past the label's
// edge still prints and nothing reaches a neighbour. A shaped stock's labels print inside their
// outline grown by the stock's bleed, within the cell; a plain rectangle prints in its cell.

#include "core/SheetFormat.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

namespace core {

// What one label may print on, in the label's own coordinates ((0, 0) is its box's corner).
struct LabelClip {
    QRectF cell;
    // Inside this rectangle nothing is cut, so drawing there needs no clip at all.
    QRectF unclipped;
    // The outline with the bleed, within the cell; null when the cell alone bounds the label.
    std::shared_ptr<const QPainterPath> area;
};

class SheetGeometry {
public:
    explicit SheetGeometry(const SheetFormat& format);

    // Labels on one sheet, over all layouts (a row or column count below 1 counts as 1).
    int labelCount() const { return int(m_corners.size()); }
    // The labels of the format's own grid (the first layout).
    int gridCount() const { return m_gridCount; }
    // The top-left corner of label n (1 to labelCount()) from the paper's corner.
    QPointF labelCorner(int n) const;
    // The same from label 1's corner.
    QPointF offsetFromFirst(int n) const { return labelCorner(n) - labelCorner(1); }
    QSizeF labelSize() const { return m_size; }
    // What label n may print on (1 to labelCount()).
    const LabelClip& clip(int n) const;

    // The label's outline in its own coordinates: a rectangle (rounded), an ellipse, or a disc
    // with its hole (odd-even fill) and its flat sides.
    QPainterPath outline() const { return outlineGrownBy(0); }
    // A CD/DVD label's hole (its centre at the box's centre); empty for the other shapes.
    QRectF hole() const;
    // The outline grown by d on every side (the bleed); a hole shrinks by d.
    QPainterPath outlineGrownBy(double d) const;

private:
    void computeCells();
    LabelClip clipFor(const QRectF& cell) const;

    SheetFormat m_format;
    QSizeF m_size;
    int m_gridCount = 1;
    std::vector<QPointF> m_corners;
    std::vector<int> m_clipOf;                  // per label: its entry of m_clips
    std::vector<LabelClip> m_clips;             // one per distinct cell
    std::shared_ptr<const QPainterPath> m_area; // outline with bleed; null for a plain rectangle
};

} // namespace core
