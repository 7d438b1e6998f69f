// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An address book of vCards (.vcf, versions 2.1, 3.0 and 4.0) as a table: a first row of field
// names (fieldNames()), then one row for each card with those fields. Of a property that a card
// has more than once, the one marked preferred (TYPE=PREF, a bare PREF, or the lowest PREF=n)
// is taken, else the first.
//
// Lines folded onto further lines (a line that begins with a space or tab goes on the one
// before it) are joined; values encoded as quoted-printable (whose lines may end in a soft "="
// break) or base64 are decoded, in their CHARSET or as UTF-8 (Windows-1252 where the bytes are
// no UTF-8); the escapes \n, \, \; and \\ are undone, and components are split at ";". A line
// longer than kMaxLineBytes is cut there. The file is read line by line, never whole.

#include "print/TableReader.h"

#include <QFile>
#include <array>

namespace print {

class VCardReader : public TableReader {
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype(1) << 20;
    static constexpr int kFieldCount = 11;
    static const std::array<QString, kFieldCount>& fieldNames();

    bool open(const QString& path) override;

protected:
    bool nextRow(QStringList& cells, qint64& repeat) override;

private:
    bool readLine(QByteArray& line);
    bool readLogicalLine(QByteArray& line);

    QFile m_file;
    QByteArray m_peek;
    bool m_havePeek = false;
    bool m_namesGiven = false;
};

} // namespace print
