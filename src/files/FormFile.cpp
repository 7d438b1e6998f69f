// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormFile.h"

#include "core/Charset.h"
#include "core/Numbers.h"
#include "core/RegularFile.h"
#include "core/Units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>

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

void boundsLines(QString& out, const core::ElementBase& e) {
    line(out, e.left);
    line(out, e.top);
    line(out, e.width);
    line(out, e.height);
}

// The font lines of the text and rotated text records: the size stands before and after the name.
template <class E> void fontLines(QString& out, const E& e) {
    line(out, e.fontSize);
    line(out, e.fontName);
    line(out, e.fontSize);
    boolLine(out, e.fontBold);
    boolLine(out, e.fontUnderline);
    boolLine(out, e.fontItalic);
}

void writeImage(QString& out, int index, const core::ImageElement& e) {
    recordStart(out, u"*GRAPHICS*", index);
    line(out, e.tag);
    boundsLines(out, e);
    line(out, e.tag);
    wholeLine(out, e.dragMode);
}

void writeShape(QString& out, int slot, const core::ShapeElement& e) {
    recordStart(out, u"*SHAPE*", slot);
    wholeLine(out, e.fillStyle);
    wholeLine(out, e.borderStyle);
    colourLine(out, e.fillColor);
    colourLine(out, e.borderColor);
    wholeLine(out, e.borderWidth);
    boundsLines(out, e);
    wholeLine(out, e.shape);
    line(out, e.tag);
}

void writeLine(QString& out, int slot, const core::LineElement& e) {
    recordStart(out, u"*LINE*", slot);
    wholeLine(out, e.borderStyle);
    colourLine(out, e.borderColor);
    wholeLine(out, e.borderWidth);
    line(out, e.x1);
    line(out, e.y1);
    line(out, e.x2);
    line(out, e.y2);
}

// A symbol's options after the text record's last property, one "Name=value" line each: a reader
// that knows only the plain records skips lines past DragMode, so the file still opens there
// (the symbol shows as its data text).
const QString kSymbolShowText = QStringLiteral("SymbolShowText=");
const QString kSymbolModule = QStringLiteral("SymbolModuleMm=");
const QString kSymbolQrLevel = QStringLiteral("SymbolQrLevel=");
const QString kSymbolEan8 = QStringLiteral("SymbolEan8=");

void symbolLines(QString& out, const core::SymbolOptions& o) {
    line(out, kSymbolShowText + core::boolText(o.showText));
    line(out, kSymbolModule + core::singleText(o.moduleMm));
    line(out, kSymbolQrLevel + QString::number(o.qrLevel));
    line(out, kSymbolEan8 + core::boolText(o.ean8));
}

void writeText(QString& out, int slot, const core::TextElement& e) {
    recordStart(out, u"*TEXT*", slot);
    for (QStringView l : captionLines(e.caption))
        line(out, l);
    line(out, QStringView(u"*PROPERTIES*"));
    fontLines(out, e);
    line(out, QStringView(u""));
    colourLine(out, e.foreColor);
    wholeLine(out, e.borderStyle);
    boundsLines(out, e);
    boolLine(out, e.autoSize);
    wholeLine(out, e.backStyle);
    colourLine(out, e.backColor);
    wholeLine(out, e.alignment);
    line(out, e.linkItem);
    line(out, e.tag);
    wholeLine(out, e.dragMode);
    if (e.tag == QLatin1String("symbol"))
        symbolLines(out, e.symbol);
}

void writeRotated(QString& out, int index, const core::RotatedTextElement& e) {
    recordStart(out, u"*ROTATE*", index);
    line(out, e.caption);
    line(out, QStringView(u"*PROPERTIES*"));
    fontLines(out, e);
    wholeLine(out, e.angle);
    colourLine(out, e.foreColor);
    boundsLines(out, e);
    wholeLine(out, e.backStyle);
    colourLine(out, e.backColor);
    line(out, e.tag);
    wholeLine(out, e.dragMode);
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

// The record lines from first on: left, top, width, height.
void readBounds(int line, int first, QStringView l, core::ElementBase& e) {
    switch (line - first) {
    case 0:
        readPosition(l, e.left);
        break;
    case 1:
        readPosition(l, e.top);
        break;
    case 2:
        readSize(l, e.width);
        break;
    case 3:
        readSize(l, e.height);
        break;
    default:
        break;
    }
}

// The font lines of the text and rotated text records, from first on.
template <class E> void readFont(int line, int first, QStringView l, E& e) {
    switch (line - first) {
    case 0:
        readFontSize(l, e.fontSize);
        break;
    case 1:
        readFontName(l, e.fontName);
        break;
    case 2:
        readFontSize(l, e.fontSize);
        break;
    case 3:
        readBoolean(l, e.fontBold);
        break;
    case 4:
        readBoolean(l, e.fontUnderline);
        break;
    case 5:
        readBoolean(l, e.fontItalic);
        break;
    default:
        break;
    }
}

// Header values are clamped into their range rather than refused: the sheet format has no
// element to refuse them, and a header line without a number gives 0.
float headerLength(QStringView l, float lo, float hi) {
    return std::clamp(core::finiteFloat(core::leadingNumber(l), kMaxFileTwips), lo, hi);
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
    if (value(kSymbolShowText, v)) {
        readBoolean(v, o.showText);
    } else if (value(kSymbolModule, v)) {
        readLength(v, core::kMinModuleMm, core::kMaxModuleMm, o.moduleMm);
    } else if (value(kSymbolQrLevel, v)) {
        std::int16_t level = 0;
        if (readWhole(v, 1, 4, level))
            o.qrLevel = level;
    } else if (value(kSymbolEan8, v)) {
        readBoolean(v, o.ean8);
    }
}

class Reader {
public:
    explicit Reader(document::FormDocument& doc) : m_doc(doc) {}

    void value(QStringView l) {
        if (m_section == Section::None)
            return;
        ++m_n;
        switch (m_section) {
        case Section::Image:
            image(l);
            break;
        case Section::Text:
            text(l);
            break;
        case Section::Shape:
            shape(l);
            break;
        case Section::Line:
            lineValue(l);
            break;
        case Section::Rotated:
            rotated(l);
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
            m_properties = false;
            break;
        case Marker::Rotate:
            open(Section::Rotated);
            m_properties = false;
            break;
        case Marker::Properties:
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
    }

    void front(core::FamilyId family) { m_doc.bringToFront({family, m_index}); }

    // A record's index line: the element at that index, created when there is none, shown;
    // nullptr when the index is refused.
    template <class T> T* indexLine(QStringView l, T& (document::FormDocument::*create)(int)) {
        if (!readIndex(l, m_index))
            return nullptr;
        T* e = m_doc.readerElement<T>(m_index);
        if (!e)
            e = &(m_doc.*create)(m_index);
        e->visible = true;
        return e;
    }

    // The element of the record being read, while its index line was accepted.
    template <class T> T* recordElement() { return m_index ? m_doc.readerElement<T>(m_index) : nullptr; }

    void image(QStringView l) {
        if (m_n == 1) {
            core::ImageElement* e = indexLine<core::ImageElement>(l, &document::FormDocument::createImage);
            if (!e)
                return;
            e->viewer.autoRefresh = true;
            e->viewer.displayMode = 2;
            e->viewer.zoomPercent = 100;
            front(core::FamilyId::Graphicsbox);
            return;
        }
        core::ImageElement* e = recordElement<core::ImageElement>();
        if (!e)
            return;
        switch (m_n) {
        case 2:
            if (l.size() <= kMaxValueChars)
                e->viewer.setPicture(l.toString());
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            readBounds(m_n, 3, l, *e);
            break;
        case 7:
            readValueText(l, e->tag);
            break;
        case 8:
            readWhole(l, 0, 1, e->dragMode);
            break;
        default:
            break;
        }
        front(core::FamilyId::Graphicsbox);
    }

    void text(QStringView l) {
        if (m_n == 1 && !m_properties) {
            if (indexLine<core::TextElement>(l, &document::FormDocument::createText))
                front(core::FamilyId::Textbox);
            return;
        }
        core::TextElement* e = recordElement<core::TextElement>();
        if (!e)
            return;
        if (!m_properties) {
            // A caption line: the first one that is not empty starts the caption.
            if (e->caption.isEmpty())
                e->caption = l.left(kMaxCaptionChars).toString();
            else if (e->caption.size() + 2 < kMaxCaptionChars) {
                const qsizetype room = kMaxCaptionChars - e->caption.size() - 2;
                e->caption += kCrLf;
                e->caption += l.left(room);
            }
            front(core::FamilyId::Textbox);
            return;
        }
        switch (m_n) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            readFont(m_n, 3, l, *e);
            break;
        case 10:
            readColour(l, e->foreColor);
            break;
        case 11:
            readWhole(l, 0, 1, e->borderStyle);
            break;
        case 12:
        case 13:
        case 14:
        case 15:
            readBounds(m_n, 12, l, *e);
            break;
        case 16:
            readBoolean(l, e->autoSize);
            break;
        case 17:
            readWhole(l, 0, 1, e->backStyle);
            break;
        case 18:
            readColour(l, e->backColor);
            break;
        case 19:
            readWhole(l, 0, 2, e->alignment);
            break;
        case 20:
            e->linkItem = core::doubleText(core::leadingNumber(l));
            break;
        case 21:
            readValueText(l, e->tag);
            // A text record whose LinkItem names a symbology (100 + libzint's number) is a symbol,
            // also when a hand-written file left the tag at "text".
            if (e->tag == QLatin1String("text") && core::zintOfLinkItem(e->linkItem) != 0)
                e->tag = QStringLiteral("symbol");
            break;
        case 22:
            readWhole(l, 0, 1, e->dragMode);
            break;
        default:
            // P7 is skipped; past P20 stand a symbol's options (other lines there are ignored).
            if (m_n > 22)
                readSymbolOption(l, e->symbol);
            break;
        }
        front(core::FamilyId::Textbox);
    }

    void shape(QStringView l) {
        if (m_n == 1) {
            indexLine<core::ShapeElement>(l, &document::FormDocument::createShape);
            return;
        }
        core::ShapeElement* e = recordElement<core::ShapeElement>();
        if (!e)
            return;
        switch (m_n) {
        case 2:
            readWhole(l, 0, 7, e->fillStyle);
            break;
        case 3:
            readWhole(l, 0, 6, e->borderStyle);
            break;
        case 4:
            readColour(l, e->fillColor);
            break;
        case 5:
            readColour(l, e->borderColor);
            break;
        case 6:
            readWhole(l, 1, 100, e->borderWidth);
            break;
        case 7:
        case 8:
        case 9:
        case 10:
            readBounds(m_n, 7, l, *e);
            break;
        case 11: {
            std::int16_t s = e->shape;
            if (readWhole(l, 0, 2, s) && s != 1)
                e->shape = s;
            break;
        }
        case 12:
            readValueText(l, e->tag);
            break;
        default:
            break;
        }
    }

    void lineValue(QStringView l) {
        if (m_n == 1) {
            indexLine<core::LineElement>(l, &document::FormDocument::createLine);
            return;
        }
        core::LineElement* e = recordElement<core::LineElement>();
        if (!e)
            return;
        switch (m_n) {
        case 2:
            readWhole(l, 0, 6, e->borderStyle);
            break;
        case 3:
            readColour(l, e->borderColor);
            break;
        case 4:
            readWhole(l, 1, 100, e->borderWidth);
            break;
        case 5:
            readPosition(l, e->x1);
            break;
        case 6:
            readPosition(l, e->y1);
            break;
        case 7:
            readPosition(l, e->x2);
            break;
        case 8:
            readPosition(l, e->y2);
            break;
        default:
            break;
        }
    }

    void rotated(QStringView l) {
        if (m_n == 1 && !m_properties) {
            if (indexLine<core::RotatedTextElement>(l, &document::FormDocument::createRotated))
                front(core::FamilyId::Rotextbox);
            return;
        }
        core::RotatedTextElement* e = recordElement<core::RotatedTextElement>();
        if (!e)
            return;
        if (!m_properties) {
            e->caption = l.left(kMaxCaptionChars).toString();
            front(core::FamilyId::Rotextbox);
            return;
        }
        switch (m_n) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            readFont(m_n, 3, l, *e);
            break;
        case 9: {
            std::int16_t a = e->angle;
            if (readWhole(l, 0, 270, a) && a % 90 == 0)
                e->angle = a;
            break;
        }
        case 10:
            readColour(l, e->foreColor);
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            readBounds(m_n, 11, l, *e);
            break;
        case 15:
            readWhole(l, 0, 1, e->backStyle);
            break;
        case 16:
            readColour(l, e->backColor);
            break;
        case 17:
            readValueText(l, e->tag);
            break;
        case 18:
            readWhole(l, 0, 1, e->dragMode);
            break;
        default:
            break;
        }
        front(core::FamilyId::Rotextbox);
    }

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
            writeImage(out, i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.shapeboxes.find(i))
            writeShape(out, i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.lineboxes.find(i))
            writeLine(out, i, *e);
    for (int i = 1; i <= slotCounter; ++i)
        if (const auto* e = doc.textboxes.find(i))
            writeText(out, i, *e);
    for (int i = 1; i <= doc.rotatedCount(); ++i)
        if (const auto* e = doc.rotextboxes.find(i))
            writeRotated(out, i, *e);
}

// Reads records into the side doc shows, sets its counters.
void readRecords(LineReader& lines, document::FormDocument& doc, QString* backText) {
    Reader reader(doc);
    QStringView l;
    bool back = false;
    while (lines.next(l)) {
        if (backText) {
            if (!back && l == QLatin1String(kBackTag)) {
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
    line(out, QString::fromLatin1(kFormFileTag));
    boolLine(out, f.inchUnits);
    boolLine(out, f.mmUnits);
    line(out, f.leftMargin);
    line(out, f.topMargin);
    line(out, f.labelWidth);
    line(out, f.labelHeight);
    wholeLine(out, f.rowCount);
    wholeLine(out, f.columnCount);
    line(out, f.columnGap);
    line(out, f.rowGap);
    wholeLine(out, f.cropMarks);
    // Line 13, which readers skip whatever it holds, keeps the paper of a stock chosen from the
    // catalogue; without one it stays empty, so such a file is byte for byte what it always was.
    line(out, stockPaperLine(f));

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
    // A round or elliptic stock's outline follows as a sixth field; rectangles write none.
    if (f.labelShape != core::SheetFormat::LabelShape::Rectangle)
        line += u'\t' + QString::number(int(f.labelShape));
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
                                : core::SheetFormat::LabelShape::Rectangle;
    return true;
}

bool parseFormFile(const QByteArray& bytes, document::FormDocument& doc, QString* message) {
    doc.clearForm();
    const QString text = decodeFormText(bytes);
    LineReader lines(text);
    QStringView l;
    if (!lines.next(l) || l.compare(QLatin1String(kFormFileTag), Qt::CaseInsensitive) != 0) {
        if (message)
            *message = QString::fromLatin1(kIncompatibleFormat);
        return false;
    }

    core::SheetFormat f = doc.format();
    // A form without a stock's paper in line 13 prints on the printer's own paper.
    f.clearStockPaper();
    {
        // Rebuilding the families sends no notification per element; views hear once at the end.
        const QSignalBlocker quiet(&doc);
        for (int n = 2; n <= 13 && lines.next(l); ++n) {
            switch (n) {
            case 2:
                f.inchUnits = core::readBool(l);
                break;
            case 3:
                f.mmUnits = core::readBool(l);
                break;
            case 4:
                f.leftMargin = headerLength(l, -kMaxFileTwips, kMaxFileTwips);
                break;
            case 5:
                f.topMargin = headerLength(l, -kMaxFileTwips, kMaxFileTwips);
                break;
            case 6:
                f.labelWidth = headerLength(l, 0, kMaxFileTwips);
                break;
            case 7:
                f.labelHeight = headerLength(l, 0, kMaxFileTwips);
                break;
            case 8:
                f.rowCount = static_cast<std::int16_t>(core::readIntClamped(l, 0, kMaxFileLabelCount));
                break;
            case 9:
                f.columnCount = static_cast<std::int16_t>(core::readIntClamped(l, 0, kMaxFileLabelCount));
                break;
            case 10:
                f.columnGap = headerLength(l, -kMaxFileTwips, kMaxFileTwips);
                break;
            case 11:
                f.rowGap = headerLength(l, -kMaxFileTwips, kMaxFileTwips);
                break;
            case 12:
                f.cropMarks = core::readIntClamped(l, -32768, 32767) != 0 ? 1 : 0;
                break;
            case 13:
                readStockPaperLine(l, f);
                break; // anything else in line 13 is skipped
            default:
                break;
            }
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
        error = QStringLiteral("The file %1 does not exist.").arg(path);
    } else if (!info.isFile()) {
        error = QStringLiteral("%1 is not a file.").arg(path);
    } else if (info.size() > kMaxFormFileBytes) {
        error = QStringLiteral("%1 is too large to be a form file.").arg(path);
    } else if (core::openRegularFile(file, path, -1, &error) != core::FileOpen::Opened) {
        // Replaced by something else since it was looked at.
        if (error.isEmpty())
            error = QStringLiteral("%1 is not a file.").arg(path);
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

void findMovedImages(document::FormDocument& doc, const QString& formFolder) {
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

QStringList missingImages(const document::FormDocument& doc) {
    QStringList missing;
    doc.graphicsboxes.forEach([&](int, const core::ImageElement& e) {
        const QString picture = e.viewer.picture();
        if (!picture.isEmpty() && e.viewer.isEmpty() && !isImportPlaceholder(picture) &&
            !missing.contains(picture))
            missing << picture;
    });
    return missing;
}

QString missingImagesMessage(const document::FormDocument& doc) {
    const QStringList missing = missingImages(doc);
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("These images of the form cannot be found or read:\n\n%1").arg(missing.join(u'\n'));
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

QStringList unreadableObjects(const document::FormDocument& doc) {
    QStringList out;
    for (int i = 1; i <= doc.imageCount(); ++i)
        if (const auto* e = doc.graphicsboxes.find(i); e && badOneLineValue(e->tag))
            out << QStringLiteral("image %1").arg(i);
    for (int i = 1; i <= doc.slotCount(); ++i) {
        const auto* e = doc.textboxes.find(i);
        const auto* s = doc.shapeboxes.find(i);
        if (s && badOneLineValue(s->tag)) {
            out << QStringLiteral("object %1").arg(i);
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
            const QString what = k == core::ObjectKind::BarCode   ? QStringLiteral("bar code")
                                 : k == core::ObjectKind::Postnet ? QStringLiteral("POSTNET code")
                                 : k == core::ObjectKind::Text    ? QStringLiteral("text object")
                                 : k == core::ObjectKind::Symbol  ? QStringLiteral("symbol")
                                                                  : QStringLiteral("object");
            out << QStringLiteral("%1 %2").arg(what).arg(i);
        }
    }
    for (int i = 1; i <= doc.rotatedCount(); ++i)
        if (const auto* e = doc.rotextboxes.find(i);
            e && (badOneLineValue(e->caption) || badOneLineValue(e->fontName) || badOneLineValue(e->tag)))
            out << QStringLiteral("rotated text %1").arg(i);
    return out;
}

QString unreadableObjectsMessage(const document::FormDocument& doc) {
    const QStringList objects = unreadableObjects(doc);
    if (objects.isEmpty())
        return QString();
    return QStringLiteral("The form was saved, but these objects will not read back from the file as "
                          "they are: %1.\n\nA line of text that reads as a record marker (such as "
                          "*TEXT*), a text that starts with an empty line and a line break in a "
                          "one-line text change when the file is opened again.")
        .arg(objects.join(QStringLiteral(", ")));
}

} // namespace files
