// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character picker: a grid of the characters 161 to 255 of the single-byte character set,
// ten to a row in cells of 300 twips, with "(none)" after the last. A press picks the character
// under the mouse.

#include <QWidget>

namespace editor::objects {

class CharacterPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 3252;
    static constexpr int kHeightTwips = 3072;
    static constexpr int kCellTwips = 300;
    static constexpr int kFirstCode = 161;
    static constexpr int kLastCode = 255;

    explicit CharacterPicker(QWidget* parent);

    // The code under a point given in twips inside the picker; a code above 255 or 0 means
    // no character (the "(none)" cells, below the grid, right of the last column).
    static int codeAt(double xTwips, double yTwips);
    // Where a code's character is drawn (twips inside the picker).
    static QPointF cellOrigin(int code);

signals:
    // The mouse went down over the picker; code as codeAt gives it.
    void picked(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace editor::objects
