// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the elements of a form lie, for the canvas's repaints: a uniform grid of buckets over
// the elements' bounds (twips), so that a repaint of part of the canvas looks only at the
// elements near that part. Kept up to date from the document's change signals; a form replaced
// as a whole (or a count that no longer matches) is indexed again at the next query.
//
// An element just created is looked at by every query until it changes again: its creator may
// still be setting it up when the creation is announced. Elements of non-finite or very large
// bounds are looked at by every query too.

#include "core/ObjectKind.h"

#include <QObject>
#include <QRectF>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace document {
class FormDocument;
}

namespace editor::canvas {

class ElementIndex : public QObject {
    Q_OBJECT
public:
    explicit ElementIndex(const document::FormDocument& doc, QObject* parent = nullptr);
    const document::FormDocument& document() const { return m_doc; }

    // The elements whose bounds, grown by margin twips, may meet area (twips), back to front.
    // Every element that meets it is among them; a few more may be.
    std::vector<core::ElementRef> near(const QRectF& area, double marginX, double marginY);

    // Side of a bucket, in twips (half an inch).
    static constexpr double kCell = 720;
    // Buckets along each axis; bounds beyond the last one fall into the edge buckets.
    static constexpr int kCells = 128;

private:
    struct Cells {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool everywhere = false;
        bool indexed = false;
    };
    static std::uint64_t key(const core::ElementRef& ref) {
        return (std::uint64_t(ref.family) << 32) | std::uint32_t(ref.index);
    }
    static int cellOf(double twips);
    static Cells cellsOf(const QRectF& bounds);

    void changed(const core::ElementRef& ref, const QRectF& before);
    void removed(const core::ElementRef& ref);
    void insert(const core::ElementRef& ref, const QRectF& bounds);
    void take(const core::ElementRef& ref);
    void rebuild();
    // Where the index holds ref (grown as needed; families address their elements densely).
    Cells* where(const core::ElementRef& ref, bool grow);

    const document::FormDocument& m_doc;
    std::vector<std::vector<core::ElementRef>> m_buckets;
    // Per family, by element index.
    std::vector<Cells> m_where[5];
    std::size_t m_indexed = 0;
    // Looked at by every query: new elements and those of unbounded extent.
    std::unordered_map<std::uint64_t, core::ElementRef> m_always;
    bool m_stale = true;
};

} // namespace editor::canvas
