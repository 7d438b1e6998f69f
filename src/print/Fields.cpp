// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Fields.h"

#include <algorithm>

namespace print {

namespace {
// Holds one record's fields by number and, apart from them, optional names, and splits a line of
// text into those fields. splitFields() empties and refills the values but leaves the names alone,
// so a header set once serves every later record. Lookups return references: to this shared empty
// text for a number out of range, otherwise to the stored string, whose content changes with the
// next record.
const QString kEmpty;
}

const QString& Fields::field(std::int64_t n) const {
    if (n < 1 || n > kMaxFields)
        return kEmpty;
    return m_values[static_cast<std::size_t>(n)];
}

void Fields::set(int n, QStringView text) {
    if (n < 1 || n > kMaxFields)
        return;
    // The text must not be a view of this same field, which is emptied before the text is
    // appended.
    QString& value = m_values[static_cast<std::size_t>(n)];
    value.resize(0); // keeps the storage
    value.append(text);
}

void Fields::clear() {
    for (QString& value : m_values)
        value.resize(0);
}

int Fields::lastNonEmpty() const {
    for (int n = kMaxFields; n >= 1; --n)
        if (!m_values[static_cast<std::size_t>(n)].isEmpty())
            return n;
    return 0;
}

void Fields::setNames(const Fields& header) {
    clearNames();
    for (int n = 1; n <= kMaxFields; ++n) {
        const QString name = header.field(n).trimmed();
        // Names are entered from left to right, so the first of two equal ones wins:
        // "Name,name,City" names fields 1 and 3 and leaves 2 without a name.
        if (name.isEmpty() || name.size() > kMaxNameLength || indexOfName(name) != 0)
            continue;
        m_names[static_cast<std::size_t>(n)] = name;
        m_named = true;
    }
}

void Fields::clearNames() {
    for (QString& name : m_names)
        name.clear();
    m_named = false;
}

int Fields::indexOfName(QStringView name) const {
    if (!m_named || name.isEmpty() || name.size() > kMaxNameLength)
        return 0;
    for (int n = 1; n <= kMaxFields; ++n) {
        const QString& own = m_names[static_cast<std::size_t>(n)];
        // Comparing lengths first spares most fields the slower comparison without regard to case.
        if (own.size() == name.size() && name.compare(own, Qt::CaseInsensitive) == 0)
            return n;
    }
    return 0;
}

const QString& Fields::name(std::int64_t n) const {
    if (n < 1 || n > kMaxFields)
        return kEmpty;
    return m_names[static_cast<std::size_t>(n)];
}

namespace {
// The text of a quoted field with each doubled quote made one.
void setUnquoted(Fields& fields, int n, QStringView raw, QString& scratch) {
    // Without a doubled quote the text is stored directly, with no detour through the scratch
    // string.
    if (!raw.contains(u"\"\"")) {
        fields.set(n, raw);
        return;
    }
    scratch.resize(0);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        scratch.append(raw[i]);
        // Steps over the second quote of a pair, so that three quotes in a row give two and not
        // one.
        if (raw[i] == u'"' && i + 1 < raw.size() && raw[i + 1] == u'"')
            ++i;
    }
    fields.set(n, scratch);
}
} // namespace

int splitFields(QStringView record, Fields& fields, QChar separator) {
    fields.clear();
    QString scratch;
    QStringView rest = record;
    int i = 0;
    while (!rest.isEmpty()) {
        // Counts before storing: the 61st field ends the split and 60 is returned.
        if (++i > Fields::kMaxFields)
            return Fields::kMaxFields; // the rest of the record is dropped
        if (rest.front() == u'"') {
            rest = rest.mid(1);
            // The closing quote: the first one, outside a doubled pair, that the separator follows
            // or that ends the record.
            qsizetype end = -1;
            for (qsizetype k = 0; k < rest.size(); ++k) {
                if (rest[k] != u'"')
                    continue;
                if (k + 1 == rest.size() || rest[k + 1] == separator) {
                    end = k;
                    break;
                }
                // Skips the pair so that its second quote cannot pass for the closing one:
                // "a"",b",c gives a",b and then c. Reading k + 1 is within bounds, as a quote at
                // the very end has already left the loop.
                if (rest[k + 1] == u'"')
                    ++k;
            }
            // A lone quote as the last field leaves nothing to search or to chop, hence the test
            // for empty text in the other branch.
            if (end >= 0) {
                setUnquoted(fields, i, rest.left(end), scratch);
                // Steps over the quote and the separator. When the quote ends the record, end + 2
                // is one past the size, and the minimum holds it back.
                rest = rest.mid(std::min(end + 2, rest.size()));
            } else {
                // No closing quote: the last character is taken to be it.
                setUnquoted(fields, i, rest.isEmpty() ? rest : rest.chopped(1), scratch);
                rest = QStringView();
            }
        } else {
            const qsizetype sep = rest.indexOf(separator);
            if (sep >= 0) {
                fields.set(i, rest.left(sep));
                // After a final separator nothing is left and the loop ends: "a," is one field,
                // "a,,b" three.
                rest = rest.mid(sep + 1);
            } else {
                fields.set(i, rest);
                rest = QStringView();
            }
        }
    }
    return i;
}

} // namespace print
