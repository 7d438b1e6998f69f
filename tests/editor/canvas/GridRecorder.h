// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what a grid redraw draws, in twips.

#include "editor/canvas/GridSurface.h"

#include <QLineF>
#include <QList>
#include <QPair>

// Keeps the lines and texts a grid drawing hands to it, in call order, so tests can count them.
// They add up over several redraws until clear() is called.
class GridRecorder : public editor::canvas::GridSurface {
public:
    QList<QLineF> lines;
    QList<QPair<QPointF, QString>> texts;

    void line(const QPointF& a, const QPointF& b) override { lines.append(QLineF(a, b)); }
    void text(const QPointF& topLeft, const QString& t) override { texts.append({topLeft, t}); }
    void clear() {
        lines.clear();
        texts.clear();
    }
    // Only lines that start at y = 0 count, compared exactly, so shorter marks elsewhere are left
    // out.
    QList<QLineF> vertical() const {
        QList<QLineF> out;
        for (const QLineF& l : lines)
            if (l.x1() == l.x2() && l.y1() == 0)
                out << l;
        return out;
    }
    QList<QLineF> horizontal() const {
        QList<QLineF> out;
        for (const QLineF& l : lines)
            if (l.y1() == l.y2() && l.x1() == 0)
                out << l;
        return out;
    }
};
