// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/StockCatalogue.h"

#include "core/ShownNumbers.h"
#include "core/Units.h"
#include "formats/FormatTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace formats {

namespace {

// Paper sizes a template may name when no paper-sizes.xml was found beside it.
const PaperSize kBuiltInPapers[] = {
    {QStringLiteral("A4"), QStringLiteral("A4"), 210 * core::kTwipsPerMillimetre,
     297 * core::kTwipsPerMillimetre},
    {QStringLiteral("A5"), QStringLiteral("A5"), 148 * core::kTwipsPerMillimetre,
     210 * core::kTwipsPerMillimetre},
    {QStringLiteral("A3"), QStringLiteral("A3"), 297 * core::kTwipsPerMillimetre,
     420 * core::kTwipsPerMillimetre},
    {QStringLiteral("US-Letter"), QStringLiteral("US Letter"), 8.5 * 1440, 11 * 1440},
    {QStringLiteral("US-Legal"), QStringLiteral("US Legal"), 8.5 * 1440, 14 * 1440},
};

// The most attributes any start tag of the XML text holds, counted in one pass over its bytes (an
// "=" outside quoted values in a tag), without parsing; comments, CDATA sections, processing
// instructions and declarations are passed over.
qsizetype mostAttributes(const QByteArray& xml) {
    // Returns the highest count rather than a sum, so a long file of small elements stays low.
    // loadBytes() compares it with kMaxStockAttributes before it creates an XML reader.
    const char* p = xml.constData();
    const char* const end = p + xml.size();
    qsizetype most = 0;
    const auto skipPast = [&](const char* closing) {
        // Searches from the current "<" and lands just behind the closing text. A section that is
        // not closed takes p to the end, which ends the outer loop.
        const qsizetype at = QByteArrayView(p, end - p).indexOf(closing);
        p = at < 0 ? end : p + at + qsizetype(std::strlen(closing));
    };
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        const QByteArrayView rest(p, end - p);
        // Comments and CDATA are tested before the plain "<!" further down, which would match them
        // too and stop at the first ">" inside them.
        if (rest.startsWith("<!--")) {
            skipPast("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.startsWith("<?")) {
            skipPast("?>");
        } else if (rest.startsWith("<!") || rest.startsWith("</")) {
            skipPast(">");
        } else {
            // Inside quotes neither "=" nor ">" means anything, and a quote ends only at the
            // character that opened it. The tag <a b="x>y" c='='> therefore counts 2: the ">" does
            // not end the tag and the quoted "=" is not counted.
            qsizetype count = 0;
            char quote = 0;
            for (++p; p < end; ++p) {
                if (quote) {
                    if (*p == quote)
                        quote = 0;
                } else if (*p == '"' || *p == '\'') {
                    quote = *p;
                } else if (*p == '=') {
                    ++count;
                } else if (*p == '>') {
                    break;
                }
            }
            most = std::max(most, count);
        }
    }
    return most;
}

// Cuts before tidying, so the blanks are collapsed in a short text however long the attribute was.
// simplified() also turns tabs and line breaks into single blanks, which keeps the columns of
// listingLine() apart.
QString bounded(const QString& s) {
    return s.left(kMaxStockText).simplified();
}

// Numbers in texts compare by value, so that 5160 sorts before 15160 and L7163 after L716.
int naturalCompare(const QString& a, const QString& b) {
    // Walks both texts together, with one index for each because runs of digits may differ in
    // length. Returns -1, 0 or 1.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i, j2 = j;
            while (i2 < a.size() && a[i2] == u'0')
                ++i2;
            while (j2 < b.size() && b[j2] == u'0')
                ++j2;
            // The leading zeros are behind i2 and j2 now, so the longer run is the larger number
            // and runs of equal length are decided by their first differing digit. 5160 against
            // 15160 is 4 digits against 5, hence smaller. No run is converted to an integer, so
            // its length cannot overflow one.
            qsizetype ie = i2, je = j2;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            if (ie - i2 != je - j2)
                return ie - i2 < je - j2 ? -1 : 1;
            for (; i2 < ie; ++i2, ++j2)
                if (a[i2] != b[j2])
                    return a[i2] < b[j2] ? -1 : 1;
            // Equal numbers: both go on behind their runs, which may have had different numbers of
            // zeros. "007" and "7" compare equal in this way.
            i = ie;
            j = je;
            continue;
        }
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // At least one text is used up here. Equal remainders mean that both are; otherwise the one
    // that ended first sorts first, as "L7" before "L7A".
    return (a.size() - i) == (b.size() - j) ? 0 : (i == a.size() ? -1 : 1);
}

// Six significant digits with a point in whatever locale, and no trailing zeros: 12240 / 1440
// gives "8.5".
QString number(double v) {
    return QString::number(v, 'g', 6);
}

// A template's own data before its equivalents are resolved.
struct RawLayout {
    // One grid of labels: nx columns and ny rows, the first label at x0, y0, and dx, dy from one
    // label's start to the next one's. Lengths are in twips. A pitch of 0 stands when the file
    // gives none, which is fine for a single row or column.
    int nx = 1, ny = 1;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
};
struct RawTemplate {
    // Filled while the XML is read; its layouts and equivalent are worked into the stock only
    // after the whole file has been parsed.
    Stock stock;
    bool hasLabel = false;
    int labelElements = 0;
    // The product number of the same brand whose sheet this one shares; empty for a template that
    // describes its own.
    QString equiv;
    std::vector<RawLayout> layouts;
};

// Layouts of one template kept at most; a template with more is refused.
constexpr int kMaxLayouts = 64;

} // namespace

// Converts a length such as "2.5in" to twips, here 2.5 * 1440 = 3600; a bare number counts as
// points. When the text is no number or has an unknown unit, twips and metric keep what they held,
// and callers rely on that for their zero defaults.
bool parseStockLength(const QString& text, double& twips, bool* metric) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() &&
           (t[i].isDigit() || t[i] == u'.' || t[i] == u'-' || t[i] == u'+' || t[i] == u'e' || t[i] == u'E')) {
        // An "e" starts an exponent only between digits; "1em" is no number we know anyway.
        ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    const QString unit = t.mid(i).trimmed().toLower();
    double k = 0;
    bool mm = false;
    // Points and picas (12 points each) leave mm false although they are not inches. loadBytes()
    // decides the unit shown for sizes in points from the paper.
    if (unit.isEmpty() || unit == u"pt")
        k = core::kTwipsPerPoint;
    else if (unit == u"in")
        k = core::kTwipsPerInch;
    else if (unit == u"mm")
        k = core::kTwipsPerMillimetre, mm = true;
    else if (unit == u"cm")
        k = 10 * core::kTwipsPerMillimetre, mm = true;
    else if (unit == u"pc")
        k = 12 * core::kTwipsPerPoint;
    else
        return false;
    twips = v * k;
    if (metric)
        *metric = mm;
    // A huge number can overflow in the multiplication, so the result is tested as well as the
    // number read. In that case twips has already been overwritten.
    return std::isfinite(twips);
}

// ---------------------------------------------------------------- Stock

void Stock::applyTo(core::SheetFormat& f) const {
    // Writes the fields that do not apply to this stock as well, as zero or empty, so that no
    // paper, radius or further layout of a stock applied earlier stays in the format.
    f.leftMargin = float(left);
    f.topMargin = float(top);
    f.labelWidth = float(labelWidth);
    f.labelHeight = float(labelHeight);
    f.rowCount = std::int16_t(rows);
    f.columnCount = std::int16_t(columns);
    f.columnGap = float(columnGap());
    f.rowGap = float(rowGap());
    f.inchUnits = !metric;
    f.mmUnits = metric;
    f.paperWidth = float(paperWidth);
    f.paperHeight = float(paperHeight);
    // A stock whose paper is known only by its id has a name without a size. The name goes along
    // only when there is a size to go with it.
    f.paperName = paperWidth > 0 && paperHeight > 0 ? paperName : QString();
    f.stockName = name();
    // The catalogue and the sheet format have separate shape types. A shape added to one has to be
    // added here, or it arrives as a rectangle.
    f.labelShape = shape == Shape::Round     ? core::SheetFormat::LabelShape::Round
                   : shape == Shape::Ellipse ? core::SheetFormat::LabelShape::Ellipse
                   : shape == Shape::Disc    ? core::SheetFormat::LabelShape::Disc
                                             : core::SheetFormat::LabelShape::Rectangle;
    f.cornerRadius = shape == Shape::Rectangle ? float(cornerRadius) : 0.0f;
    f.discRadius = shape == Shape::Disc ? float(discRadius) : 0.0f;
    f.holeRadius = shape == Shape::Disc ? float(holeRadius) : 0.0f;
    f.bleed = float(bleed);
    f.moreLayouts = moreLayouts;
}

QString Stock::labelSizeText(bool usersLocale) const {
    // Sizes are kept in twips and divided back into the unit the vendor used. A width of 3780 is
    // shown as 2.625 in; in millimetres five significant digits are enough.
    const double k = metric ? core::kTwipsPerMillimetre : core::kTwipsPerInch;
    const QString unit = metric ? QStringLiteral("mm") : QStringLiteral("in");
    auto n = [&](double twips) {
        return usersLocale ? core::shownNumber(twips / k, 'g', metric ? 5 : 6)
                           : QString::number(twips / k, 'g', metric ? 5 : 6);
    };
    // For a round label the width is the diameter, as loadBytes() stores twice the radius in both
    // width and height.
    if (shape == Shape::Round)
        return QCoreApplication::translate("LabelStock", "%1 %2 round").arg(n(labelWidth), unit);
    // The unit stands twice in the text, so %3 is used twice. The stock holds radii, which are
    // doubled to the diameters shown.
    if (shape == Shape::Disc)
        return QCoreApplication::translate("LabelStock", "CD/DVD %1 %3, hole %2 %3")
            .arg(n(2 * discRadius), n(2 * holeRadius), unit);
    const QString s = QStringLiteral("%1 x %2 %3").arg(n(labelWidth), n(labelHeight), unit);
    //: An oval label's size (%1: "2 x 3 in").
    return shape == Shape::Ellipse ? QCoreApplication::translate("LabelStock", "%1 oval").arg(s) : s;
}

QString Stock::shapeText() const {
    const double k = metric ? core::kTwipsPerMillimetre : core::kTwipsPerInch;
    const QString unit = metric ? QStringLiteral("mm") : QStringLiteral("in");
    auto n = [&](double twips) { return core::shownNumber(twips / k, 'g', metric ? 5 : 6); };
    const QString size = QStringLiteral("%1 x %2 %3").arg(n(labelWidth), n(labelHeight), unit);
    switch (shape) {
    case Shape::Round:
        return QCoreApplication::translate("LabelStock", "round, %1 %2").arg(n(labelWidth), unit);
    case Shape::Ellipse:
        return QCoreApplication::translate("LabelStock", "oval, %1").arg(size);
    case Shape::Disc: {
        QString s = QCoreApplication::translate("LabelStock", "CD/DVD %1 %3, hole %2 %3")
                        .arg(n(2 * discRadius), n(2 * holeRadius), unit);
        // Says that the disc is cut only when a side is more than one twip short of the diameter,
        // so rounding does not count as a cut. With a radius of 2.5 in the diameter is 7200 twips;
        // a width of 4 in, 5760, adds "cut to 4 x 5 in".
        if (labelWidth < 2 * discRadius - 1 || labelHeight < 2 * discRadius - 1)
            s = QCoreApplication::translate("LabelStock", "%1, cut to %2").arg(s, size);
        return s;
    }
    case Shape::Rectangle:
        break;
    }
    return (cornerRadius > 0 ? QCoreApplication::translate("LabelStock", "rounded rectangle, %1")
                             : QCoreApplication::translate("LabelStock", "rectangle, %1"))
        .arg(size);
}

int Stock::labelsPerSheet() const {
    // The first layout lives in columns and rows and the others in moreLayouts, so both are
    // counted: 2 x 5 with a further 1 x 4 makes 10 + 4 = 14 labels.
    int n = columns * rows;
    for (const core::SheetFormat::Layout& l : moreLayouts)
        n += int(l.columnCount) * int(l.rowCount);
    return n;
}

QString Stock::layoutText() const {
    // Columns come first, then rows, and further layouts follow with a plus: "2 x 5 + 1 x 4".
    QString s = QStringLiteral("%1 x %2").arg(columns).arg(rows);
    for (const core::SheetFormat::Layout& l : moreLayouts)
        s += QStringLiteral(" + %1 x %2").arg(l.columnCount).arg(l.rowCount);
    return s;
}

QString Stock::editorCaption() const {
    // The description brings its own leading blank, since %1%2 stand together in the text; without
    // a description no double blank is left.
    QString d = description.isEmpty() ? QString() : u' ' + description;
    //: The editor's caption after a stock is applied: c for columns, r for rows.
    return QCoreApplication::translate("LabelStock", "Form Editor (%1%2 %3, %4 c, %5 r)")
        .arg(name(), d, labelSizeText())
        .arg(columns)
        .arg(rows);
}

QString Stock::listingLine() const {
    // A paper without a name, such as one of size "Other" with no valid width and height, is
    // listed by its id.
    QString paper = paperName.isEmpty() ? paperId : paperName;
    // The fields are separated by tabs, and the numbers are written without the user's locale so
    // that a listing reads the same on different systems. The notes on an equivalent or a refusal
    // follow as further fields.
    QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                       .arg(brand, part, description, labelSizeText(false), layoutText(), paper);
    if (!equivalentOf.isEmpty())
        line += QStringLiteral("\t(as %1 %2)").arg(brand, equivalentOf);
    if (!usable())
        line += QStringLiteral("\t(not offered: %1)").arg(refusal);
    return line;
}

// ---------------------------------------------------------------- loading

QStringList StockCatalogue::defaultFolders() {
    // The order matters when folders are loaded: add() in loadBytes() keeps the first stock of a
    // name, so one in the user's folder, which comes last, does not replace a stock found before
    // it. The same folder is listed once.
    QStringList out;
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString f = QDir(d).filePath(QStringLiteral("libglabels-3.0/templates"));
        if (!out.contains(f))
            out << f;
    }
    const QString own = userFolder();
    if (!own.isEmpty() && !out.contains(own))
        out << own;
    return out;
}

QString StockCatalogue::userFolder() {
    // Builds the path only; the folder need not exist. Without a writable data location the result
    // is empty, which defaultFolders() leaves out.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("lumetta/stocks"));
}

void StockCatalogue::loadFolders(const QStringList& folders) {
    // The list is sorted and indexed once, after the last file.
    m_deferSort = true;
    // While sorting is put off, new stocks are appended, so the positions in m_byName stay right
    // and equivalents can be looked up between files. The search texts are not brought up to date
    // before sort().
    for (const QString& folder : folders) {
        // Noted even when the folder turns out not to exist, so the list tells where was looked.
        m_folders << folder;
        QDir dir(folder);
        if (!dir.exists())
            continue;
        // Sorted by name, so that of two files with the same stock the same one wins on each run.
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        // paper-sizes.xml first, so templates find their paper; the other lists of the package
        // (vendors, categories) are no templates.
        for (const QFileInfo& fi : files)
            if (fi.fileName() == u"paper-sizes.xml")
                loadFile(fi.filePath());
        for (const QFileInfo& fi : files) {
            const QString n = fi.fileName();
            if (n == u"paper-sizes.xml" || n == u"vendors.xml" || n == u"categories.xml")
                continue;
            loadFile(fi.filePath());
        }
    }
    m_deferSort = false;
    // Needed even when no file was added, as it also rebuilds the search texts.
    sort();
}

// Returns how many stocks the file added. A file that cannot be used returns 0 and leaves a note;
// 0 without a note is possible too, for a list of papers or for stocks already present.
int StockCatalogue::loadFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: no such file").arg(path);
        return 0;
    }
    // Tested before opening: a folder cannot be read as a file, and opening a pipe could wait for
    // a writer.
    if (!info.isFile()) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: not a regular file, skipped").arg(path);
        return 0;
    }
    if (info.size() > kMaxStockFileBytes) {
        // The shift by 20 divides by 1048576, turning the limit from bytes into the megabytes of
        // the message.
        m_notes << QCoreApplication::translate("LabelStock", "%1: larger than %2 MB, skipped")
                       .arg(path)
                       .arg(kMaxStockFileBytes >> 20);
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_notes << QStringLiteral("%1: %2").arg(path, file.errorString());
        return 0;
    }
    // The size may have changed since it was looked at: never read more than the limit.
    const QByteArray bytes = file.read(kMaxStockFileBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly the limit passes while a
    // longer one gives itself away without being read to its end.
    if (bytes.size() > kMaxStockFileBytes) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: larger than %2 MB, skipped")
                       .arg(path)
                       .arg(kMaxStockFileBytes >> 20);
        return 0;
    }
    return loadBytes(bytes, path);
}

// Reads the bytes again from the start, as the reader in loadBytes() already stands on the root
// element.
void StockCatalogue::loadPaperSizes(const QByteArray& bytes, const QString& source) {
    QXmlStreamReader xml(bytes);
    // Collected apart from m_papers, so that a file with an error further on changes no paper at
    // all.
    QHash<QString, PaperSize> read;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            m_notes << QCoreApplication::translate(
                           "LabelStock", "%1: declares a document type (entities are not accepted), skipped")
                           .arg(source);
            return;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != u"Paper-size")
            continue;
        const auto a = xml.attributes();
        PaperSize p;
        p.id = bounded(a.value(QLatin1String("id")).toString());
        p.name = bounded(a.value(QLatin1String("_name")).toString());
        // The name is taken from "_name", then "name", then the id, so a paper that is kept has
        // something to show.
        if (p.name.isEmpty())
            p.name = bounded(a.value(QLatin1String("name")).toString());
        if (p.name.isEmpty())
            p.name = p.id;
        if (!parseStockLength(a.value(QLatin1String("width")).toString(), p.width) ||
            !parseStockLength(a.value(QLatin1String("height")).toString(), p.height) || p.width <= 0 ||
            p.height <= 0 || p.width > kMaxSheetLength || p.height > kMaxSheetLength || p.id.isEmpty())
            continue; // a paper no sheet can have (a roll, B0) is simply not offered
        read.insert(p.id, p);
    }
    // The loop also ends at an error, as atEnd() is true then, so the error has to be asked for
    // afterwards.
    if (xml.hasError()) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: line %2: %3, skipped")
                       .arg(source)
                       .arg(xml.lineNumber())
                       .arg(xml.errorString());
        return;
    }
    // insert() replaces an entry with the same id, so the sizes of the file take precedence over
    // the built-in ones.
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        m_papers.insert(it.key(), it.value());
}

// Takes a file's content in two stages. The XML is first read into local templates; then the
// originals are added to the catalogue, and after them the equivalents. An XML error in the first
// stage leaves the stocks as they were.
int StockCatalogue::loadBytes(const QByteArray& bytes, const QString& source) {
    // The built-in papers go in before a file is looked at, so a paper list loaded later can
    // replace them. They are not put back once the table has entries.
    if (m_papers.isEmpty())
        for (const PaperSize& p : kBuiltInPapers)
            m_papers.insert(p.id, p);

    if (mostAttributes(bytes) > kMaxStockAttributes) {
        m_notes << QCoreApplication::translate("LabelStock",
                                               "%1: an element with more than %2 attributes, skipped")
                       .arg(source)
                       .arg(kMaxStockAttributes);
        return 0;
    }
    QXmlStreamReader xml(bytes);
    // The root element says what the file is.
    while (!xml.atEnd() && !xml.isStartElement()) {
        // A document type stands before the root element, so it is met here, and the file is
        // dropped before an element is read.
        if (xml.readNext() == QXmlStreamReader::DTD) {
            m_notes << QCoreApplication::translate(
                           "LabelStock", "%1: declares a document type (entities are not accepted), skipped")
                           .arg(source);
            return 0;
        }
    }
    if (xml.hasError() || !xml.isStartElement()) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: %2, skipped")
                       .arg(source, xml.hasError()
                                        ? xml.errorString()
                                        : QCoreApplication::translate("LabelStock", "no XML elements"));
        return 0;
    }
    // A paper list adds no stocks, hence the 0, but its sizes serve the templates loaded after it.
    if (xml.name() == u"Glabels-paper-sizes") {
        loadPaperSizes(bytes, source);
        return 0;
    }
    if (xml.name() != u"Glabels-templates") {
        // The root's name comes from the file and may be long; 40 characters of it are enough for
        // the note.
        m_notes << QCoreApplication::translate("LabelStock",
                                               "%1: not a label template file (root element <%2>), skipped")
                       .arg(source, xml.name().toString().left(40));
        return 0;
    }

    std::vector<RawTemplate> read;
    // Notes on single templates wait here and reach m_notes only when the file is accepted; after
    // an XML error only that error is reported.
    QStringList notes;
    // The depth tells what an element is: 1 the root, 2 a Template, 3 its label, 4 a Layout.
    // skipCurrentElement() swallows the end tag as well, so each use of it has to be followed by a
    // decrement.
    int depth = 1; // inside the root
    RawTemplate* current = nullptr;
    Stock::Shape labelShape = Stock::Shape::Rectangle;
    bool inLabel = false;
    auto templateNote = [&](const RawTemplate& t, const QString& why) {
        notes << QCoreApplication::translate("LabelStock", "%1: %2 %3: %4, skipped")
                     .arg(source, t.stock.brand, t.stock.part, why);
    };
    // Runs parallel to read, one flag for each template. A bad template stays in read so that the
    // positions of the two match, and the later passes leave it out.
    std::vector<bool> bad; // per template read: skipped for an impossible value
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            m_notes << QCoreApplication::translate(
                           "LabelStock", "%1: declares a document type (entities are not accepted), skipped")
                           .arg(source);
            return 0;
        }
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            // The depth has been lowered already: 1 means that a Template has just closed, 2 that
            // one of its direct children has.
            if (depth == 1)
                current = nullptr;
            if (depth == 2)
                inLabel = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const auto a = xml.attributes();
        if (depth == 2) {
            if (xml.name() != u"Template") {
                xml.skipCurrentElement();
                --depth;
                continue;
            }
            // Templates of this file count together with the stocks already held, before it is
            // known whether they will be kept.
            if (int(read.size()) + int(m_stocks.size()) >= kMaxStocks) {
                notes << QCoreApplication::translate(
                             "LabelStock", "%1: more than %2 templates in the catalogue; the rest is skipped")
                             .arg(source)
                             .arg(kMaxStocks);
                // Leaves the loop but not the method, so the templates read up to here are still
                // added.
                break;
            }
            read.emplace_back();
            bad.push_back(false);
            // Adding to read may move its elements, so the pointer is taken anew after each
            // addition and holds until the next.
            current = &read.back();
            Stock& s = current->stock;
            s.source = source;
            s.brand = bounded(a.value(QLatin1String("brand")).toString());
            s.part = bounded(a.value(QLatin1String("part")).toString());
            s.description = bounded(a.value(QLatin1String("_description")).toString());
            if (s.description.isEmpty())
                s.description = bounded(a.value(QLatin1String("description")).toString());
            current->equiv = bounded(a.value(QLatin1String("equiv")).toString());
            s.paperId = bounded(a.value(QLatin1String("size")).toString());
            // Size "Other" means that the template gives its own width and height. Both must be
            // usable, otherwise none of the paper's fields is set. 12240 by 15840 twips gets the
            // name "8.5 x 11 in".
            if (s.paperId == u"Other" || s.paperId.isEmpty()) {
                double w = 0, h = 0;
                if (parseStockLength(a.value(QLatin1String("width")).toString(), w) &&
                    parseStockLength(a.value(QLatin1String("height")).toString(), h) && w > 0 && h > 0 &&
                    w <= kMaxSheetLength && h <= kMaxSheetLength) {
                    s.paperWidth = w;
                    s.paperHeight = h;
                    s.paperName = QStringLiteral("%1 x %2 in").arg(number(w / 1440), number(h / 1440));
                }
            } else if (const auto it = m_papers.constFind(s.paperId); it != m_papers.cend()) {
                s.paperWidth = it->width;
                s.paperHeight = it->height;
                s.paperName = it->name;
            } else {
                // An id not in the table is kept as the name for the listing, but the stock gets
                // no paper size.
                s.paperName = s.paperId;
            }
            if (s.brand.isEmpty() || s.part.isEmpty()) {
                templateNote(*current,
                             QCoreApplication::translate("LabelStock", "no brand or product number"));
                // Reading goes on through the rest of the template, so the depth stays right and
                // the next template is found.
                bad.back() = true;
            }
            continue;
        }
        if (!current) {
            xml.skipCurrentElement();
            --depth;
            continue;
        }
        Stock& s = current->stock;
        if (depth == 3 && xml.name().startsWith(u"Label-")) {
            ++current->labelElements;
            inLabel = true;
            // A second label is only counted. Its layouts are passed over as well, because the
            // Layout branch asks for a count of 1.
            if (current->labelElements > 1)
                continue; // refused below; the first label decides what is shown
            current->hasLabel = true;
            // Holds the element's whole name, such as "Label-rectangle"; sort() relies on the six
            // characters of "Label-" when it cuts them off for the search text.
            s.kind = xml.name().toString().left(40);
            double w = 0, h = 0;
            bool ok = true;
            // The bleed a vendor allows past the outline ("waste"; a rectangle gives it per axis,
            // of which the smaller holds on every side).
            auto waste = [&](const char* name) {
                // A missing, negative or oversized value counts as no bleed and does not spoil the
                // template. For a rectangle with only one of the two values the smaller is then 0.
                double v = 0;
                return parseStockLength(a.value(QLatin1String(name)).toString(), v) && v > 0 &&
                               v <= kMaxSheetLength
                           ? v
                           : 0.0;
            };
            if (xml.name() == u"Label-rectangle" || xml.name() == u"Label-ellipse") {
                labelShape =
                    xml.name() == u"Label-rectangle" ? Stock::Shape::Rectangle : Stock::Shape::Ellipse;
                // The width alone decides whether the stock is shown in metric units. A length
                // that fails to parse leaves its 0, and the size check below turns the template
                // down.
                ok = parseStockLength(a.value(QLatin1String("width")).toString(), w, &s.metric) &&
                     parseStockLength(a.value(QLatin1String("height")).toString(), h);
                double r = 0;
                // The radius is held to half the shorter side, where the rounded ends meet: 1 in
                // on a 2 x 1 in label becomes 0.5 in.
                if (labelShape == Stock::Shape::Rectangle &&
                    parseStockLength(a.value(QLatin1String("round")).toString(), r) && r > 0)
                    s.cornerRadius = std::min({r, w / 2, h / 2});
                s.bleed = labelShape == Stock::Shape::Rectangle ? std::min(waste("x_waste"), waste("y_waste"))
                                                                : waste("waste");
            } else if (xml.name() == u"Label-round" || xml.name() == u"Label-cd") {
                labelShape = xml.name() == u"Label-round" ? Stock::Shape::Round : Stock::Shape::Disc;
                double r = 0;
                ok = parseStockLength(a.value(QLatin1String("radius")).toString(), r, &s.metric);
                // Only the radius is given; the width and height of the surrounding square let the
                // layout checks treat round labels like rectangles.
                w = h = 2 * r;
                s.bleed = waste("waste");
                if (labelShape == Stock::Shape::Disc) {
                    // A CD label may be cut square at its sides (width/height below the diameter).
                    double cw = 0, ch = 0, hole = 0;
                    // min() lets the attribute make the label narrower than the disc but not
                    // wider; discRadius keeps the full radius for drawing the curve.
                    if (parseStockLength(a.value(QLatin1String("width")).toString(), cw) && cw > 0)
                        w = std::min(w, cw);
                    if (parseStockLength(a.value(QLatin1String("height")).toString(), ch) && ch > 0)
                        h = std::min(h, ch);
                    if (!parseStockLength(a.value(QLatin1String("hole")).toString(), hole) || !(hole >= 0))
                        hole = 0;
                    s.discRadius = r;
                    // The hole is held inside the label, also when that has been cut narrower than
                    // the disc.
                    s.holeRadius = std::min(hole, std::min(w, h) / 2);
                }
            } else {
                // No other kind is known; its size is listed, its shape cannot be printed.
                labelShape = Stock::Shape::Rectangle;
                ok = parseStockLength(a.value(QLatin1String("width")).toString(), w, &s.metric) &&
                     parseStockLength(a.value(QLatin1String("height")).toString(), h);
                // A refusal differs from a bad template: the stock stays in the catalogue and is
                // listed with the reason, but it is not offered. The checks after parsing keep the
                // first reason set.
                s.refusal = QCoreApplication::translate(
                                "LabelStock", "its labels (%1) have a shape this program does not know")
                                .arg(s.kind);
            }
            s.shape = labelShape;
            // Sizes in points say nothing of the vendor's unit: the paper does (US papers in inches).
            const QString sizeText =
                a.value(QLatin1String(a.hasAttribute(QLatin1String("radius")) ? "radius" : "width"))
                    .toString()
                    .trimmed();
            // For example, a width of "288pt" is shown in millimetres on A4 and in inches on
            // US-Letter, whereas "99.1mm" keeps the unit that was read from it.
            if (sizeText.endsWith(QLatin1String("pt")) || (!sizeText.isEmpty() && sizeText.back().isDigit()))
                s.metric = !s.paperId.startsWith(QLatin1String("US-")) && s.paperId != u"Other";
            // Written as !(w > 0) rather than w <= 0 so that a value that is no number would be
            // turned down too.
            if (!ok || !(w > 0) || !(h > 0) || w > kMaxSheetLength || h > kMaxSheetLength) {
                templateNote(*current, QCoreApplication::translate("LabelStock", "impossible label size"));
                bad.back() = true;
            }
            s.labelWidth = w;
            s.labelHeight = h;
            continue;
        }
        if (depth == 4 && inLabel && xml.name() == u"Layout" && current->labelElements == 1) {
            // Counted before the limit is applied, so the refusal can name the real number: of 70
            // layouts 64 are kept and the message says 70.
            ++s.layouts;
            if (int(current->layouts.size()) >= kMaxLayouts)
                continue; // refused below
            bool okx = false, oky = false;
            const int nx = a.value(QLatin1String("nx")).toInt(&okx);
            const int ny = a.value(QLatin1String("ny")).toInt(&oky);
            double x0 = 0, y0 = 0, dx = 0, dy = 0;
            // An empty x0 or y0 (one vendor file has one) is the paper's edge.
            const bool ok = okx && oky &&
                            (a.value(QLatin1String("x0")).isEmpty() ||
                             parseStockLength(a.value(QLatin1String("x0")).toString(), x0)) &&
                            (a.value(QLatin1String("y0")).isEmpty() ||
                             parseStockLength(a.value(QLatin1String("y0")).toString(), y0)) &&
                            (a.value(QLatin1String("dx")).isEmpty() ||
                             parseStockLength(a.value(QLatin1String("dx")).toString(), dx)) &&
                            (a.value(QLatin1String("dy")).isEmpty() ||
                             parseStockLength(a.value(QLatin1String("dy")).toString(), dy));
            // A pitch of 0 passes here, because a single row or column needs none. With several
            // columns or rows the overlap check further down catches it.
            if (!ok || nx < 1 || ny < 1 || nx > kMaxLabelCount || ny > kMaxLabelCount || x0 < 0 || y0 < 0 ||
                x0 > kMaxSheetLength || y0 > kMaxSheetLength || dx < 0 || dy < 0 || dx > kMaxSheetLength ||
                dy > kMaxSheetLength) {
                templateNote(*current, QCoreApplication::translate("LabelStock", "impossible layout"));
                bad.back() = true;
                continue;
            }
            current->layouts.push_back(RawLayout{nx, ny, x0, y0, dx, dy});
            continue;
        }
        // Meta, Markup-* and anything unknown inside a template: not needed.
        xml.skipCurrentElement();
        --depth;
    }
    if (xml.hasError()) {
        m_notes << QCoreApplication::translate("LabelStock", "%1: line %2: %3, skipped")
                       .arg(source)
                       .arg(xml.lineNumber())
                       .arg(xml.errorString());
        return 0;
    }

    // Originals first (an equivalent may name an original later in the same file or another file).
    int added = 0;
    // The first stock of a name wins, compared without regard to case, and a later one is dropped
    // without a note or a count. The position is stored before the stock is appended, when the
    // size is still the index it will get.
    auto add = [&](Stock s) {
        const QString key = s.name().toLower();
        if (m_byName.contains(key))
            return;
        m_byName.insert(key, int(m_stocks.size()));
        m_stocks.push_back(std::move(s));
        ++added;
    };
    for (std::size_t i = 0; i < read.size(); ++i) {
        RawTemplate& t = read[i];
        // Equivalents wait for the second pass, when the originals of this file can be found by
        // name.
        if (bad[i] || !t.equiv.isEmpty())
            continue;
        Stock& s = t.stock;
        s.layouts -= 1; // counted from 1 above
        // Without a label or a layout there is nothing to list, so the template is skipped with a
        // note instead of being kept with a refusal.
        if (!t.hasLabel || s.layouts < 1) {
            templateNote(t, t.hasLabel ? QCoreApplication::translate("LabelStock", "no layout")
                                       : QCoreApplication::translate("LabelStock", "no label"));
            continue;
        }
        if (s.refusal.isEmpty() && t.labelElements > 1)
            s.refusal = QCoreApplication::translate("LabelStock",
                                                    "its layouts hold %1 different labels; one sheet format "
                                                    "holds labels of one size and shape")
                            .arg(t.labelElements);
        if (s.refusal.isEmpty() && s.layouts > kMaxLayouts)
            s.refusal =
                QCoreApplication::translate("LabelStock", "its labels lie in %1 layouts; at most %2 are read")
                    .arg(s.layouts)
                    .arg(kMaxLayouts);
        // The layouts in reading order of their first labels: top to bottom, then left to right.
        std::stable_sort(t.layouts.begin(), t.layouts.end(), [](const RawLayout& x, const RawLayout& y) {
            // A difference of up to one twip counts as none: layouts at y0 720 and 720.5 are taken
            // as one row, and x0 decides between them.
            if (std::abs(x.y0 - y.y0) > 1)
                return x.y0 < y.y0;
            return x.x0 < y.x0 - 1;
        });
        // A layout given twice (one vendor file repeats one) would print its labels twice over.
        auto same = [](const RawLayout& x, const RawLayout& y) {
            // The pitch is compared only where it matters: with a single column dx places no
            // label, so two layouts that differ in it alone are the same.
            return x.nx == y.nx && x.ny == y.ny && std::abs(x.x0 - y.x0) < 1 && std::abs(x.y0 - y.y0) < 1 &&
                   (x.nx == 1 || std::abs(x.dx - y.dx) < 1) && (x.ny == 1 || std::abs(x.dy - y.dy) < 1);
        };
        // unique() compares neighbours only and so depends on the sort above, which brings layouts
        // at the same place together.
        t.layouts.erase(std::unique(t.layouts.begin(), t.layouts.end(), same), t.layouts.end());
        for (std::size_t li = 0; li < t.layouts.size(); ++li) {
            const RawLayout& l = t.layouts[li];
            // The pitch runs from one label's start to the next one's, so it must be at least the
            // label's width: 4020 with labels of 3780 leaves 240 between them, while 3700 would
            // overlap.
            if (s.refusal.isEmpty() && l.nx > 1 && l.dx < s.labelWidth)
                s.refusal = QCoreApplication::translate("LabelStock",
                                                        "its columns overlap (pitch smaller than the label)");
            if (s.refusal.isEmpty() && l.ny > 1 && l.dy < s.labelHeight)
                s.refusal = QCoreApplication::translate("LabelStock",
                                                        "its rows overlap (pitch smaller than the label)");
            // The first layout after sorting becomes the stock's main grid, and the others go to
            // moreLayouts. A refused stock is filled in as well, so its listing shows the layout.
            if (li == 0) {
                s.columns = l.nx;
                s.rows = l.ny;
                s.left = l.x0;
                s.top = l.y0;
                s.columnPitch = l.dx;
                s.rowPitch = l.dy;
            } else {
                core::SheetFormat::Layout m;
                m.left = float(l.x0);
                m.top = float(l.y0);
                m.columnCount = std::int16_t(l.nx);
                m.rowCount = std::int16_t(l.ny);
                m.columnPitch = float(l.dx);
                m.rowPitch = float(l.dy);
                s.moreLayouts.push_back(m);
            }
        }
        add(s);
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        RawTemplate& t = read[i];
        if (bad[i] || t.equiv.isEmpty())
            continue;
        // Looks for an original of the same brand in this file or one loaded before. The key has
        // to be formed as add() forms it, so it depends on Stock::name() joining brand and number
        // with one blank.
        const auto it = m_byName.constFind((t.stock.brand + u' ' + t.equiv).toLower());
        if (it == m_byName.cend()) {
            templateNote(t, QCoreApplication::translate("LabelStock",
                                                        "equivalent of %1 %2, which is not in the catalogue")
                                .arg(t.stock.brand, t.equiv));
            continue;
        }
        // A copy, not a reference: add() appends to m_stocks, which may move its elements. Label,
        // paper, layouts and a refusal all come from the original; only the number, the source and
        // a description of its own are the equivalent's.
        Stock s = m_stocks[std::size_t(*it)];
        s.part = t.stock.part;
        s.source = source;
        // Points past a chain to its start: if B is equivalent to A, and C names B, then C is
        // recorded as equivalent to A. B has to be in the catalogue before C is reached.
        s.equivalentOf = m_stocks[std::size_t(*it)].equivalentOf.isEmpty()
                             ? t.equiv
                             : m_stocks[std::size_t(*it)].equivalentOf;
        if (!t.stock.description.isEmpty())
            s.description = t.stock.description;
        add(s);
    }
    m_notes << notes;
    // A file loaded on its own is sorted in at once; within loadFolders() this is left to its end.
    if (!m_deferSort)
        sort();
    return added;
}

// Puts the stocks in list order and rebuilds what depends on their positions. Indices from
// search() and pointers from find() no longer hold afterwards, so fetch them again after loading.
void StockCatalogue::sort() {
    std::vector<int> order(m_stocks.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Sorts indices, so the stocks stay in place while they are compared and are moved once at the
    // end. Brands compare without regard to case, then numbers by value; equal ones keep the order
    // of loading.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Stock& x = m_stocks[std::size_t(a)];
        const Stock& y = m_stocks[std::size_t(b)];
        if (const int c = x.brand.compare(y.brand, Qt::CaseInsensitive))
            return c < 0;
        return naturalCompare(x.part, y.part) < 0;
    });
    std::vector<Stock> sorted;
    sorted.reserve(m_stocks.size());
    for (int i : order)
        sorted.push_back(std::move(m_stocks[std::size_t(i)]));
    m_stocks = std::move(sorted);
    m_byName.clear();
    m_haystacks.clear();
    m_haystacks.reserve(m_stocks.size());
    for (std::size_t i = 0; i < m_stocks.size(); ++i) {
        const Stock& s = m_stocks[i];
        m_byName.insert(s.name().toLower(), int(i));
        // One lower-case text per stock, at the same position as the stock. Brand and number also
        // stand joined, so that they are found when typed without a blank, and the original's
        // number is included, so that searching for it brings up its equivalents.
        m_haystacks.push_back(QStringList{s.brand, s.part, s.brand + s.part, s.description, s.kind.mid(6),
                                          s.paperName, s.equivalentOf}
                                  .join(u' ')
                                  .toLower());
    }
}

// ---------------------------------------------------------------- finding

std::vector<int> StockCatalogue::search(const QString& text) const {
    // Each word has to occur somewhere in the stock's text, in whatever order and also inside a
    // longer word. An empty search has no words to fail, so it returns the whole catalogue in list
    // order.
    const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    std::vector<int> out;
    out.reserve(m_stocks.size());
    for (std::size_t i = 0; i < m_haystacks.size(); ++i) {
        bool all = true;
        for (const QString& w : words)
            if (!m_haystacks[i].contains(w)) {
                all = false;
                break;
            }
        if (all)
            out.push_back(int(i));
    }
    // Products whose number starts with a word typed come first ("avery 51": 5160 before 3651).
    std::stable_partition(out.begin(), out.end(), [&](int i) {
        // Only the product number is looked at here, and one matching word is enough. The
        // partition is stable, so both groups keep the catalogue's order.
        const QString part = m_stocks[std::size_t(i)].part.toLower();
        for (const QString& w : words)
            if (part.startsWith(w))
                return true;
        return false;
    });
    return out;
}

const Stock* StockCatalogue::find(const QString& name) const {
    // Brought to the form of the keys in m_byName: lower case with single blanks.
    const QString key = name.simplified().toLower();
    if (const auto it = m_byName.constFind(key); it != m_byName.cend())
        return &m_stocks[std::size_t(*it)];
    // "Avery5160": brand and part written together.
    QString squeezed = key;
    // Dropping the blanks on both sides also finds a number typed in groups, such as "51 60" for
    // 5160. This goes through the stocks one by one, so it comes after the quick lookup, and the
    // first match in list order wins.
    squeezed.remove(u' ');
    for (const Stock& s : m_stocks)
        if ((s.brand + s.part).toLower().remove(u' ') == squeezed)
            return &s;
    // Callers have to expect null for an unknown name.
    return nullptr;
}

} // namespace formats
