// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the fixed layouts are as wide as their English captions need. A translated
// caption that is wider than the English one gets the difference: the control grows by it (to the
// right, or about its centre), so it keeps at least the margins the English caption has. With the
// English caption, or a translation no wider than it, the control keeps its geometry exactly.

class QAbstractButton;

namespace widgets {

class TextRoom {
public:
    enum class Grow { Right, AboutCentre };

    // englishCaption is the caption's source text (accelerator '&' included, as the button's).
    static void keepRoom(QAbstractButton* button, const char* englishCaption, Grow grow);
};

} // namespace widgets
