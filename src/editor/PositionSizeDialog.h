// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Position and Size": X, Y, width and height of the selection's bounds in the window's unit
// (inches, or millimetres at exactly 1440 / 25.4 twips each). A field left as it was shown keeps
// the exact value it showed rounded; only what the user changed is converted back. Where nothing
// selected can be sized (texts take their size from their captions) width and height are shown
// read-only.

#include <QDialog>
#include <QRectF>
#include <array>

class QDoubleSpinBox;

namespace editor {

class PositionSizeDialog : public QDialog {
    Q_OBJECT
public:
    PositionSizeDialog(const QRectF& bounds, bool millimetres, bool resizable, QWidget* parent = nullptr);

    // The bounds the fields give, in twips.
    QRectF bounds() const;
    // The fields X, Y, Width, Height (objectNames PositionX, PositionY, SizeWidth, SizeHeight).
    QDoubleSpinBox* field(int i) const { return m_fields[std::size_t(i)]; }

private:
    double m_factor = 1440; // twips per unit
    std::array<double, 4> m_twips{};
    std::array<double, 4> m_shown{};
    std::array<QDoubleSpinBox*, 4> m_fields{};
};

} // namespace editor
