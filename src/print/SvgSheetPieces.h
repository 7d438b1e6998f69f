// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An SVG sheet drawn in pieces. The SVG generator cannot clip: a label that needs a clip is drawn
// as a document of its own, whose drawing the finished sheet holds in a group clipped to the label
// (the clip's path data in the sheet's pixels, empty for a piece that is not clipped).

#include <QByteArray>
#include <QString>
#include <vector>

class QPainterPath;

namespace print {

class SvgSheetPieces {
public:
    // A path as SVG path data.
    static QString pathData(const QPainterPath& path);

    // No piece was ended: the sheet is one document.
    bool isEmpty() const { return m_pieces.empty(); }
    // Ends the piece being drawn (bytes: the generator's whole document) and starts the next,
    // clipped to clip (or not, when it is empty).
    void next(const QByteArray& bytes, const QString& clip, bool evenOdd);
    // Ends the last piece (bytes as for next) and gives the sheet's pieces as one SVG document.
    QByteArray joined(const QByteArray& bytes);
    // Forgets every piece (a sheet ends).
    void clear();

private:
    struct Piece {
        QByteArray bytes;
        QString clip;
        bool evenOdd = false;
    };
    std::vector<Piece> m_pieces;
    Piece m_current; // the clip of the piece being drawn
};

} // namespace print
