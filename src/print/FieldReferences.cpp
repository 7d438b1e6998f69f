// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FieldReferences.h"

#include "core/ObjectKind.h"
#include "document/FormDocument.h"
#include "print/ImportReader.h"
#include "print/Merge.h"

#include <QCoreApplication>

namespace print {

// Learns field names or numbers from the start of an import file, finds bracketed references to
// them in captions, and words the question about captions that hold one without being marked.
// read() has to succeed first: it empties the old state before it opens anything, and while the
// count is 0 both the search and the question come back empty. The count comes from the first
// record alone, be it names or data, so a longer record further on does not raise it.
bool FieldReferences::read(const QString& path, bool header, char separator, const QString& sheet) {
    m_fields.clearNames();
    m_sample.clear();
    m_count = 0;
    ImportReader reader;
    reader.setSeparator(separator);
    reader.setSheet(sheet);
    QString record;
    if (path.trimmed().isEmpty() || !reader.open(path) || !reader.readRecord(record))
        return false;
    // Taken back from the reader, since the argument may be 0, which names no separator.
    const QChar sep = QChar::fromLatin1(reader.separator());
    Fields first;
    m_count = splitFields(record, first, sep);
    if (!header) {
        m_sample = first;
        return true;
    }
    // Blank and repeated names are skipped, so a header with no usable name leaves named() false
    // and the fields are referred to by number.
    m_fields.setNames(first);
    // A file that holds only its header still counts as read; its samples stay empty.
    if (reader.readRecord(record))
        splitFields(record, m_sample, sep);
    return true;
}

QString FieldReferences::reference(int n) const {
    const QString own = name(n);
    // A number outside 1 to 60 has no name either, so it comes out as the plain number in
    // brackets.
    return QStringLiteral("[%1]").arg(own.isEmpty() ? QString::number(n) : own);
}

QString FieldReferences::firstReferenceIn(QStringView text) const {
    if (m_count <= 0)
        return QString();
    // Each "[" is tried in turn, and the first one that encloses a known field wins.
    for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
        const qsizetype close = text.indexOf(u']', open + 1);
        // With no "]" after this bracket there is none after a later one either, so the search can
        // stop.
        if (close < 0)
            break;
        const QStringView inner = text.sliced(open + 1, close - open - 1);
        // A second "[" inside means that a nearer bracket owns this "]": in "[a[Name]" the first
        // is passed over and the next round finds "[Name]".
        if (inner.contains(u'[') || inner.isEmpty())
            continue;
        bool found = false;
        if (named()) {
            found = m_fields.indexOfName(inner) > 0;
        } else if (inner.size() <= 9) {
            // At most nine digits get here, so the number always fits an int. Only 0 to 9 count as
            // digits; leading zeros are allowed, so "[007]" is field 7.
            bool digits = true;
            for (QChar c : inner)
                digits = digits && c >= u'0' && c <= u'9';
            const int n = digits ? inner.toInt() : 0;
            found = n >= 1 && n <= m_count;
        }
        if (found)
            return text.sliced(open, close - open + 1).toString();
    }
    return QString();
}

bool markedForImport(QStringView caption, bool rotated) {
    return rotated ? containsImportMarker(caption) : startsWithImportMarker(caption);
}

QString unmarkedReferenceQuestion(const document::FormDocument& document, const FieldReferences& fields) {
    if (fields.count() <= 0)
        return QString();
    QString firstWhat;
    QString firstReference;
    int more = 0;
    // Counts captions, not references: one that holds three still adds one. The first hit is named
    // in the question, later ones only raise the number.
    const auto consider = [&](const QString& what, const QString& caption, bool rotated) {
        if (markedForImport(caption, rotated))
            return;
        const QString reference = fields.firstReferenceIn(caption);
        if (reference.isEmpty())
            return;
        if (firstWhat.isEmpty()) {
            firstWhat = what;
            firstReference = reference;
        } else
            ++more;
    };
    const int slotTop = document.slotCount();
    document.textboxes.forEach([&](int i, const core::TextElement& e) {
        const core::ObjectKind kind = core::kindFromTag(e.tag);
        const bool text = kind == core::ObjectKind::Text || kind == core::ObjectKind::BarCode ||
                          kind == core::ObjectKind::Postnet || kind == core::ObjectKind::Symbol;
        // Elements numbered above the document's slot count are left out, as are kinds that are
        // not one of the four above.
        if (i <= slotTop && text)
            consider(QStringLiteral("%1 %2").arg(core::kindName(kind)).arg(i), e.caption, false);
    });
    const int rotated = document.rotatedCount();
    document.rotextboxes.forEach([&](int i, const core::RotatedTextElement& e) {
        if (i <= rotated)
            consider(QStringLiteral("%1 %2").arg(core::kindName(core::ObjectKind::RotatedText)).arg(i),
                     e.caption, true);
    });
    if (firstWhat.isEmpty())
        return QString();
    //: Text 3 holds [Name] but is not marked for import: print it as typed?
    if (more == 0)
        return QCoreApplication::translate("Print",
                                           "%1 holds %2 but is not marked for import: print it as typed?")
            .arg(firstWhat, firstReference);
    if (more == 1)
        return QCoreApplication::translate(
                   "Print",
                   "%1 holds %2 but is not marked for import, and 1 more caption like it: print them "
                   "as typed?")
            .arg(firstWhat, firstReference);
    // Three captions found give more = 2, hence "and 2 more captions". The places are filled in
    // one pass, so a percent sign in a field name does no harm.
    return QCoreApplication::translate(
               "Print", "%1 holds %2 but is not marked for import, and %3 more captions like it: print them "
                        "as typed?")
        .arg(firstWhat, firstReference, QString::number(more));
}

} // namespace print
