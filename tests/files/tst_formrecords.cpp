// SPDX-License-Identifier: GPL-3.0-or-later
// The form file's description walked property by property: each property stands on the line its
// table names, comes back as written, and a value past its bounds leaves the property as it was.
// The hand-written records of tst_formfile pin the same layout from the other side.
#include "files/FormFile.h"
#include "files/FormRecords.h"

#include "core/Numbers.h"

#include <QTest>

#include <functional>

using namespace core;
using document::FormDocument;
namespace rec = files::records;

namespace {

// The invisible anchor text of a shape or line.
void anchor(FormDocument& doc, const QString& tag) {
    TextElement& a = doc.createText(1);
    a.tag = tag;
    a.linkItem = QStringLiteral("0");
}

// A form with one element of E at index 1 (with the anchor a shape or line needs), whose E is
// set up by change.
template <class E> void oneElement(FormDocument& doc, const std::function<void(E&)>& change) {
    doc.clearForm();
    if constexpr (std::is_same_v<E, ImageElement>) {
        ImageElement& e = doc.createImage(1);
        e.tag = QStringLiteral("logo.png");
        change(e);
    } else if constexpr (std::is_same_v<E, ShapeElement>) {
        anchor(doc, QStringLiteral("square"));
        change(doc.createShape(1));
    } else if constexpr (std::is_same_v<E, LineElement>) {
        anchor(doc, QStringLiteral("line"));
        change(doc.createLine(1));
    } else if constexpr (std::is_same_v<E, TextElement>) {
        TextElement& e = doc.createText(1);
        e.tag = QStringLiteral("text");
        e.caption = QStringLiteral("caption");
        e.linkItem = QStringLiteral("0"); // the number the reader makes of any LinkItem line
        change(e);
    } else {
        RotatedTextElement& e = doc.createRotated(1);
        e.tag = QStringLiteral("rotate");
        e.caption = QStringLiteral("caption");
        change(e);
    }
    doc.setCounters(1, 1, 1);
}

template <class E> const E* elementOf(const FormDocument& doc) {
    if constexpr (std::is_same_v<E, ImageElement>)
        return doc.graphicsboxes.find(1);
    else if constexpr (std::is_same_v<E, ShapeElement>)
        return doc.shapeboxes.find(1);
    else if constexpr (std::is_same_v<E, LineElement>)
        return doc.lineboxes.find(1);
    else if constexpr (std::is_same_v<E, TextElement>)
        return doc.textboxes.find(1);
    else
        return doc.rotextboxes.find(1);
}

// The file's lines, and where the record of E's marker stands.
QStringList linesOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}
template <class E> qsizetype recordLine(const QStringList& lines, const rec::Record<E>& r, int fieldLine) {
    const qsizetype marker = lines.indexOf(QString::fromUtf16(r.marker));
    if (marker < 0)
        return -1;
    if (!r.hasCaption)
        return marker + fieldLine;
    // Property lines count from the "*PROPERTIES*" marker, which stands as line 2.
    const qsizetype props = lines.indexOf(rec::kPropertiesMarker.toString(), marker);
    return props < 0 ? -1 : props + fieldLine - 2;
}

// A value of the property that is not the template's, inside its bounds.
template <class E> void setOther(const rec::Field<E>& f, E& e) {
    switch (f.kind) {
    case rec::Kind::Position:
        e.*std::get<float E::*>(f.member) = -1234.5f;
        break;
    case rec::Kind::Size:
        e.*std::get<float E::*>(f.member) = 4321.25f;
        break;
    case rec::Kind::FontSize:
        e.*std::get<float E::*>(f.member) = 13.5f;
        break;
    case rec::Kind::FontName:
        e.*std::get<QString E::*>(f.member) = QStringLiteral("Courier New");
        break;
    case rec::Kind::Text:
    case rec::Kind::Picture:
        e.*std::get<QString E::*>(f.member) = QStringLiteral("other.png");
        break;
    case rec::Kind::LinkItem:
        e.*std::get<QString E::*>(f.member) = QStringLiteral("2");
        break;
    case rec::Kind::Whole: {
        std::int16_t& v = e.*std::get<std::int16_t E::*>(f.member);
        const std::int16_t was = v;
        for (int x = f.hi; x >= f.lo; --x)
            if (x != was && (!f.accept || f.accept(x))) {
                v = std::int16_t(x);
                break;
            }
        break;
    }
    case rec::Kind::Boolean: {
        bool& b = e.*std::get<bool E::*>(f.member);
        b = !b;
        break;
    }
    case rec::Kind::Colour:
        e.*std::get<Colour E::*>(f.member) = 0x123456;
        break;
    case rec::Kind::Blank:
        break;
    }
}

// The text the writer gives the property, as the line must read.
template <class E> QString textOf(const rec::Field<E>& f, const E& e) {
    switch (f.kind) {
    case rec::Kind::Position:
    case rec::Kind::Size:
    case rec::Kind::FontSize:
        return singleText(e.*std::get<float E::*>(f.member));
    case rec::Kind::FontName:
    case rec::Kind::Text:
    case rec::Kind::Picture:
    case rec::Kind::LinkItem:
        return e.*std::get<QString E::*>(f.member);
    case rec::Kind::Whole:
        return QString::number(e.*std::get<std::int16_t E::*>(f.member));
    case rec::Kind::Boolean:
        return boolText(e.*std::get<bool E::*>(f.member));
    case rec::Kind::Colour:
        return QString::number(signedColour(e.*std::get<Colour E::*>(f.member)));
    case rec::Kind::Blank:
        return QString();
    }
    return QString();
}

template <class E> bool sameProperty(const rec::Field<E>& f, const E& a, const E& b) {
    return std::visit(
        [&](auto m) {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return true;
            else
                return a.*m == b.*m;
        },
        f.member);
}

// Values past the property's bounds, as they would stand in a hand-edited file.
template <class E> QStringList outOfBounds(const rec::Field<E>& f) {
    const QString far = QString::number(double(files::kMaxFileTwips) * 2);
    switch (f.kind) {
    case rec::Kind::Position:
        return {far, QLatin1String("-") + far, QStringLiteral("abc")};
    case rec::Kind::Size:
        return {far, QStringLiteral("-1"), QStringLiteral("abc")};
    case rec::Kind::FontSize:
        return {QStringLiteral("0"), QStringLiteral("4096"), QStringLiteral("abc")};
    case rec::Kind::Whole:
        return {QString::number(f.lo - 1), QString::number(f.hi + 1), QStringLiteral("abc")};
    case rec::Kind::Colour:
        return {QStringLiteral("1e30"), QStringLiteral("abc")};
    case rec::Kind::Boolean:
        return {QStringLiteral("maybe")};
    case rec::Kind::FontName:
        return {QStringLiteral("  ")};
    case rec::Kind::Text:
        return {QString(files::kMaxValueChars + 1, u'x')};
    case rec::Kind::Picture:
    case rec::Kind::LinkItem:
    case rec::Kind::Blank:
        return {};
    }
    return {};
}

template <class E> void walk(const rec::Record<E>& r) {
    // The lines of the table are consecutive: the reader finds a property by its line.
    for (qsizetype i = 1; i < r.fields.size(); ++i)
        QCOMPARE(r.fields[i].line, r.fields[i - 1].line + 1);

    for (const rec::Field<E>& f : r.fields) {
        if (f.kind == rec::Kind::Blank)
            continue;
        const QByteArray name(f.name);
        FormDocument doc;
        oneElement<E>(doc, [&](E& e) { setOther(f, e); });
        const E* written = elementOf<E>(doc);
        QVERIFY2(written, name);
        const QByteArray bytes = files::formFileBytes(doc);
        const QStringList lines = linesOf(bytes);

        // On the table's line.
        const qsizetype at = recordLine(lines, r, f.line);
        QVERIFY2(at > 0 && at < lines.size(), name);
        QCOMPARE(lines[at], textOf(f, *written));

        // Back as written, and written again byte for byte.
        FormDocument back;
        QVERIFY(files::parseFormFile(bytes, back));
        const E* read = elementOf<E>(back);
        QVERIFY2(read, name);
        QVERIFY2(sameProperty(f, *read, *written), name);
        QCOMPARE(linesOf(files::formFileBytes(back)), lines);

        // A value past the bounds on that line leaves the property as the template has it.
        FormDocument plain;
        oneElement<E>(plain, [](E&) {});
        const QByteArray plainBytes = files::formFileBytes(plain);
        for (const QString& bad : outOfBounds(f)) {
            QStringList spoilt = linesOf(plainBytes);
            spoilt[recordLine(spoilt, r, f.line)] = bad;
            FormDocument refused;
            QVERIFY(files::parseFormFile(spoilt.join(QStringLiteral("\r\n")).toLatin1(), refused));
            const E* e = elementOf<E>(refused);
            QVERIFY2(e, name);
            QVERIFY2(sameProperty(f, *e, E{}),
                     (name + " took " + bad.left(20).toLatin1()).constData());
        }
    }
}

} // namespace

class TestFormRecords : public QObject {
    Q_OBJECT
private slots:
    void imageRecord() { walk(rec::imageRecord()); }
    void shapeRecord() { walk(rec::shapeRecord()); }
    void lineRecord() { walk(rec::lineRecord()); }
    void textRecord() { walk(rec::textRecord()); }
    void rotatedRecord() { walk(rec::rotatedRecord()); }

    // The header: thirteen lines, each where the table says, each clamped rather than refused.
    void headerLines() {
        const auto h = rec::header();
        QCOMPARE(h.front().line, 1);
        for (qsizetype i = 1; i < h.size(); ++i)
            QCOMPARE(h[i].line, h[i - 1].line + 1);
        FormDocument doc;
        SheetFormat f;
        f.leftMargin = -500;
        f.labelWidth = 3000.5f;
        f.rowCount = 7;
        f.cropMarks = 1;
        doc.setFormat(f);
        const QStringList lines = linesOf(files::formFileBytes(doc));
        QCOMPARE(lines[h[0].line - 1], QStringLiteral("FORMAT2"));
        for (const rec::HeaderField& field : h) {
            if (field.kind != rec::HeaderKind::Length)
                continue;
            QCOMPARE(lines[field.line - 1], singleText(f.*std::get<float SheetFormat::*>(field.member)));
            // Past the bounds: clamped to the bound.
            QStringList spoilt = lines;
            spoilt[field.line - 1] = QStringLiteral("1e30");
            FormDocument clamped;
            QVERIFY(files::parseFormFile(spoilt.join(QStringLiteral("\r\n")).toLatin1(), clamped));
            QCOMPARE(double(clamped.format().*std::get<float SheetFormat::*>(field.member)), field.hi);
        }
    }
};

QTEST_GUILESS_MAIN(TestFormRecords)
#include "tst_formrecords.moc"
