// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormFile.h"

#include "files/FormRecords.h"

#include "core/Charset.h"
#include "core/Numbers.h"
#include "core/RegularFile.h"
#include "core/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace files {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// ---------------------------------------------------------------- character set

bool hasNonAscii(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

// ---------------------------------------------------------------- writing

void line(QString& out, QStringView value) {
    out += value;
    out += kCrLf;
}
// Separate names: a string literal would otherwise pick a bool overload.
void line(QString& out, float value) {
    line(out, core::singleText(value));
}
void boolLine(QString& out, bool value) {
    line(out, core::boolText(value));
}
void wholeLine(QString& out, int value) {
    line(out, QString::number(value));
}
void colourLine(QString& out, core::Colour value) {
    line(out, QString::number(core::signedColour(value)));
}

// The lines of a caption: CR LF, a lone CR and a lone LF each end a line (the file has no other
// way to hold them); an empty caption is one empty line.
QList<QStringView> captionLines(QStringView caption) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(caption.mid(start, i - start));
            if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    lines.append(caption.mid(start));
    return lines;
}

// A record's marker line and index line.
void recordStart(QString& out, QStringView marker, int index) {
    line(out, marker);
    wholeLine(out, index);
}

// One property line, as its table entry says.
template <class E> void writeField(QString& out, const records::Field<E>& f, const E& e) {
    using records::Kind;
    switch (f.kind) {
    case Kind::Position:
    case Kind::Size:
    case Kind::FontSize:
        line(out, e.*std::get<float E::*>(f.member));
        break;
    case Kind::FontName:
    case Kind::Text:
    case Kind::LinkItem:
    case Kind::Picture:
        line(out, e.*std::get<QString E::*>(f.member));
        break;
    case Kind::Whole:
        wholeLine(out, e.*std::get<std::int16_t E::*>(f.member));
        break;
    case Kind::Boolean:
        boolLine(out, e.*std::get<bool E::*>(f.member));
        break;
    case Kind::Colour:
        colourLine(out, e.*std::get<core::Colour E::*>(f.member));
        break;
    case Kind::Blank:
        line(out, QStringView(u""));
        break;
    }
}

void symbolLines(QString& out, const core::SymbolOptions& o) {
    line(out, records::kSymbolShowText.toString() + core::boolText(o.showText));
    line(out, records::kSymbolModule.toString() + core::singleText(o.moduleMm));
    line(out, records::kSymbolQrLevel.toString() + QString::number(o.qrLevel));
    line(out, records::kSymbolEan8.toString() + core::boolText(o.ean8));
}

// The caption of a text record: a text's caption takes as many lines as it has, a rotated text's
// one line.
void captionOf(QString& out, const core::TextElement& e) {
    for (QStringView l : captionLines(e.caption))
        line(out, l);
}
void captionOf(QString& out, const core::RotatedTextElement& e) {
    line(out, e.caption);
}
template <class E> void captionOf(QString&, const E&) {}

template <class E> void writeRecord(QString& out, const records::Record<E>& r, int index, const E& e) {
    recordStart(out, r.marker, index);
    if (r.hasCaption) {
        captionOf(out, e);
        line(out, records::kPropertiesMarker);
    }
    for (const records::Field<E>& f : r.fields)
        writeField(out, f, e);
    if constexpr (std::is_same_v<E, core::TextElement>) {
        if (e.tag == QLatin1String("symbol"))
            symbolLines(out, e.symbol);
    }
}

// ---------------------------------------------------------------- reading

enum class Section { None, Image, Text, Shape, Line, Rotated };

enum class Marker { None, Graphics, Shape, Line, Text, Rotate, Properties };

// Blanks are spaces here: the marker test trims nothing else.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

Marker markerOf(QStringView lineText) {
    // Cheap test first: every marker starts with '*' once trimmed and is at most 12 characters.
    QStringView t = trimBlanks(lineText);
    if (t.size() < 6 || t.size() > 12 || t.front() != u'*')
        return Marker::None;
    static const struct {
        const char16_t* text;
        Marker marker;
    } markers[] = {{u"*GRAPHICS*", Marker::Graphics}, {u"*SHAPE*", Marker::Shape},
                   {u"*LINE*", Marker::Line},         {u"*TEXT*", Marker::Text},
                   {u"*ROTATE*", Marker::Rotate},     {u"*PROPERTIES*", Marker::Properties}};
    for (const auto& m : markers)
        if (t.compare(QStringView(m.text), Qt::CaseInsensitive) == 0)
            return m.marker;
    return Marker::None;
}

// Splits text into lines: CR LF, CR alone and LF alone each end a line; a last line without an
// ending counts, an ending at the very end opens no further line.
class LineReader {
public:
    explicit LineReader(QStringView text) : m_text(text) {}
    bool next(QStringView& out) {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const QChar* d = m_text.data();
        qsizetype i = m_pos;
        while (i < n && d[i] != u'\r' && d[i] != u'\n')
            ++i;
        out = m_text.mid(m_pos, i - m_pos);
        if (i < n && d[i] == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            i += 2;
        else if (i < n)
            ++i;
        m_pos = i;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Value forms. Each returns false when the element refuses the value (no number where one is
// wanted, or a value outside the property's range); the property then keeps its value.
bool readLength(QStringView l, float lo, float hi, float& out) {
    if (!core::hasLeadingNumber(l))
        return false;
    const double v = core::leadingNumber(l);
    if (!(v >= lo && v <= hi))
        return false;
    out = static_cast<float>(v);
    return true;
}
bool readPosition(QStringView l, float& out) {
    return readLength(l, -kMaxFileTwips, kMaxFileTwips, out);
}
bool readSize(QStringView l, float& out) {
    return readLength(l, 0.0f, kMaxFileTwips, out);
}
bool readFontSize(QStringView l, float& out) {
    return readLength(l, 1.0f, 2048.0f, out);
}

bool readWhole(QStringView l, int lo, int hi, std::int16_t& out) {
    if (!core::hasLeadingNumber(l))
        return false;
    const std::int64_t v = core::roundHalfEven(core::leadingNumber(l));
    if (v < lo || v > hi)
        return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

bool readBoolean(QStringView l, bool& out) {
    QStringView t = l.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"false", Qt::CaseInsensitive) == 0 ||
        core::hasLeadingNumber(t)) {
        out = core::readBool(t);
        return true;
    }
    return false;
}

bool readColour(QStringView l, core::Colour& out) {
    if (!core::hasLeadingNumber(l))
        return false;
    const double v = core::leadingNumber(l);
    // A 32-bit property: signed values (system colours) and unsigned ones alike.
    if (!(v >= -2147483648.0 && v <= 4294967295.0))
        return false;
    out = core::colourFromNumber(v);
    return true;
}

bool readValueText(QStringView l, QString& out) {
    if (l.size() > kMaxValueChars)
        return false;
    out = l.toString();
    return true;
}

bool readFontName(QStringView l, QString& out) {
    if (l.trimmed().isEmpty())
        return false;
    return readValueText(l, out);
}

bool readIndex(QStringView l, int& out) {
    if (!core::hasLeadingNumber(l))
        return false;
    const std::int64_t v = core::roundHalfEven(core::leadingNumber(l));
    if (v < 1 || v > core::kMaxElementIndex)
        return false;
    out = static_cast<int>(v);
    return true;
}

// One property line into e, as its table entry says; a refused value leaves the property as it
// was. (Kind::Picture is the image record's own and is read there.)
template <class E> void readField(const records::Field<E>& f, QStringView l, E& e) {
    using records::Kind;
    switch (f.kind) {
    case Kind::Position:
        readPosition(l, e.*std::get<float E::*>(f.member));
        break;
    case Kind::Size:
        readSize(l, e.*std::get<float E::*>(f.member));
        break;
    case Kind::FontSize:
        readFontSize(l, e.*std::get<float E::*>(f.member));
        break;
    case Kind::FontName:
        readFontName(l, e.*std::get<QString E::*>(f.member));
        break;
    case Kind::Text:
        readValueText(l, e.*std::get<QString E::*>(f.member));
        break;
    case Kind::LinkItem:
        e.*std::get<QString E::*>(f.member) = core::doubleText(core::leadingNumber(l));
        break;
    case Kind::Whole: {
        std::int16_t& target = e.*std::get<std::int16_t E::*>(f.member);
        std::int16_t v = target;
        if (readWhole(l, f.lo, f.hi, v) && (!f.accept || f.accept(v)))
            target = v;
        break;
    }
    case Kind::Boolean:
        readBoolean(l, e.*std::get<bool E::*>(f.member));
        break;
    case Kind::Colour:
        readColour(l, e.*std::get<core::Colour E::*>(f.member));
        break;
    case Kind::Picture:
    case Kind::Blank:
        break;
    }
}

// The table entry of a record's line, or nullptr for a line the record does not describe.
template <class E> const records::Field<E>* fieldOfLine(const records::Record<E>& r, int line) {
    // The lines of a record's table are consecutive.
    if (r.fields.empty())
        return nullptr;
    const qsizetype i = line - r.fields.front().line;
    return i >= 0 && i < qsizetype(r.fields.size()) ? &r.fields[i] : nullptr;
}

// Header values are clamped into their range rather than refused: the sheet format has no
// element to refuse them, and a header line without a number gives 0.
float headerLength(QStringView l, float lo, float hi) {
    return std::clamp(core::finiteFloat(core::leadingNumber(l), kMaxFileTwips), lo, hi);
}

void readHeaderField(const records::HeaderField& h, QStringView l, core::SheetFormat& f) {
    using records::HeaderKind;
    using F = core::SheetFormat;
    switch (h.kind) {
    case HeaderKind::Tag:
        break;
    case HeaderKind::Boolean:
        f.*std::get<bool F::*>(h.member) = core::readBool(l);
        break;
    case HeaderKind::Length:
        f.*std::get<float F::*>(h.member) = headerLength(l, float(h.lo), float(h.hi));
        break;
    case HeaderKind::Count:
        f.*std::get<std::int16_t F::*>(h.member) =
            static_cast<std::int16_t>(core::readIntClamped(l, int(h.lo), int(h.hi)));
        break;
    case HeaderKind::CropMarks:
        f.*std::get<std::int16_t F::*>(h.member) = core::readIntClamped(l, -32768, 32767) != 0 ? 1 : 0;
        break;
    case HeaderKind::StockPaper:
        readStockPaperLine(l, f); // anything else in this line is skipped
        break;
    }
}

void writeHeaderField(QString& out, const records::HeaderField& h, const core::SheetFormat& f) {
    using records::HeaderKind;
    using F = core::SheetFormat;
    switch (h.kind) {
    case HeaderKind::Tag:
        line(out, QString::fromLatin1(kFormFileTag));
        break;
    case HeaderKind::Boolean:
        boolLine(out, f.*std::get<bool F::*>(h.member));
        break;
    case HeaderKind::Length:
        line(out, f.*std::get<float F::*>(h.member));
        break;
    case HeaderKind::Count:
    case HeaderKind::CropMarks:
        wholeLine(out, f.*std::get<std::int16_t F::*>(h.member));
        break;
    case HeaderKind::StockPaper:
        // Readers skip this line whatever it holds; without a stock it stays empty, so such a
        // file is byte for byte what it always was.
        line(out, stockPaperLine(f));
        break;
    }
}

// One "Name=value" line of a symbol's options; a line that names no option, or a value out of
// range, changes nothing.
void readSymbolOption(QStringView l, core::SymbolOptions& o) {
    auto value = [&](QStringView name, QStringView& v) {
        if (!l.startsWith(name, Qt::CaseInsensitive))
            return false;
        v = l.mid(name.size());
        return true;
    };
    QStringView v;
    if (value(records::kSymbolShowText, v)) {
        readBoolean(v, o.showText);
    } else if (value(records::kSymbolModule, v)) {
        readLength(v, core::kMinModuleMm, core::kMaxModuleMm, o.moduleMm);
    } else if (value(records::kSymbolQrLevel, v)) {
        std::int16_t level = 0;
        if (readWhole(v, 1, 4, level))
            o.qrLevel = level;
    } else if (value(records::kSymbolEan8, v)) {
        readBoolean(v, o.ean8);
    }
}

// The record state machine: a marker opens a record (or, "*PROPERTIES*", the property lines of a
// text record, numbered from 3); every other line is the next line of the open record.
class Reader {
public:
    explicit Reader(document::FormDocument& doc) : m_doc(doc) {}

    // A text's or rotated text's caption lines are being read (its *PROPERTIES* line is yet to come).
    bool inCaption() const {
        return (m_section == Section::Text || m_section == Section::Rotated) && !m_properties;
    }

    void value(QStringView l) {
        if (m_section == Section::None)
            return;
        ++m_n;
        switch (m_section) {
        case Section::Image:
            read(records::imageRecord(), &document::FormDocument::createImage, l);
            break;
        case Section::Text:
            read(records::textRecord(), &document::FormDocument::createText, l);
            break;
        case Section::Shape:
            read(records::shapeRecord(), &document::FormDocument::createShape, l);
            break;
        case Section::Line:
            read(records::lineRecord(), &document::FormDocument::createLine, l);
            break;
        case Section::Rotated:
            read(records::rotatedRecord(), &document::FormDocument::createRotated, l);
            break;
        case Section::None:
            break;
        }
    }

    void marker(Marker m) {
        switch (m) {
        case Marker::Graphics:
            open(Section::Image);
            break;
        case Marker::Shape:
            open(Section::Shape);
            break;
        case Marker::Line:
            open(Section::Line);
            break;
        case Marker::Text:
            open(Section::Text);
            break;
        case Marker::Rotate:
            open(Section::Rotated);
            break;
        case Marker::Properties:
            // In any record: the line after it counts as line 3.
            m_properties = true;
            m_n = 2;
            break;
        case Marker::None:
            break;
        }
    }

private:
    void open(Section s) {
        m_section = s;
        m_n = 0;
        m_index = 0;
        m_properties = false;
    }

    template <class E>
    void read(const records::Record<E>& r, E& (document::FormDocument::*create)(int), QStringView l) {
        // Line 1 (before any "*PROPERTIES*" of a text record) is the index: the element at that
        // index, created when there is none, shown.
        if (m_n == 1 && !(r.hasCaption && m_properties)) {
            if (!readIndex(l, m_index))
                return;
            E* e = m_doc.readerElement<E>(m_index);
            if (!e)
                e = &(m_doc.*create)(m_index);
            e->visible = true;
            indexRead(*e);
            front(r);
            return;
        }
        E* e = m_index ? m_doc.readerElement<E>(m_index) : nullptr;
        if (!e)
            return;
        if (r.hasCaption && !m_properties)
            captionLine(*e, l);
        else if (const records::Field<E>* f = fieldOfLine(r, m_n))
            property(*f, *e, l);
        else
            extraLine(*e, l);
        front(r);
    }

    // Exception: the stacking order of a file is the order of its records' last lines.
    template <class E> void front(const records::Record<E>& r) {
        if (r.bringsToFront)
            m_doc.readerBringToFront({r.family, m_index});
    }

    // Exception: an image read from a file shows its picture whole, refreshed, at 100 %.
    void indexRead(core::ImageElement& e) {
        e.viewer.autoRefresh = true;
        e.viewer.displayMode = 2;
        e.viewer.zoomPercent = 100;
    }
    template <class E> void indexRead(E&) {}

    // A text's caption lines: the first one that is not empty starts the caption, the others add
    // a line each. A rotated text's caption is one line (the last one read).
    void captionLine(core::TextElement& e, QStringView l) {
        if (e.caption.isEmpty())
            e.caption = l.left(kMaxCaptionChars).toString();
        else if (e.caption.size() + 2 < kMaxCaptionChars) {
            const qsizetype room = kMaxCaptionChars - e.caption.size() - 2;
            e.caption += kCrLf;
            e.caption += l.left(room);
        }
    }
    void captionLine(core::RotatedTextElement& e, QStringView l) {
        e.caption = l.left(kMaxCaptionChars).toString();
    }
    template <class E> void captionLine(E&, QStringView) {}

    template <class E> void property(const records::Field<E>& f, E& e, QStringView l) {
        readField(f, l, e);
        propertyRead(f, e, l);
    }

    // Exception: the image's picture line names the picture its viewer loads.
    void propertyRead(const records::Field<core::ImageElement>& f, core::ImageElement& e, QStringView l) {
        if (f.kind == records::Kind::Picture && l.size() <= kMaxValueChars)
            e.viewer.setPicture(l.toString());
    }
    // Exception: a text record whose LinkItem names a symbology (100 + libzint's number) is a
    // symbol, also when a hand-written file left the tag at "text".
    void propertyRead(const records::Field<core::TextElement>& f, core::TextElement& e, QStringView) {
        if (f.member == records::Member<core::TextElement>(&core::TextElement::tag) &&
            e.tag == QLatin1String("text") && core::zintOfLinkItem(e.linkItem) != 0)
            e.tag = QStringLiteral("symbol");
    }
    template <class E> void propertyRead(const records::Field<E>&, E&, QStringView) {}

    // Exception: past a text's last property stand a symbol's options; other lines past the
    // table are skipped.
    void extraLine(core::TextElement& e, QStringView l) {
        if (m_properties && m_n > records::textRecord().fields.back().line)
            readSymbolOption(l, e.symbol);
    }
    template <class E> void extraLine(E&, QStringView) {}

    document::FormDocument& m_doc;
    Section m_section = Section::None;
    int m_n = 0;
    bool m_properties = false;
    int m_index = 0; // 0 while the record's index was not read or was refused
};

// After reading: a Shapebox or Linebox whose slot has no Textbox anchor cannot be selected or
// saved, so it is dropped; a slot holding both keeps the one its anchor's tag names.
void dropOrphans(document::FormDocument& doc) {
    std::vector<int> shapes, lines;
    doc.shapeboxes.forEach([&](int i, const core::ShapeElement&) {
        const core::TextElement* anchor = doc.textboxes.find(i);
        if (!anchor || (doc.lineboxes.exists(i) && core::isLineKind(core::kindFromTag(anchor->tag))))
            shapes.push_back(i);
    });
    doc.lineboxes.forEach([&](int i, const core::LineElement&) {
        const core::TextElement* anchor = doc.textboxes.find(i);
        if (!anchor || (doc.shapeboxes.exists(i) && !core::isLineKind(core::kindFromTag(anchor->tag))))
            lines.push_back(i);
    });
    for (int i : shapes)
        doc.removeElement({core::FamilyId::Shapebox, i});
    for (int i : lines)
        doc.removeElement({core::FamilyId::Linebox, i});
}

template <class T> int highestIndex(const core::Family<T>& family) {
    for (int i = family.extent() - 1; i >= 1; --i)
        if (family.exists(i))
            return i;
    return 0;
}

bool isMarkerLine(QStringView l) {
    return markerOf(l) != Marker::None;
}

bool badOneLineValue(const QString& v) {
    return v.contains(u'\r') || v.contains(u'\n') || isMarkerLine(v);
}

} // namespace

// ---------------------------------------------------------------- public

QString decodeFormText(const QByteArray& bytes) {
    if (hasNonAscii(bytes) && core::isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return core::fromWindows1252(bytes);
}

QByteArray encodeFormText(const QString& text) {
    QByteArray bytes;
    if (core::toWindows1252(text, bytes) && !(hasNonAscii(bytes) && core::isValidUtf8(bytes)))
        return bytes;
    return text.toUtf8();
}

namespace {
// The records of one side's design, in the file's order.
void writeRecords(QString& out, const document::FormDocument& doc) {
    const int slotCounter = doc.slotCount();
    for (int i = 1; i <= doc.imageCount(); ++i)
        if (const auto* e = doc.graphicsboxes.find(i))
            writeRecord(out, records::imageRecord(), i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.shapeboxes.find(i))
            writeRecord(out, records::shapeRecord(), i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.lineboxes.find(i))
            writeRecord(out, records::lineRecord(), i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.textboxes.find(i))
            writeRecord(out, records::textRecord(), i, *e);
    for (int i = 1; i <= doc.rotatedCount(); ++i)
        if (const auto* e = doc.rotextboxes.find(i))
            writeRecord(out, records::rotatedRecord(), i, *e);
}

// Reads records into the side doc shows, sets its counters.
void readRecords(LineReader& lines, document::FormDocument& doc, QString* backText) {
    Reader reader(doc);
    QStringView l;
    bool back = false;
    while (lines.next(l)) {
        if (backText) {
            // The tag follows complete records; a caption line that reads so is the caption's.
            if (!back && l == QLatin1String(kBackTag) && !reader.inCaption()) {
                back = true;
                continue;
            }
            if (back) {
                // The back's lines; anything else after its tag (the file's last empty line) is not.
                if (l.startsWith(QLatin1String(kBackLinePrefix))) {
                    *backText += l.mid(qsizetype(qstrlen(kBackLinePrefix)));
                    *backText += kCrLf;
                }
                continue;
            }
        }
        const Marker m = markerOf(l);
        if (m != Marker::None)
            reader.marker(m);
        else
            reader.value(l);
    }
    dropOrphans(doc);
    // Each counter is the index of the last record of its family; records come in ascending
    // order, so that is the highest. A file whose records are out of order must not leave an
    // element beyond its counter, where it could neither be saved nor escape being overwritten.
    doc.setCounters(highestIndex(doc.textboxes), highestIndex(doc.graphicsboxes),
                    highestIndex(doc.rotextboxes));
}
} // namespace

QByteArray formFileBytes(const document::FormDocument& doc) {
    const core::SheetFormat& f = doc.format();
    QString out;
    // About 25 lines of some 8 characters per object.
    out.reserve(512 + static_cast<qsizetype>(doc.elementCount()) * 200);
    for (const records::HeaderField& h : records::header())
        writeHeaderField(out, h, f);

    writeRecords(out, doc.design(document::Side::Front));
    // A back design follows the front's records, each of its lines behind kBackLinePrefix: to a
    // reader of old they are lines after the last record's last line, which it ignores.
    const document::FormDocument& back = doc.design(document::Side::Back);
    if (back.elementCount() > 0) {
        line(out, QString::fromLatin1(kBackTag));
        QString records;
        writeRecords(records, back);
        LineReader lines(records);
        QStringView l;
        while (lines.next(l))
            line(out, QString::fromLatin1(kBackLinePrefix) + l.toString());
    }
    out += kCrLf;
    return encodeFormText(out);
}

QString stockPaperLine(const core::SheetFormat& f) {
    if (!f.hasStockPaper())
        return QString();
    auto clean = [](const QString& s) { return s.simplified().left(200); };
    QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5")
                       .arg(QString::fromLatin1(kStockPaperTag), core::singleText(f.paperWidth),
                            core::singleText(f.paperHeight), clean(f.paperName), clean(f.stockName));
    // A round or elliptic stock's outline follows as a sixth field; rectangles write none. A
    // stock with more to it (corner radius, a CD's disc and hole, bleed, further layouts) writes
    // the shape and then those: corner, disc, hole and bleed radii in twips, and each further
    // layout as one field "left top columns rows columnPitch rowPitch".
    const bool more =
        f.cornerRadius > 0 || f.discRadius > 0 || f.holeRadius > 0 || f.bleed > 0 || !f.moreLayouts.empty();
    if (f.labelShape != core::SheetFormat::LabelShape::Rectangle || more)
        line += u'\t' + QString::number(int(f.labelShape));
    if (more) {
        for (float v : {f.cornerRadius, f.discRadius, f.holeRadius, f.bleed})
            line += u'\t' + core::singleText(v);
        for (const core::SheetFormat::Layout& l : f.moreLayouts)
            line += QStringLiteral("\t%1 %2 %3 %4 %5 %6")
                        .arg(core::singleText(l.left), core::singleText(l.top))
                        .arg(l.columnCount)
                        .arg(l.rowCount)
                        .arg(core::singleText(l.columnPitch), core::singleText(l.rowPitch));
    }
    return line;
}

bool readStockPaperLine(QStringView l, core::SheetFormat& f) {
    const QStringList parts = l.toString().split(u'\t');
    if (parts.size() < 3 || parts[0] != QLatin1String(kStockPaperTag))
        return false;
    bool okW = false, okH = false;
    const float w = parts[1].toFloat(&okW);
    const float h = parts[2].toFloat(&okH);
    if (!okW || !okH || !(w > 0) || !(h > 0) || w > kMaxStockPaper || h > kMaxStockPaper)
        return false;
    f.paperWidth = w;
    f.paperHeight = h;
    f.paperName = parts.value(3).left(200);
    f.stockName = parts.value(4).left(200);
    const int shape = parts.value(5).toInt();
    f.labelShape = shape == 1   ? core::SheetFormat::LabelShape::Round
                   : shape == 2 ? core::SheetFormat::LabelShape::Ellipse
                   : shape == 3 ? core::SheetFormat::LabelShape::Disc
                                : core::SheetFormat::LabelShape::Rectangle;
    // The outline's lengths and the further layouts; a value that is no length a sheet can have
    // reads as 0, a layout that is not one is left out.
    auto length = [&](qsizetype i) {
        bool ok = false;
        const float v = parts.value(i).toFloat(&ok);
        return ok && v >= 0 && v <= kMaxStockPaper ? v : 0.0f;
    };
    f.cornerRadius = length(6);
    f.discRadius = length(7);
    f.holeRadius = length(8);
    f.bleed = length(9);
    f.moreLayouts.clear();
    for (qsizetype i = 10; i < parts.size() && f.moreLayouts.size() < kMaxStockLayouts; ++i) {
        const QStringList v = parts[i].split(u' ', Qt::SkipEmptyParts);
        if (v.size() != 6)
            continue;
        bool ok[6] = {};
        core::SheetFormat::Layout l;
        l.left = v[0].toFloat(&ok[0]);
        l.top = v[1].toFloat(&ok[1]);
        const int columns = v[2].toInt(&ok[2]), rows = v[3].toInt(&ok[3]);
        l.columnPitch = v[4].toFloat(&ok[4]);
        l.rowPitch = v[5].toFloat(&ok[5]);
        const bool lengths = l.left >= 0 && l.left <= kMaxStockPaper && l.top >= 0 &&
                             l.top <= kMaxStockPaper && l.columnPitch >= 0 &&
                             l.columnPitch <= kMaxStockPaper && l.rowPitch >= 0 &&
                             l.rowPitch <= kMaxStockPaper;
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || !lengths || columns < 1 ||
            rows < 1 || columns > kMaxStockLayoutLabels || rows > kMaxStockLayoutLabels)
            continue;
        l.columnCount = std::int16_t(columns);
        l.rowCount = std::int16_t(rows);
        f.moreLayouts.push_back(l);
    }
    return true;
}

bool parseFormFile(const QByteArray& bytes, document::FormDocument& doc, QString* message) {
    doc.clearForm();
    const QString text = decodeFormText(bytes);
    LineReader lines(text);
    QStringView l;
    if (!lines.next(l) || l.compare(QLatin1String(kFormFileTag), Qt::CaseInsensitive) != 0) {
        if (message)
            *message = QCoreApplication::translate("Files", kIncompatibleFormat);
        return false;
    }

    core::SheetFormat f = doc.format();
    // A form without a stock's paper in line 13 prints on the printer's own paper.
    f.clearStockPaper();
    {
        // Rebuilding the families sends no notification per element; views hear once at the end.
        const QSignalBlocker quiet(&doc);
        // The tag (line 1) was read above.
        for (const records::HeaderField& h : records::header().subspan(1)) {
            if (!lines.next(l))
                break;
            readHeaderField(h, l, f);
        }

        QString backText;
        readRecords(lines, doc, &backText);
        if (!backText.isEmpty()) {
            doc.showSide(document::Side::Back);
            LineReader backLines(backText);
            readRecords(backLines, doc, nullptr);
            doc.showSide(document::Side::Front);
        }
    }
    doc.setFormat(f);
    doc.touchAll();
    return true;
}

bool readFormFile(const QString& path, document::FormDocument& doc, QString* message) {
    QFileInfo info(path);
    QFile file(path);
    QByteArray bytes;
    QString error;
    if (!info.exists()) {
        error = QCoreApplication::translate("Files", "The file %1 does not exist.").arg(path);
    } else if (!info.isFile()) {
        error = QCoreApplication::translate("Files", "%1 is not a file.").arg(path);
    } else if (info.size() > kMaxFormFileBytes) {
        error = QCoreApplication::translate("Files", "%1 is too large to be a form file.").arg(path);
    } else if (core::openRegularFile(file, path, -1, &error) != core::FileOpen::Opened) {
        // Replaced by something else since it was looked at.
        if (error.isEmpty())
            error = QCoreApplication::translate("Files", "%1 is not a file.").arg(path);
    } else {
        // What the file holds, up to one byte past the limit (it may have grown since it was
        // measured), without a buffer of the limit's size for a small file.
        qint64 want = std::min(info.size(), kMaxFormFileBytes) + 1;
        while (bytes.size() <= kMaxFormFileBytes) {
            const QByteArray more = file.read(want);
            if (more.isEmpty())
                break;
            bytes += more;
            want = std::min<qint64>(kMaxFormFileBytes + 1 - bytes.size(), 1 << 20);
        }
        if (file.error() != QFileDevice::NoError)
            error = file.errorString();
    }
    if (!error.isEmpty()) {
        // The document is emptied as the reader does before it opens the file.
        doc.clearForm();
        if (message)
            *message = error;
        return false;
    }
    if (!parseFormFile(bytes, doc, message))
        return false;
    findMovedImages(doc, info.absolutePath());
    return true;
}

namespace {

// A picture text that the print job fills from the import file, not a file of its own.
bool isImportPlaceholder(const QString& picture) {
    return picture.contains(u"*import*", Qt::CaseInsensitive);
}

// The last part of a stored path, after '/' or '\\' (forms made on Windows store the latter).
QString storedFileName(const QString& picture) {
    const qsizetype cut = std::max(picture.lastIndexOf(u'/'), picture.lastIndexOf(u'\\'));
    return picture.mid(cut + 1);
}

} // namespace

namespace {
void findMovedImagesShown(document::FormDocument& doc, const QString& formFolder);
QStringList missingImagesOf(const document::FormDocument& doc);
QStringList unreadableObjectsOf(const document::FormDocument& doc);
} // namespace

void findMovedImages(document::FormDocument& doc, const QString& formFolder) {
    // Both sides' images; the side shown stays, and views hear nothing of the passing switch.
    const QSignalBlocker quiet(&doc);
    const document::Side shown = doc.side();
    for (const document::Side side : {document::Side::Front, document::Side::Back}) {
        doc.showSide(side);
        findMovedImagesShown(doc, formFolder);
    }
    doc.showSide(shown);
}

QStringList missingImages(const document::FormDocument& doc) {
    QStringList missing = missingImagesOf(doc.design(document::Side::Front));
    for (const QString& path : missingImagesOf(doc.design(document::Side::Back)))
        if (!missing.contains(path))
            missing << path;
    return missing;
}

QStringList unreadableObjects(const document::FormDocument& doc) {
    QStringList out = unreadableObjectsOf(doc.design(document::Side::Front));
    for (const QString& what : unreadableObjectsOf(doc.design(document::Side::Back)))
        //: One of the objects a message lists (%1: e.g. "text object 3") on the back of the card.
        out << QCoreApplication::translate("Files", "%1 on the back").arg(what);
    return out;
}

namespace {
void findMovedImagesShown(document::FormDocument& doc, const QString& formFolder) {
    if (formFolder.isEmpty())
        return;
    const QDir folder(formFolder);
    // Part of reading the file: the document is the reader's own, nothing is recorded.
    doc.graphicsboxes.forEach([&](int index, const core::ImageElement& e) {
        const QString stored = e.viewer.picture();
        if (stored.isEmpty() || isImportPlaceholder(stored) || e.viewer.errCode() != core::Picture::NotAFile)
            return;
        const QString name = storedFileName(stored);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return;
        const QString candidate = folder.filePath(name);
        if (candidate == stored || !QFileInfo(candidate).isFile())
            return;
        core::Picture found = e.viewer;
        found.setPicture(candidate);
        if (!found.isEmpty())
            doc.readerElement<core::ImageElement>(index)->viewer = found;
    });
}

QStringList missingImagesOf(const document::FormDocument& doc) {
    QStringList missing;
    doc.graphicsboxes.forEach([&](int, const core::ImageElement& e) {
        const QString picture = e.viewer.picture();
        if (!picture.isEmpty() && e.viewer.isEmpty() && !isImportPlaceholder(picture) &&
            !missing.contains(picture))
            missing << picture;
    });
    return missing;
}

} // namespace

QString missingImagesMessage(const document::FormDocument& doc) {
    const QStringList missing = missingImages(doc);
    if (missing.isEmpty())
        return QString();
    return QCoreApplication::translate("Files", "These images of the form cannot be found or read:\n\n%1")
        .arg(missing.join(u'\n'));
}

bool writeFormFile(const QString& path, const document::FormDocument& doc, QString* message) {
    const QByteArray bytes = formFileBytes(doc);
    QSaveFile file(path);
    // The data of a small form waits in the write buffer: a full disk shows only at the flush,
    // and commit() alone would rename the cut file into place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        if (message)
            *message = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

namespace {
QStringList unreadableObjectsOf(const document::FormDocument& doc) {
    QStringList out;
    for (int i = 1; i <= doc.imageCount(); ++i)
        if (const auto* e = doc.graphicsboxes.find(i); e && badOneLineValue(e->tag))
            out << QCoreApplication::translate("Files", "image %1").arg(i);
    for (int i = 1; i <= doc.slotCount(); ++i) {
        const auto* e = doc.textboxes.find(i);
        const auto* s = doc.shapeboxes.find(i);
        if (s && badOneLineValue(s->tag)) {
            out << QCoreApplication::translate("Files", "object %1").arg(i);
            continue;
        }
        if (!e)
            continue;
        const QList<QStringView> caption = captionLines(e->caption);
        bool bad = caption.size() > 1 && caption.front().isEmpty();
        for (QStringView l : caption)
            bad = bad || isMarkerLine(l);
        bad = bad || badOneLineValue(e->fontName) || badOneLineValue(e->tag) || badOneLineValue(e->linkItem);
        if (bad) {
            const core::ObjectKind k = core::kindFromTag(e->tag);
            const char* what = k == core::ObjectKind::BarCode ? QT_TRANSLATE_NOOP("Files", "bar code %1")
                               : k == core::ObjectKind::Postnet
                                   ? QT_TRANSLATE_NOOP("Files", "POSTNET code %1")
                               : k == core::ObjectKind::Text   ? QT_TRANSLATE_NOOP("Files", "text object %1")
                               : k == core::ObjectKind::Symbol ? QT_TRANSLATE_NOOP("Files", "symbol %1")
                                                               : QT_TRANSLATE_NOOP("Files", "object %1");
            out << QCoreApplication::translate("Files", what).arg(i);
        }
    }
    for (int i = 1; i <= doc.rotatedCount(); ++i)
        if (const auto* e = doc.rotextboxes.find(i);
            e && (badOneLineValue(e->caption) || badOneLineValue(e->fontName) || badOneLineValue(e->tag)))
            out << QCoreApplication::translate("Files", "rotated text %1").arg(i);
    return out;
}

} // namespace

QString unreadableObjectsMessage(const document::FormDocument& doc) {
    const QStringList objects = unreadableObjects(doc);
    if (objects.isEmpty())
        return QString();
    return QCoreApplication::translate(
               "Files", "The form was saved, but these objects will not read back from the "
                        "file as they are: %1.\n\nA line of text that reads as a record "
                        "marker (such as *TEXT*), a text that starts with an empty line and "
                        "a line break in a one-line text change when the file is opened again.")
        .arg(objects.join(QStringLiteral(", ")));
}

} // namespace files
