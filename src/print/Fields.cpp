#include "print/Fields.h"

namespace print {

namespace {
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

int splitFields(QStringView record, Fields& fields) {
    fields.clear();
    QStringView rest = record;
    int i = 0;
    while (!rest.isEmpty()) {
        if (++i > Fields::kMaxFields)
            return Fields::kMaxFields; // the rest of the record is dropped
        QStringView field;
        if (rest.front() == u'"') {
            rest = rest.mid(1);
            const qsizetype pair = rest.indexOf(u"\",");
            if (pair >= 0) {
                field = rest.left(pair);
                rest = rest.mid(pair + 2);
            } else {
                // No quote-comma pair: the last character is taken to be the closing quote.
                field = rest.isEmpty() ? rest : rest.chopped(1);
                rest = QStringView();
            }
        } else {
            const qsizetype comma = rest.indexOf(u',');
            if (comma >= 0) {
                field = rest.left(comma);
                rest = rest.mid(comma + 1);
            } else {
                field = rest;
                rest = QStringView();
            }
        }
        fields.set(i, field);
    }
    return i;
}

} // namespace print
