// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Grid submenu of the Tools menu: fourteen entries mnusnapsize1 .. mnusnapsize14 (5, 10
// and 13 are separators) that set gridSize, with one check mark, and Refresh (F9).

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class GridMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kEntries = 14;
    static constexpr int kCustomInches = 11;
    static constexpr int kCustomCentimetres = 12;

    // Fills menu; refresh runs the Refresh command (scroll bars, then the grid redraw).
    GridMenu(EditorContext& context, QMenu* menu, std::function<void()> refresh);

    // The grid size command of entry k (1 .. 14).
    void choose(int k);
    // Puts the check mark on the entry whose size equals gridSize (at start).
    void checkCurrentSize();

    QAction* entry(int k) const { return (k >= 1 && k <= kEntries) ? m_entries[k - 1] : nullptr; }
    QAction* refreshAction() const { return m_refresh; }

    // The twips a custom answer gives (1440 or 576 per unit, halves to even); nullopt when the
    // answer is no number or the result leaves the signed 16-bit range.
    static std::optional<int> customSize(const QString& answer, double twipsPerUnit);
    // The fixed size of an entry, 0 for separators and the Customize entries.
    static int fixedSize(int k);

private:
    EditorContext& m_context;
    std::function<void()> m_refreshCommand;
    std::array<QAction*, kEntries> m_entries{};
    QAction* m_refresh = nullptr;
};

} // namespace editor::canvas
