// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files dropped on the Form Editor window: an image file on the canvas becomes an image object
// at the drop point (as Graphics / Image makes one, with its size rules); a form file anywhere
// on the window is opened (after the unsaved-changes question). Anything else is refused, and
// the pointer says so while it is dragged.

#include <QObject>
#include <QPointF>
#include <QString>

class QMimeData;

namespace editor {

class FormEditorWindow;

class FileDrops : public QObject {
    Q_OBJECT
public:
    enum class Kind { None, Image, Form };

    // Lets the editor window take dropped files.
    static FileDrops* install(FormEditorWindow& editor);

    // What a drag carries: one local file with an image or form extension; else None.
    static Kind kindOf(const QMimeData* data, QString* path = nullptr);
    static bool isImageFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FileDrops(FormEditorWindow& editor);
    // What a drop at pos (editor window pixels) would do; the drop point on the label in twips.
    Kind accepts(const QMimeData* data, const QPointF& pos, QString* path, QPointF* labelTwips) const;

    FormEditorWindow& m_editor;
};

} // namespace editor
