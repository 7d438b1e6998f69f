// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ElementIndex.h"

#include "document/FormDocument.h"

#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {
// An element over more buckets than this is looked at by every query instead.
constexpr int kMaxCellsPerElement = 1024;
} // namespace

// The index starts out stale, so nothing is indexed here: the first near() builds it, and until
// then the change signals are ignored.
ElementIndex::ElementIndex(const document::FormDocument& doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_buckets(std::size_t(kCells) * kCells) {
    connect(&doc, &document::FormDocument::elementChanged, this, &ElementIndex::changed);
    connect(&doc, &document::FormDocument::elementRemoved, this,
            [this](const core::ElementRef& ref, const QRectF&) { removed(ref); });
    connect(&doc, &document::FormDocument::everythingChanged, this, [this] { m_stale = true; });
}

// 1500 twips give 2, -50 gives 0 and 100000 gives 127 instead of 138. Elements and queries are
// clamped alike, so two that meet beyond the grid still share an edge bucket. Clamping comes
// before the conversion because a huge double does not fit an int.
int ElementIndex::cellOf(double twips) {
    return int(std::clamp(std::floor(twips / kCell), 0.0, double(kCells - 1)));
}

ElementIndex::Cells ElementIndex::cellsOf(const QRectF& b) {
    Cells c;
    // The cells keep their defaults here, and near() recognises a non-finite area by x1 still
    // being -1.
    if (!std::isfinite(b.left()) || !std::isfinite(b.top()) || !std::isfinite(b.right()) ||
        !std::isfinite(b.bottom())) {
        c.everywhere = true;
        return c;
    }
    // Bounds of negative width or height would otherwise give x0 > x1, and the loops over the
    // cells would visit nothing.
    const QRectF n = b.normalized();
    c.x0 = cellOf(n.left());
    c.x1 = cellOf(n.right());
    c.y0 = cellOf(n.top());
    c.y1 = cellOf(n.bottom());
    // 32 by 32 cells (1024) still go into buckets; 33 by 32 (1056) do not.
    c.everywhere = (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCellsPerElement;
    return c;
}

ElementIndex::Cells* ElementIndex::where(const core::ElementRef& ref, bool grow) {
    const int f = int(ref.family);
    if (f < 0 || f >= 5 || ref.index <= 0)
        return nullptr;
    std::vector<Cells>& family = m_where[f];
    if (std::size_t(ref.index) >= family.size()) {
        if (!grow)
            return nullptr;
        // Growing may move the slots, so a pointer from an earlier call for this family must not
        // be used afterwards.
        family.resize(std::size_t(ref.index) + 1);
    }
    return &family[std::size_t(ref.index)];
}

// The element must not be in any bucket yet: changed() calls take() first and rebuild() empties
// them all.
void ElementIndex::insert(const core::ElementRef& ref, const QRectF& bounds) {
    Cells* w = where(ref, true);
    if (!w)
        return;
    Cells c = cellsOf(bounds);
    c.indexed = true;
    if (!w->indexed)
        ++m_indexed;
    *w = c;
    if (c.everywhere) {
        m_always[key(ref)] = ref;
        return;
    }
    // Buckets lie row by row: x 2, y 3 is bucket 3 * 128 + 2 = 386.
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x)
            m_buckets[std::size_t(y) * kCells + x].push_back(ref);
}

void ElementIndex::take(const core::ElementRef& ref) {
    Cells* w = where(ref, false);
    if (!w || !w->indexed)
        return;
    // Copied before the slot is reset, since the loops below still need the old cells.
    const Cells c = *w;
    *w = Cells{};
    --m_indexed;
    m_always.erase(key(ref));
    if (c.everywhere)
        return;
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) {
            auto& bucket = m_buckets[std::size_t(y) * kCells + x];
            const auto at = std::find(bucket.begin(), bucket.end(), ref);
            if (at != bucket.end()) {
                *at = bucket.back();
                bucket.pop_back();
            }
        }
}

void ElementIndex::changed(const core::ElementRef& ref, const QRectF& before) {
    if (m_stale)
        return;
    // Removal goes by the cells stored at insertion, not by the bounds passed in, so it finds
    // exactly the buckets that were filled.
    take(ref);
    if (!m_doc.element(ref))
        return;
    // The infinite size makes cellsOf() answer "everywhere", which puts the element in m_always.
    if (before.isNull()) {
        // Just created: its creator may still be placing it.
        insert(ref, QRectF(0, 0, qInf(), qInf()));
        return;
    }
    insert(ref, m_doc.bounds(ref));
}

void ElementIndex::removed(const core::ElementRef& ref) {
    if (!m_stale)
        take(ref);
}

void ElementIndex::rebuild() {
    for (auto& bucket : m_buckets)
        bucket.clear();
    m_always.clear();
    m_indexed = 0;
    // Family by family: the order within a bucket does not matter, near() sorts what it finds.
    auto add = [this](auto& family, core::FamilyId id) {
        std::vector<Cells>& w = m_where[int(id)];
        w.assign(std::size_t(std::max(1, family.extent())), Cells{});
        family.forEach([this, id](int i, const auto&) {
            const core::ElementRef ref{id, i};
            insert(ref, m_doc.bounds(ref));
        });
    };
    add(m_doc.textboxes, core::FamilyId::Textbox);
    add(m_doc.shapeboxes, core::FamilyId::Shapebox);
    add(m_doc.graphicsboxes, core::FamilyId::Graphicsbox);
    add(m_doc.rotextboxes, core::FamilyId::Rotextbox);
    add(m_doc.lineboxes, core::FamilyId::Linebox);
    m_stale = false;
}

std::vector<core::ElementRef> ElementIndex::near(const QRectF& area, double marginX, double marginY) {
    // The count check also catches elements added or dropped without a signal, but not a move.
    if (m_stale || m_indexed != std::size_t(m_doc.elementCount()))
        rebuild();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> found; // stacking, key
    auto add = [this, &found](const core::ElementRef& ref) {
        if (const core::ElementBase* e = m_doc.element(ref))
            found.emplace_back(e->stacking, key(ref));
    };
    const QRectF grown = area.adjusted(-marginX, -marginY, marginX, marginY);
    Cells c = cellsOf(grown);
    // A non-finite area searches the whole grid.
    if (c.x1 < 0)
        c = Cells{0, 0, kCells - 1, kCells - 1, false};
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x)
            for (const core::ElementRef& ref : m_buckets[std::size_t(y) * kCells + x])
                add(ref);
    for (const auto& [k, ref] : m_always)
        add(ref);
    // An element spanning several buckets is found once in each; sorting by stacking, then key,
    // makes those copies neighbours for unique() to drop.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<core::ElementRef> out;
    out.reserve(found.size());
    // Undoes key(): the family is in the upper 32 bits, the index in the lower.
    for (const auto& f : found)
        out.push_back(core::ElementRef{core::FamilyId(f.second >> 32), int(std::uint32_t(f.second))});
    return out;
}

} // namespace editor::canvas
