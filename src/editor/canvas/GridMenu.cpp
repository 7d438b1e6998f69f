// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/GridMenu.h"

#include "core/Numbers.h"
#include "core/ShownNumbers.h"
#include "core/Units.h"
#include "editor/EditorContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <cmath>
#include <limits>

namespace editor::canvas {

namespace {

struct Entry {
    const char* caption; // nullptr: separator
    int size;
};

const Entry kTable[GridMenu::kEntries] = {
    {QT_TRANSLATE_NOOP("Grid", "1/2 inch &L"), 720},
    {QT_TRANSLATE_NOOP("Grid", "1/4 inch &M"), 360},
    {QT_TRANSLATE_NOOP("Grid", "1/8 inch &S"), 180},
    {QT_TRANSLATE_NOOP("Grid", "1/16 inch &VS"), 90},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Grid", "&1 cm "), 576},
    {QT_TRANSLATE_NOOP("Grid", "1/&2 cm"), 288},
    {QT_TRANSLATE_NOOP("Grid", "1/&4 cm"), 144},
    {QT_TRANSLATE_NOOP("Grid", "1/&8 cm"), 72},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Grid", "Customize (inches)"), 0},
    {QT_TRANSLATE_NOOP("Grid", "Customize (cm)"), 0},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Grid", "&Disabled"), 12},
};

} // namespace

GridMenu::GridMenu(EditorContext& context, QMenu* menu, std::function<void()> refresh)
    : QObject(menu), m_context(context), m_refreshCommand(std::move(refresh)) {
    for (int k = 1; k <= kEntries; ++k) {
        const Entry& e = kTable[k - 1];
        QAction* a =
            e.caption ? new QAction(QCoreApplication::translate("Grid", e.caption), menu) : new QAction(menu);
        a->setObjectName(QStringLiteral("mnusnapsize%1").arg(k));
        if (e.caption) {
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, k] { choose(k); });
        } else {
            a->setSeparator(true);
        }
        menu->addAction(a);
        m_entries[k - 1] = a;
    }
    m_refresh = new QAction(QCoreApplication::translate("Grid", "&Refresh"), menu);
    m_refresh->setObjectName(QStringLiteral("mnuRefresh"));
    m_refresh->setShortcut(QKeySequence(Qt::Key_F9));
    connect(m_refresh, &QAction::triggered, this, [this] {
        if (m_refreshCommand)
            m_refreshCommand();
    });
    menu->addAction(m_refresh);
}

int GridMenu::fixedSize(int k) {
    return (k >= 1 && k <= kEntries) ? kTable[k - 1].size : 0;
}

std::optional<int> GridMenu::customSize(const QString& answer, double twipsPerUnit) {
    const QString text = answer.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A point, or the user's locale's decimal separator (0,125 in German); never a group
    // separator, which would read 0,125 as 125.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = plain.toDouble(core::withDecimalPoint(text), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double twips = v * twipsPerUnit;
    if (!std::isfinite(twips) || std::fabs(twips) > 1.0e9)
        return std::nullopt;
    const std::int64_t r = core::roundHalfEven(twips);
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return int(r);
}

void GridMenu::choose(int k) {
    if (k < 1 || k > kEntries || !kTable[k - 1].caption)
        return;
    for (QAction* a : m_entries)
        a->setChecked(false);
    m_entries[k - 1]->setChecked(true);

    core::EditorState& state = m_context.state();
    if (k == kCustomInches || k == kCustomCentimetres) {
        const bool inches = k == kCustomInches;
        const auto answer = m_context.dialogs().input(
            inches ? QCoreApplication::translate("Grid", "Enter grid size in inches.")
                   : QCoreApplication::translate("Grid", "Enter grid size in centimeters."),
            QCoreApplication::translate("Grid", "Grid Size"));
        if (answer) {
            if (auto size = customSize(*answer, inches ? core::kTwipsPerInch : core::kTwipsPerCentimetre))
                state.gridSize = std::int16_t(*size);
        }
    } else {
        state.gridSize = std::int16_t(kTable[k - 1].size);
    }
    m_context.redrawCanvas();
}

void GridMenu::checkCurrentSize() {
    for (int k = 1; k <= kEntries; ++k) {
        if (!kTable[k - 1].caption)
            continue;
        // The test for 0 keeps the Customize entries unmarked even when gridSize is 0. A size such
        // as 500, which is not in the table, leaves no entry marked.
        m_entries[k - 1]->setChecked(kTable[k - 1].size != 0 &&
                                     kTable[k - 1].size == m_context.state().gridSize);
    }
}

} // namespace editor::canvas
