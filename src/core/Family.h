// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A family of numbered elements: a sparse array addressed from 1, with a hidden template at 0 that
// new elements copy. Creating, finding and removing are O(1); enumeration runs in ascending index
// order over the existing elements. The index counters live in FormDocument (three families share
// the slot counter), so the family only stores elements.

#include <memory>
#include <vector>

namespace core {

template <class T> class Family {
public:
    Family() { m_items.resize(1); }

    // The hidden template, element 0.
    T& templ() { return m_template; }
    const T& templ() const { return m_template; }

    // Creates element index from the template (replacing one that exists). index >= 1.
    T& create(int index) {
        if (index >= static_cast<int>(m_items.size()))
            m_items.resize(static_cast<std::size_t>(index) + 1);
        auto& slot = m_items[static_cast<std::size_t>(index)];
        if (!slot)
            ++m_count;
        slot = std::make_unique<T>(m_template);
        slot->visible = true;
        return *slot;
    }

    // The element at index, or nullptr for a hole, the template index 0 or an index out of range.
    T* find(int index) {
        if (index <= 0 || index >= static_cast<int>(m_items.size()))
            return nullptr;
        return m_items[static_cast<std::size_t>(index)].get();
    }
    const T* find(int index) const { return const_cast<Family*>(this)->find(index); }
    bool exists(int index) const { return find(index) != nullptr; }

    // Destroys element index; a missing one is no error. Returns whether it existed.
    bool remove(int index) {
        T* e = find(index);
        if (!e)
            return false;
        m_items[static_cast<std::size_t>(index)].reset();
        --m_count;
        return true;
    }

    void clear() {
        m_items.clear();
        m_items.resize(1);
        m_count = 0;
    }

    // Number of existing elements.
    int size() const { return m_count; }
    // One past the highest index storage reaches (not the counter).
    int extent() const { return static_cast<int>(m_items.size()); }

    // Calls f(index, element) for every existing element in ascending index order.
    template <class F> void forEach(F&& f) {
        for (std::size_t i = 1; i < m_items.size(); ++i)
            if (m_items[i])
                f(static_cast<int>(i), *m_items[i]);
    }
    template <class F> void forEach(F&& f) const {
        for (std::size_t i = 1; i < m_items.size(); ++i)
            if (m_items[i])
                f(static_cast<int>(i), static_cast<const T&>(*m_items[i]));
    }

private:
    T m_template;
    // unique_ptr keeps element addresses stable while the array grows.
    std::vector<std::unique_ptr<T>> m_items;
    int m_count = 0;
};

} // namespace core
