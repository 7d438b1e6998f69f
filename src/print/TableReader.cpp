// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TableReader.h"

#include "print/OdsReader.h"
#include "print/VCardReader.h"
#include "print/XlsxReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace print {

namespace {

// The old binary workbook format: refused with a message that names it.
class XlsRefusal : public TableReader {
public:
    bool open(const QString&) override {
        // Going through fail() makes open() return false and leaves the message in error().
        return fail(QCoreApplication::translate(
            "Import", "It is a workbook of the old binary Excel format (.xls), which cannot be "
                      "read: save it as .xlsx or .ods."));
    }

protected:
    bool nextRow(QStringList&, qint64&) override { return false; }
};

} // namespace

TableReader::~TableReader() = default;

// Only the name decides; the file is not opened. Case and outer spaces do not matter ("List.XLSX "
// is Xlsx), and a name with another suffix or none is Text.
TableReader::Kind TableReader::kindOf(const QString& path) {
    const QString suffix = QFileInfo(path.trimmed()).suffix().toLower();
    if (suffix == QLatin1String("ods"))
        return Kind::Ods;
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm"))
        return Kind::Xlsx;
    if (suffix == QLatin1String("xls"))
        return Kind::Xls;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return Kind::VCard;
    return Kind::Text;
}

std::unique_ptr<TableReader> TableReader::create(Kind kind) {
    switch (kind) {
    case Kind::Ods:
        return std::make_unique<OdsReader>();
    case Kind::Xlsx:
        return std::make_unique<XlsxReader>();
    case Kind::Xls:
        return std::make_unique<XlsRefusal>();
    case Kind::VCard:
        return std::make_unique<VCardReader>();
    case Kind::Text:
        break;
    }
    return nullptr;
}

// The first message wins, so a later failure that follows from it cannot hide the cause. It
// returns false so that callers can write "return fail(...)". The message must not be empty,
// because failed() tests just that.
bool TableReader::fail(const QString& message) {
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

bool TableReader::selectSheet(const QString& name) {
    const QStringList names = sheetNames();
    // sheetNames() is virtual and may itself fail; its message is then the one to show.
    if (failed())
        return false;
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        if (names.isEmpty())
            return fail(QCoreApplication::translate("Import", "It has no sheet."));
        m_sheetIndex = 0;
        return true;
    }
    // The order of the three searches matters: the exact name, then the name in any case, then the
    // number. With sheets "2" and "Data", "2" picks the sheet of that name at index 0, while "1"
    // matches no name and picks index 0 by number.
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == wanted) {
            m_sheetIndex = i;
            return true;
        }
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0) {
            m_sheetIndex = i;
            return true;
        }
    bool number = false;
    const int n = wanted.toInt(&number);
    if (number && n >= 1 && n <= names.size()) {
        m_sheetIndex = n - 1;
        return true;
    }
    return fail(QCoreApplication::translate("Import", "It has no sheet \"%1\" (its sheets: %2).")
                    .arg(wanted.left(100), names.join(QStringLiteral(", ")).left(400)));
}

bool TableReader::readRow(QStringList& cells) {
    cells.clear();
    for (;;) {
        if (failed())
            return false;
        // Pending empty rows are given only once a row with cells waits behind them. For A, two
        // empty rows and B repeated twice, the calls give A, empty, empty, B, B. When nextRow()
        // ends first, the pending rows are never given.
        if (m_emptyPending > 0 && (m_repeatLeft > 0)) {
            // Empty rows between rows with cells are records with no text.
            --m_emptyPending;
        } else if (m_repeatLeft > 0) {
            --m_repeatLeft;
            cells = m_repeatCells;
        } else {
            if (m_ended)
                return false;
            QStringList row;
            qint64 repeat = 1;
            if (!nextRow(row, repeat)) {
                m_ended = true;
                return false;
            }
            // Trailing empty cells go first, so a row of nothing but empty cells counts as an
            // empty row below.
            while (!row.isEmpty() && row.back().isEmpty())
                row.removeLast();
            if (row.size() > kMaxColumns)
                row.erase(row.begin() + kMaxColumns, row.end());
            repeat = std::max<qint64>(1, repeat);
            if (row.isEmpty()) {
                // Runs of empty rows add up. The cap of one row past the limit bounds the count
                // and still lets the check on m_rowsGiven trip.
                m_emptyPending = std::min(m_emptyPending + repeat, kMaxRows + 1);
            } else {
                m_repeatCells = row;
                m_repeatLeft = std::min(repeat, kMaxRows + 1);
            }
            continue;
        }
        // Empty rows that are given count towards the limit as well.
        if (++m_rowsGiven > kMaxRows)
            return fail(
                QCoreApplication::translate("Import", "It has more than %1 rows: it is too large to be read.")
                    .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxRows)));
        return true;
    }
}

} // namespace print
