// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ElementIndex.h"

#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {
// An element over more buckets than this is looked at by every query instead.
constexpr int kMaxCellsPerElement = 1024;
} // namespace

ElementIndex::ElementIndex(const document::FormDocument& doc, QObject* parent)
    : QObject(parent), m_doc(doc), m_buckets(std::size_t(kCells) * kCells) {
    connect(&doc, &document::FormDocument::elementChanged, this, &ElementIndex::changed);
    connect(&doc, &document::FormDocument::elementRemoved, this,
            [this](const core::ElementRef& ref, const QRectF&) { removed(ref); });
    connect(&doc, &document::FormDocument::everythingChanged, this, [this] { m_stale = true; });
}

int ElementIndex::cellOf(double twips) {
    return int(std::clamp(std::floor(twips / kCell), 0.0, double(kCells - 1)));
}

ElementIndex::Cells ElementIndex::cellsOf(const QRectF& b) {
    Cells c;
    if (!std::isfinite(b.left()) || !std::isfinite(b.top()) || !std::isfinite(b.right()) ||
        !std::isfinite(b.bottom())) {
        c.everywhere = true;
        return c;
    }
    const QRectF n = b.normalized();
    c.x0 = cellOf(n.left());
    c.x1 = cellOf(n.right());
    c.y0 = cellOf(n.top());
    c.y1 = cellOf(n.bottom());
    c.everywhere = (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCellsPerElement;
    return c;
}

void ElementIndex::insert(const core::ElementRef& ref) {
    const Cells c = cellsOf(m_doc.bounds(ref));
    m_where[key(ref)] = c;
    if (c.everywhere) {
        m_always[key(ref)] = ref;
        return;
    }
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x)
            m_buckets[std::size_t(y) * kCells + x].push_back(ref);
}

void ElementIndex::take(const core::ElementRef& ref) {
    const auto it = m_where.find(key(ref));
    if (it == m_where.end())
        return;
    const Cells c = it->second;
    m_where.erase(it);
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
    take(ref);
    if (!m_doc.element(ref))
        return;
    if (before.isNull()) {
        // Just created: its creator may still be placing it.
        Cells c;
        c.everywhere = true;
        m_where[key(ref)] = c;
        m_always[key(ref)] = ref;
        return;
    }
    insert(ref);
}

void ElementIndex::removed(const core::ElementRef& ref) {
    if (!m_stale)
        take(ref);
}

void ElementIndex::rebuild() {
    for (auto& bucket : m_buckets)
        bucket.clear();
    m_where.clear();
    m_always.clear();
    m_where.reserve(std::size_t(std::max(0, m_doc.elementCount())));
    for (const core::ElementRef& ref : m_doc.stackingOrder())
        insert(ref);
    m_stale = false;
}

std::vector<core::ElementRef> ElementIndex::near(const QRectF& area, double marginX, double marginY) {
    if (m_stale || m_where.size() != std::size_t(m_doc.elementCount()))
        rebuild();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> found; // stacking, key
    auto add = [this, &found](const core::ElementRef& ref) {
        if (const core::ElementBase* e = m_doc.element(ref))
            found.emplace_back(e->stacking, key(ref));
    };
    const QRectF grown = area.adjusted(-marginX, -marginY, marginX, marginY);
    Cells c = cellsOf(grown);
    if (c.x1 < 0)
        c = Cells{0, 0, kCells - 1, kCells - 1, false};
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x)
            for (const core::ElementRef& ref : m_buckets[std::size_t(y) * kCells + x])
                add(ref);
    for (const auto& [k, ref] : m_always)
        add(ref);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<core::ElementRef> out;
    out.reserve(found.size());
    for (const auto& f : found)
        out.push_back(core::ElementRef{core::FamilyId(f.second >> 32), int(std::uint32_t(f.second))});
    return out;
}

} // namespace editor::canvas
