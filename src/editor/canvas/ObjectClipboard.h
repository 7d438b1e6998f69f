// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object clipboard of the Form Editor: Cut, Copy, Paste and Duplicate of the selected
// objects while the canvas has the focus. The objects go onto the system clipboard as the form
// file writes them (a form of their own, moved so that their bounds start at (0, 0)), under a
// MIME type of our own, with the place they were copied from and their captions as plain text
// beside them; so Paste works in another form and in another running program.

#include "document/Arrange.h"

#include <QObject>
#include <QPointF>
#include <optional>

class QMimeData;

namespace document {
class FormDocument;
}

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class ObjectClipboard : public QObject {
    Q_OBJECT
public:
    // The objects, as form file bytes.
    static constexpr char kMimeType[] = "application/x-lumetta-objects";
    // Where their bounds' top-left corner was when they were copied: "x y" in twips.
    static constexpr char kOriginType[] = "application/x-lumetta-objects-origin";

    ObjectClipboard(EditorContext& ctx, QObject* parent = nullptr);

    // The clipboard data for objects refs of doc (nullptr when none exists).
    static QMimeData* mimeFor(const document::FormDocument& doc, const document::Objects& refs);
    // Reads objects from clipboard data into out; origin gets where they were copied from.
    // False when the data holds no objects this program can read.
    static bool readMime(const QMimeData* data, document::FormDocument& out, QPointF* origin = nullptr);

    bool canCopy();
    bool canPaste() const;

    void copy();
    // Copy, then the selection is deleted as one step ("Cut 3 Objects").
    void cut();
    // Pastes the clipboard's objects one grid step right and down of where they were copied (a
    // further step for each paste of the same objects), or with their top-left corner at `at`
    // (twips), inside the label; they become the selection ("Paste 3 Objects"). When a family
    // has no room for them all, the message says how many could not be placed and none is.
    void paste(std::optional<QPointF> at = std::nullopt);
    // The selection again, one grid step right and down ("Duplicate 3 Objects").
    void duplicate();

private:
    // Inserts the objects of from (bounds from origin) at offset, or tells why it cannot.
    void place(const document::FormDocument& from, const QPointF& topLeft, const QString& verb);

    EditorContext& m_ctx;
    // Pastes of the objects last copied here, for the step each paste goes further.
    int m_pastes = 0;
    QByteArray m_lastCopied;
};

} // namespace editor::canvas
