// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/VCardReader.h"

#include "core/Charset.h"
#include "core/RegularFile.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <climits>

namespace print {

namespace {

// The values index the array that nextRow() fills and so set the column order. They must stay in
// step with fieldNames() and kFieldCount.
enum Field { FN, NFamily, NGiven, ORG, AStreet, ALocality, ARegion, ACode, ACountry, TEL, EMAIL };

// Works on bytes, before any charset is applied, because one character may take several escapes:
// "=C3=A9" becomes the two bytes C3 A9, which decodeText() then reads as one letter. An "="
// without two hex digits after it is kept as it stands. Soft line breaks were already joined by
// readLogicalLine().
QByteArray decodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size() + 0 && hex(in[i + 1]) >= 0 && hex(in[i + 2]) >= 0) {
            out.append(char(hex(in[i + 1]) * 16 + hex(in[i + 2])));
            i += 2;
        } else {
            out.append(in[i]);
        }
    }
    return out;
}

// Only the Latin-1 and Windows-1252 names are acted on. With any other charset, or none, the bytes
// themselves decide: valid UTF-8 is read as such, anything else as Windows-1252, so a lone byte E9
// still gives a letter.
QString decodeText(const QByteArray& bytes, const QByteArray& charset) {
    const QByteArray cs = charset.toUpper();
    if (cs == "ISO-8859-1" || cs == "LATIN1" || cs == "WINDOWS-1252" || cs == "CP1252")
        return core::fromWindows1252(bytes);
    if (core::isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return core::fromWindows1252(bytes);
}

// Splits a value at ";" that no backslash escapes, undoing the escapes of each component.
QStringList components(const QString& value) {
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // The escape is handled before the test for ";", so "a\;b;c" gives "a;b" and "c". A
        // backslash at the very end has nothing to escape and is kept.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar e = value[++i];
            if (e == u'n' || e == u'N')
                current += QLatin1String("\r\n");
            else
                current += e;
        } else if (c == u';') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last component has no ";" after it. An empty value thus gives one empty component, never
    // an empty list.
    out.push_back(current);
    return out;
}

// The order of the replacements matters: CR LF must become a single LF before lone CRs are turned,
// or each pair would count as two breaks. "a\r\nb\rc" ends as a, b and c with one CR LF between
// each.
QString oneLineBreakStyle(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text.trimmed();
}

} // namespace

const std::array<QString, VCardReader::kFieldCount>& VCardReader::fieldNames() {
    static const std::array<QString, kFieldCount> names = {
        QStringLiteral("FN"),         QStringLiteral("N.family"),   QStringLiteral("N.given"),
        QStringLiteral("ORG"),        QStringLiteral("ADR.street"), QStringLiteral("ADR.locality"),
        QStringLiteral("ADR.region"), QStringLiteral("ADR.code"),   QStringLiteral("ADR.country"),
        QStringLiteral("TEL"),        QStringLiteral("EMAIL")};
    return names;
}

bool VCardReader::open(const QString& path) {
    QString reason;
    // The fallback text is needed because fail() with an empty message would not register as a
    // failure.
    if (core::openRegularFile(m_file, path, -1, &reason) != core::FileOpen::Opened)
        return fail(reason.isEmpty() ? QCoreApplication::translate("Import", "It is not a regular file.")
                                     : reason);
    return true;
}

bool VCardReader::readLine(QByteArray& line) {
    line.clear();
    // A line that readLogicalLine() read too far comes back first, before the file is touched.
    if (m_havePeek) {
        m_havePeek = false;
        line = m_peek;
        return true;
    }
    if (m_file.atEnd())
        return false;
    // One physical line, cut at kMaxLineBytes (the rest read past).
    bool any = false;
    char buffer[4096];
    for (;;) {
        const qint64 n = m_file.readLine(buffer, sizeof buffer);
        if (n <= 0)
            break;
        any = true;
        // Past the limit the pieces are still read but not kept, so the next call starts at the
        // next line and not in the middle of this one.
        if (line.size() < kMaxLineBytes)
            line.append(buffer, std::min<qint64>(n, kMaxLineBytes - line.size()));
        if (buffer[n - 1] == '\n')
            break;
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // A blank line gives true with an empty text; false means the end of the file.
    return any;
}

bool VCardReader::readLogicalLine(QByteArray& line) {
    if (!readLine(line))
        return false;
    // Quoted-printable values of version 2.1 go on after a soft break ("=" at the line's end).
    const bool quotedPrintable = line.left(line.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
    QByteArray next;
    for (;;) {
        // Tested before folding, since a line after a soft break goes on whether or not it begins
        // with a space, and that space belongs to the value. The "=" is removed only when a
        // further line was read.
        if (quotedPrintable && line.endsWith('=')) {
            if (!readLine(next))
                break;
            line.chop(1);
            line.append(next.left(std::max<qsizetype>(0, kMaxLineBytes - line.size())));
            continue;
        }
        if (!readLine(next))
            break;
        // Just the one leading space or tab is the fold mark: "TEL:12" followed by " 34" becomes
        // "TEL:1234".
        if (!next.isEmpty() && (next[0] == ' ' || next[0] == '\t')) {
            line.append(next.mid(1).left(std::max<qsizetype>(0, kMaxLineBytes - line.size())));
            continue;
        }
        // The line begins the next property, which shows only after reading it, so it is put back
        // for the next readLine(). One slot is enough, as the readLine() above has emptied it.
        m_peek = next;
        m_havePeek = true;
        break;
    }
    return true;
}

// The first call gives the field names without reading the file. Each later call reads on to the
// END of one card, collecting its values as the lines come, and leaves the file at the line after
// it.
bool VCardReader::nextRow(QStringList& cells, qint64& repeat) {
    repeat = 1;
    cells.clear();
    if (!m_namesGiven) {
        m_namesGiven = true;
        for (const QString& name : fieldNames())
            cells.push_back(name);
        return true;
    }
    std::array<QString, kFieldCount> values;
    // The rank of the value taken for each property: lower is preferred (INT_MAX: none yet).
    enum Property { PFN, PN, PORG, PADR, PTEL, PEMAIL };
    std::array<int, 6> ranks;
    ranks.fill(INT_MAX);
    bool inCard = false;
    int nested = 0;
    QByteArray line;
    while (readLogicalLine(line)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        QByteArray head = line.left(colon);
        const QByteArray raw = line.mid(colon + 1);
        QList<QByteArray> params = head.split(';');
        QByteArray name = params.takeFirst().trimmed().toUpper();
        if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
            name = name.mid(dot + 1); // a group: "item1.TEL"
        if (name == "BEGIN" && raw.trimmed().toUpper() == "VCARD") {
            if (inCard)
                ++nested; // a card inside a card (an agent): read past
            inCard = true;
            continue;
        }
        if (name == "END" && raw.trimmed().toUpper() == "VCARD") {
            if (nested > 0) {
                --nested;
                continue;
            }
            break;
        }
        // Skips lines between cards and those of an inner card, whose name or phone would
        // otherwise be taken for the outer card's.
        if (!inCard || nested > 0)
            continue;
        int property = -1;
        if (name == "FN")
            property = PFN;
        else if (name == "N")
            property = PN;
        else if (name == "ORG")
            property = PORG;
        else if (name == "ADR")
            property = PADR;
        else if (name == "TEL")
            property = PTEL;
        else if (name == "EMAIL")
            property = PEMAIL;
        if (property < 0)
            continue;
        // Its preference and encoding.
        int preference = 1000;
        // These are set by the parameters, which were put in upper case, so every comparison below
        // is with upper-case text.
        bool qp = false, base64 = false;
        QByteArray charset;
        for (const QByteArray& p : params) {
            const QByteArray up = p.trimmed().toUpper();
            const qsizetype eq = up.indexOf('=');
            const QByteArray key = eq < 0 ? up : up.left(eq);
            const QByteArray val = eq < 0 ? QByteArray() : up.mid(eq + 1);
            if (up == "PREF" || (key == "TYPE" && val.split(',').contains("PREF")))
                preference = std::min(preference, 1);
            else if (key == "PREF") {
                bool ok = false;
                const int n = val.toInt(&ok);
                // The clamp keeps any numbered preference below the 1000 of an unmarked value, so
                // a marked one always beats it.
                if (ok)
                    preference = std::min(preference, std::clamp(n, 1, 100));
            } else if (up == "QUOTED-PRINTABLE" || (key == "ENCODING" && val == "QUOTED-PRINTABLE"))
                qp = true;
            else if (up == "BASE64" || (key == "ENCODING" && (val == "B" || val == "BASE64")))
                base64 = true;
            else if (key == "CHARSET")
                charset = val;
        }
        // With an unmarked TEL, then PREF=2, then another PREF=2, the ranks are 1000, 2 and 2: the
        // second replaces the first, and the third is skipped because an equal rank does not
        // replace.
        if (preference >= ranks[std::size_t(property)])
            continue; // a value as preferred, or more so, is taken already
        ranks[std::size_t(property)] = preference;
        // The steps run in the order transfer encoding, charset, escapes. Splitting at ";" comes
        // last, on text, so that escapes are seen as characters.
        QByteArray bytes = raw;
        if (qp)
            bytes = decodeQuotedPrintable(bytes);
        else if (base64)
            bytes = QByteArray::fromBase64(bytes);
        const QString value = decodeText(bytes, charset);
        const QStringList parts = components(value);
        const auto part = [&parts](int i) {
            // Components may be left out at the end of a value: "N:Smith" has no part 1, and the
            // given name stays empty.
            return i < parts.size() ? oneLineBreakStyle(parts[i]) : QString();
        };
        switch (property) {
        case PFN:
            // FN is one text, not a list, so a ";" without a backslash belongs to the name.
            // Splitting and joining again undoes the escapes and loses nothing.
            values[FN] = oneLineBreakStyle(components(value).join(u';'));
            break;
        case PN:
            values[NFamily] = part(0);
            values[NGiven] = part(1);
            break;
        case PORG:
            // Only the first component, the organisation's name, is kept; the units after it are
            // not.
            values[ORG] = part(0);
            break;
        case PADR: {
            // The street, then the extended address and the post office box, each on a line.
            QStringList street;
            // Empty parts are left out so that no blank line arises: "ADR:x;;z" gives z and x on
            // two lines.
            for (int i : {2, 1, 0})
                if (!part(i).isEmpty())
                    street.push_back(part(i));
            values[AStreet] = street.join(QLatin1String("\r\n"));
            // All address fields are written, even with empty text, so a preferred address
            // replaces an earlier one whole and no part of the old one remains.
            values[ALocality] = part(3);
            values[ARegion] = part(4);
            values[ACode] = part(5);
            values[ACountry] = part(6);
            break;
        }
        case PTEL:
            values[TEL] = part(0);
            // The number may be written as a URI; "tel:+123" is kept as "+123".
            if (values[TEL].startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                values[TEL] = values[TEL].mid(4);
            break;
        case PEMAIL:
            values[EMAIL] = part(0);
            break;
        }
    }
    // The file ended without a further BEGIN, so there are no more rows. A last card that lacks
    // its END still has inCard set and is given.
    if (!inCard)
        return false;
    for (const QString& v : values)
        cells.push_back(v);
    // A card with nothing of these fields still is a record (an empty label would show it).
    if (std::all_of(values.begin(), values.end(), [](const QString& v) { return v.isEmpty(); }))
        cells = QStringList{QString()};
    return true;
}

} // namespace print
