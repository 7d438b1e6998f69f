// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The creation commands of the Objects menu and the tool bar: each makes its object through
// document::Creation (one named undo step), shows the object's panel set up for it, brings the
// object up and gives it its handles. One instance serves the ObjectCommands of one window.

#include "core/ObjectKind.h"

#include <QPointF>
#include <QString>

namespace document {
class Creation;
}

namespace editor::objects {

class ObjectCommands;

class CreationCommands {
public:
    explicit CreationCommands(ObjectCommands& objects) : m_objects(objects) {}
    CreationCommands(const CreationCommands&) = delete;
    CreationCommands& operator=(const CreationCommands&) = delete;

    void create(core::ObjectKind kind);
    void createText();
    void createRotatedText();
    void createImage();
    void createLine();
    void createSquare();
    void createCircle();
    void createBarcode();
    void createPostnet();
    // A symbol of the symbology at entry of the "Other Bar Codes" list (core::symbologyAt); the
    // tool-bar button makes one of the symbology made last (QR Code at first).
    void createSymbol(int entry);
    int lastSymbology = 7;

    // An image object of a file dropped on the canvas, its top-left corner at a point of the
    // label (twips): Graphics / Image with the file given instead of chosen.
    void createImageFrom(const QString& file, const QPointF& at);

private:
    bool failCreation(const QString& text);
    void bringUpWithHandles(document::Creation& creation, const core::ElementRef& ref,
                            const core::ElementRef& drawn);
    // The commands of the kinds that live in a text label slot, from their table of defaults.
    void createInSlot(core::ObjectKind kind);
    void createImageWith(const QString& file, const QPointF& at);
    void showNewOnTextPanel(document::Creation& creation, const core::ElementRef& ref, core::ObjectKind kind);
    void createLineOf(document::Creation& creation, const core::ElementRef& anchor);
    void createShapeOf(document::Creation& creation, const core::ElementRef& anchor);

    ObjectCommands& m_objects;
};

} // namespace editor::objects
