// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/FileDrops.h"

#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"
#include "files/FileCommands.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace editor {

namespace {

// The kinds the Graphics / Image dialog offers.
const char* const kImageSuffixes[] = {"bmp", "png",  "jpg",  "jpeg", "gif",
                                      "tif", "tiff", "webp", "svg",  "svgz"};

} // namespace

FileDrops::FileDrops(FormEditorWindow& editor) : QObject(&editor), m_editor(editor) {
    setObjectName(QStringLiteral("FileDrops"));
}

// The filter is created as a child of the window, so it lives exactly as long as the window and
// the caller must not delete the returned pointer.
FileDrops* FileDrops::install(FormEditorWindow& editor) {
    auto* drops = new FileDrops(editor);
    editor.setAcceptDrops(true);
    editor.installEventFilter(drops);
    return drops;
}

bool FileDrops::isImageFile(const QString& path) {
    // Only what follows the last dot counts, in lower case: "Logo.PNG" gives "png" and matches,
    // "plan.svg.gz" gives "gz" and does not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* s : kImageSuffixes)
        if (suffix == QLatin1String(s))
            return true;
    return false;
}

// The path is written only when the result is Form or Image; on None the caller's string stays as
// it was.
FileDrops::Kind FileDrops::kindOf(const QMimeData* data, QString* path) {
    if (!data || !data->hasUrls())
        return Kind::None;
    const QList<QUrl> urls = data->urls();
    // One file at a time: a form or an image, a regular file on this machine.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return Kind::None;
    const QString file = urls.first().toLocalFile();
    // A folder can carry a matching name too, such as "old.frm", and a path may no longer exist;
    // both end here.
    if (!QFileInfo(file).isFile())
        return Kind::None;
    Kind kind = Kind::None;
    if (QFileInfo(file).suffix().compare(QLatin1String("frm"), Qt::CaseInsensitive) == 0)
        kind = Kind::Form;
    else if (isImageFile(file))
        kind = Kind::Image;
    if (kind != Kind::None && path)
        *path = file;
    return kind;
}

FileDrops::Kind FileDrops::accepts(const QMimeData* data, const QPointF& pos, QString* path,
                                   QPointF* labelTwips) const {
    // A form returns before the position is looked at, so labelTwips is filled for an image only.
    const Kind kind = kindOf(data, path);
    if (kind != Kind::Image)
        return kind;
    // An image goes only onto the canvas, where the drop point is a place on the label.
    canvas::Canvas* c = m_editor.canvas();
    if (!c || !c->isVisible())
        return Kind::None;
    // The event's position counts from the window's corner, the view's from the canvas's: with the
    // canvas at (0, 30), a drop at (100, 80) is (100, 50) on it.
    const QPointF onCanvas = c->mapFrom(&m_editor, pos.toPoint());
    if (!c->rect().contains(onCanvas.toPoint()))
        return Kind::None;
    if (labelTwips)
        *labelTwips = c->view().twipsPoint(onCanvas);
    return kind;
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_editor)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (accepts(e->mimeData(), e->position(), nullptr, nullptr) != Kind::None)
            e->acceptProposedAction();
        else
            e->ignore();
        // True keeps the event from the window's own handlers, also after a refusal; the drag's
        // source learns the answer from the event's accepted state.
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        QString path;
        QPointF at;
        // Judged afresh, since the moves before it kept neither path nor point.
        const Kind kind = accepts(e->mimeData(), e->position(), &path, &at);
        if (kind == Kind::None) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        // The drag's source waits for the drop to end: questions and messages come after it.
        QTimer::singleShot(0, this, [this, kind, path, at] {
            // Path and point were copied because the event and its data are gone by now. With the
            // filter as the timer's context, nothing runs once it is destroyed.
            if (kind == Kind::Form) {
                if (files::FileCommands* commands = files::FileCommands::of(m_editor))
                    commands->openAsking(path);
            } else if (objects::ObjectCommands* objects = objects::ObjectCommands::of(m_editor)) {
                objects->createImageFrom(path, at);
            }
        });
        return true;
    }
    default:
        return false;
    }
}

} // namespace editor
