// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Objects taken out of a form and put into another: what the object clipboard and Duplicate
// carry. The objects travel in a form of their own (written and read as a form file is), moved
// so that their united bounds start at (0, 0).

#include "document/Arrange.h"

#include <QPointF>
#include <QString>

namespace document {

class FormDocument;

// Fills out (emptied first) with copies of the objects refs of doc, their shapes and lines with
// them, numbered from 1 in each family in doc's stacking order and moved by minus their bounds'
// top-left corner; out's counters are the numbers used. Returns those bounds (twips, in doc).
QRectF extractObjects(const FormDocument& doc, const Objects& refs, FormDocument& out);

struct Insertion {
    // The new objects as they are selected (a shape or line by its anchor), back to front.
    Objects placed;
    // How many objects could not be placed because their family's counter would pass its
    // limit; when it is not 0, nothing was placed.
    int unplaced = 0;
};

// Adds every object of `from` to doc, moved by offset, with new numbers from doc's counters,
// in front of everything and in from's stacking order, as one step named text. All or nothing:
// when a family has no room for all of its objects, none is placed and unplaced says how many
// could not be.
Insertion insertObjects(FormDocument& doc, const FormDocument& from, const QPointF& offset,
                        const QString& text);

} // namespace document
