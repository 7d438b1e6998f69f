// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ObjectClipboard.h"

#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "document/Transfer.h"
#include "editor/EditorContext.h"
#include "editor/Selection.h"
#include "files/FormFile.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace editor::canvas {

namespace {

// The captions of the texts among the objects, one a line, for programs that read only text.
QString captionsOf(const document::FormDocument& doc) {
    QStringList lines;
    for (const core::ElementRef& e : doc.stackingOrder()) {
        if (e.family == core::FamilyId::Textbox) {
            const core::TextElement* t = doc.text(e.index);
            const core::ObjectKind k = doc.objectKind(e);
            if (t && (k == core::ObjectKind::Text || k == core::ObjectKind::BarCode ||
                      k == core::ObjectKind::Postnet || k == core::ObjectKind::Symbol))
                lines << t->caption;
        } else if (e.family == core::FamilyId::Rotextbox) {
            if (const core::RotatedTextElement* r = doc.rotated(e.index))
                lines << r->caption.trimmed();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ObjectClipboard::ObjectClipboard(EditorContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {}

QMimeData* ObjectClipboard::mimeFor(const document::FormDocument& doc, const document::Objects& refs) {
    document::FormDocument part;
    part.setFormat(doc.format());
    const QRectF bounds = document::extractObjects(doc, refs, part);
    if (part.elementCount() == 0)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), files::formFileBytes(part));
    data->setData(QString::fromLatin1(kOriginType),
                  QByteArray::number(bounds.left(), 'g', 9) + ' ' + QByteArray::number(bounds.top(), 'g', 9));
    data->setText(captionsOf(part));
    return data;
}

bool ObjectClipboard::readMime(const QMimeData* data, document::FormDocument& out, QPointF* origin) {
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType)))
        return false;
    const QByteArray bytes = data->data(QString::fromLatin1(kMimeType));
    if (bytes.size() > files::kMaxFormFileBytes || !files::parseFormFile(bytes, out) ||
        out.elementCount() == 0)
        return false;
    if (origin) {
        *origin = QPointF();
        const QList<QByteArray> xy = data->data(QString::fromLatin1(kOriginType)).split(' ');
        bool okX = false, okY = false;
        const double x = xy.size() == 2 ? xy[0].toDouble(&okX) : 0,
                     y = xy.size() == 2 ? xy[1].toDouble(&okY) : 0;
        // A place from outside that is no number, or far off any label, counts as the corner.
        if (okX && okY && std::abs(x) <= files::kMaxFileTwips && std::abs(y) <= files::kMaxFileTwips)
            *origin = QPointF(x, y);
    }
    return true;
}

bool ObjectClipboard::canCopy() {
    return !selectedObjects(m_ctx).empty();
}

bool ObjectClipboard::canPaste() const {
    const QClipboard* clip = QGuiApplication::clipboard();
    const QMimeData* data = clip ? clip->mimeData() : nullptr;
    return data && data->hasFormat(QString::fromLatin1(kMimeType));
}

void ObjectClipboard::copy() {
    QMimeData* data = mimeFor(m_ctx.document(), selectedObjects(m_ctx));
    if (!data)
        return;
    m_lastCopied = data->data(QString::fromLatin1(kMimeType));
    m_pastes = 0;
    QGuiApplication::clipboard()->setMimeData(data);
}

void ObjectClipboard::cut() {
    const document::Objects objs = selectedObjects(m_ctx);
    if (objs.empty())
        return;
    copy();
    {
        document::History::Step step(
            m_ctx.document(),
            document::objectsText(QCoreApplication::translate("Edit", "Cut"), int(objs.size())));
        document::removeObjects(m_ctx.document(), objs);
    }
    // The Edit menu stays as it was, so that its Paste can bring them back.
    clearSelected(m_ctx);
    m_ctx.focusUtility();
}

void ObjectClipboard::place(const document::FormDocument& from, const QPointF& topLeft, const QString& verb) {
    document::FormDocument& doc = m_ctx.document();
    const int n = int(document::existingObjects(from, from.stackingOrder()).size());
    const QRectF size = document::objectsBounds(from, document::existingObjects(from, from.stackingOrder()));
    QRectF target(topLeft + size.topLeft(), size.size());
    // Past the label's edge they are moved inside it.
    const QPointF inside =
        document::insideLabel(target, QSizeF(doc.format().labelWidth, doc.format().labelHeight));
    const document::Insertion done =
        document::insertObjects(doc, from, topLeft + inside, document::objectsText(verb, n));
    if (done.unplaced > 0) {
        m_ctx.dialogs().message(
            QCoreApplication::translate("Canvas", "%1 of the %2 objects could not be placed: the form has no "
                                                  "room for more objects of their kind. Nothing was pasted.")
                .arg(done.unplaced)
                .arg(n),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
        return;
    }
    if (done.placed.empty())
        return;
    m_ctx.setInstructionsVisible(false);
    selectObjects(m_ctx, done.placed);
    m_ctx.state().setChanged(true);
    m_ctx.focusUtility();
}

void ObjectClipboard::paste(std::optional<QPointF> at) {
    const QClipboard* clip = QGuiApplication::clipboard();
    document::FormDocument from;
    QPointF origin;
    if (!clip || !clip->mimeData() || !clip->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
        return;
    if (!readMime(clip->mimeData(), from, &origin)) {
        // Data under our type that does not read as objects (another program's, spoilt): said,
        // and the form stays as it is.
        m_ctx.dialogs().message(
            QCoreApplication::translate("Canvas", "The clipboard holds no objects that can be pasted."),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
        return;
    }
    QPointF topLeft;
    if (at) {
        topLeft = *at;
    } else {
        const QByteArray bytes = clip->mimeData()->data(QString::fromLatin1(kMimeType));
        if (bytes != m_lastCopied) {
            m_lastCopied = bytes;
            m_pastes = 0;
        }
        ++m_pastes;
        const int g = document::gridStep(m_ctx.state().gridSize);
        topLeft = origin + QPointF(g, g) * m_pastes;
    }
    place(from, topLeft, QCoreApplication::translate("Edit", "Paste"));
}

void ObjectClipboard::duplicate() {
    const document::Objects objs = selectedObjects(m_ctx);
    if (objs.empty())
        return;
    // Through the same bytes as Copy and Paste (and the form file), not the clipboard.
    std::unique_ptr<QMimeData> data(mimeFor(m_ctx.document(), objs));
    document::FormDocument from;
    QPointF origin;
    if (!readMime(data.get(), from, &origin))
        return;
    const int g = document::gridStep(m_ctx.state().gridSize);
    place(from, origin + QPointF(g, g), QCoreApplication::translate("Edit", "Duplicate"));
}

} // namespace editor::canvas
