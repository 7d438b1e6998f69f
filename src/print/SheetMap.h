// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small map of the sheet in the Print Control window: the labels of the sheet format in their
// grid, numbered in the order the job walks a sheet (row by row). A click on a label chooses it
// as the first free one; the labels before it show as used.

#include "core/SheetFormat.h"
#include "core/SheetGeometry.h"

#include <QWidget>
#include <memory>

namespace print {

class SheetMap : public QWidget {
    Q_OBJECT
public:
    explicit SheetMap(QWidget* parent = nullptr);

    void setFormat(const core::SheetFormat& format);
    void setStart(int label);
    int start() const { return m_start; }
    int labels() const;
    // The label under a point of the widget (1-based), or 0.
    int labelAt(const QPoint& p) const;
    // Where label n is drawn (widget pixels).
    QRectF labelRect(int n) const;

signals:
    void labelClicked(int label);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Twips to pixels of the drawing, and where the sheet lies.
    double scale() const;
    QPointF sheetOrigin() const;
    QSizeF sheetSize() const; // twips

    const core::SheetGeometry& geometry() const;
    core::SheetFormat m_format;
    mutable std::unique_ptr<core::SheetGeometry> m_geometry;
    int m_start = 1;
};

} // namespace print
