// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SvgSheetPieces.h"

#include <QPainterPath>
#include <utility>

namespace print {

// Collects whole SVG documents and splices their drawings into one, each clipped piece in a group
// with its own clip path. The clip given to next() belongs to the piece that starts there and
// waits in m_current until the following next() or joined() brings its bytes. joined() leaves the
// pieces stored, so clear() has to come before another sheet.
QString SvgSheetPieces::pathData(const QPainterPath& path) {
    QString d;
    // QString::number() ignores the user's locale, so 10.5 becomes "10.500" with a point, as SVG
    // needs.
    auto num = [](double v) { return QString::number(v, 'f', 3); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += u'M' + num(e.x) + u' ' + num(e.y);
        } else if (e.isLineTo()) {
            d += u'L' + num(e.x) + u' ' + num(e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a cubic curve as three elements: the first control point marked as the
            // curve, then the second control point and the end. The extra step of 2 passes over
            // the latter two.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += u'C' + num(e.x) + u' ' + num(e.y) + u' ' + num(c2.x) + u' ' + num(c2.y) + u' ' + num(end.x) +
                 u' ' + num(end.y);
            i += 2;
        }
    }
    return d;
}

void SvgSheetPieces::next(const QByteArray& bytes, const QString& clip, bool evenOdd) {
    m_current.bytes = bytes;
    m_pieces.push_back(std::move(m_current));
    m_current = Piece{QByteArray(), clip, evenOdd};
}

QByteArray SvgSheetPieces::joined(const QByteArray& bytes) {
    m_current.bytes = bytes;
    m_pieces.push_back(std::move(m_current));
    m_current = {};
    // Each piece is a whole document from the same generator: its drawing lies between the end of
    // its definitions and its closing tag.
    auto body = [](const QByteArray& doc) {
        const QByteArray defsEnd = "</defs>\n";
        const qsizetype from = doc.indexOf(defsEnd);
        const qsizetype to = doc.lastIndexOf("</svg>");
        if (from < 0 || to < from)
            return QByteArray();
        return doc.mid(from + defsEnd.size(), to - from - defsEnd.size());
    };
    // There is a front piece even when next() was never called, as one was just pushed.
    const QByteArray& first = m_pieces.front().bytes;
    const qsizetype defs = first.indexOf("<defs>\n");
    if (defs < 0)
        return first;
    // 7 is the length of the opening tag with its line break, so the clip paths land inside the
    // definitions.
    QByteArray head = first.left(defs + 7);
    // Clip paths are no part of the tiny profile the generator announces.
    head.replace("version=\"1.2\" baseProfile=\"tiny\"", "version=\"1.1\"");
    QByteArray clips, drawing;
    int n = 0;
    for (const Piece& piece : m_pieces) {
        const QByteArray b = body(piece.bytes);
        if (piece.clip.isEmpty()) {
            drawing += b;
            continue;
        }
        if (b.trimmed().isEmpty())
            continue;
        // Counted after empty pieces are skipped, so each number has both a clip path and a group.
        // Pieces keep their order, and later ones paint over earlier ones.
        ++n;
        clips +=
            QStringLiteral("<clipPath id=\"label-clip-%1\"><path clip-rule=\"%2\" d=\"%3\"/></clipPath>\n")
                .arg(n)
                .arg(piece.evenOdd ? QStringLiteral("evenodd") : QStringLiteral("nonzero"), piece.clip)
                .toUtf8();
        drawing += QStringLiteral("<g clip-path=\"url(#label-clip-%1)\">\n").arg(n).toUtf8() + b + "</g>\n";
    }
    return head + clips + "</defs>\n" + drawing + "</svg>\n";
}

void SvgSheetPieces::clear() {
    m_pieces.clear();
    m_current = {};
}

} // namespace print
