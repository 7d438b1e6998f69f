// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Symbol.h"

#include "core/Units.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>
#include <zint.h>

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace print {

namespace {

// libzint's vector output measures two units per module (X-dimension) at scale 1.
constexpr double kUnitsPerModule = 2.0;

struct ZintSymbol {
    zint_symbol* s = ZBarcode_Create();
    ~ZintSymbol() {
        if (s)
            ZBarcode_Delete(s);
    }
    ZintSymbol() = default;
    ZintSymbol(const ZintSymbol&) = delete;
    ZintSymbol& operator=(const ZintSymbol&) = delete;
};

bool knownSymbology(int zint) {
    return core::symbologyEntry(zint) >= 0;
}

// Sets up the symbol for our options and encodes; 0..4 is success (4 and below are warnings).
int encodeInto(zint_symbol* s, int zint, const core::SymbolOptions& options, const QByteArray& utf8,
               bool vector) {
    s->symbology = zint;
    s->scale = 1;
    s->show_hrt = options.showText ? 1 : 0;
    s->output_options = vector ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;
    if (zint == BARCODE_GS1_128) {
        s->input_mode = GS1_MODE;
        if (utf8.startsWith('('))
            s->input_mode |= GS1PARENS_MODE;
    } else {
        // The data is UTF-8. A symbology with Extended Channel Interpretation says so in the
        // symbol (ECI 26) whenever the data goes beyond ASCII, so that a reader does not take
        // the bytes for Latin-1 or Shift JIS; pure ASCII needs no mark and stays as it was.
        // The others (Code 128 and the retail codes) keep their own character set.
        s->input_mode = UNICODE_MODE;
        const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
        if (!ascii && (ZBarcode_Cap(zint, ZINT_CAP_ECI) & ZINT_CAP_ECI))
            s->eci = 26;
    }
    if (zint == BARCODE_QRCODE)
        s->option_1 = std::clamp(options.qrLevel, 1, 4);
    if (zint == BARCODE_ITF14 && !vector)
        s->border_width = 0; // the bearer bars are no modules
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.constData());
    if (vector)
        return ZBarcode_Encode_and_Buffer_Vector(s, data, int(utf8.size()), 0);
    return ZBarcode_Encode(s, data, int(utf8.size()));
}

QString unknownSymbology() {
    return QCoreApplication::translate("Print", "Unknown bar code symbology");
}

} // namespace

double moduleTwips(float moduleMm) {
    const float mm =
        std::isfinite(moduleMm) ? std::clamp(moduleMm, core::kMinModuleMm, core::kMaxModuleMm) : 0.5f;
    return mm * core::kTwipsPerExactMillimetre;
}

EncodedSymbol encodeSymbol(int zint, const core::SymbolOptions& options, const QString& data) {
    EncodedSymbol out;
    if (!knownSymbology(zint)) {
        out.error = unknownSymbology();
        return out;
    }
    const QByteArray utf8 = data.toUtf8();
    if (utf8.size() > ZINT_MAX_DATA_LEN) {
        out.error =
            QCoreApplication::translate("Print", "Input too long (%1 bytes at most)").arg(ZINT_MAX_DATA_LEN);
        return out;
    }
    ZintSymbol z;
    if (!z.s) {
        out.error = QCoreApplication::translate("Print", "Out of memory");
        return out;
    }
    const int result = encodeInto(z.s, zint, options, utf8, true);
    if (result >= ZINT_ERROR || !z.s->vector) {
        out.error = QString::fromUtf8(z.s->errtxt);
        // libzint numbers its messages ("Error 284: "): the number tells a user nothing.
        static const QRegularExpression number(QStringLiteral("^(?:Error|Warning) \\d+: *"));
        out.error.remove(number);
        if (out.error.isEmpty())
            out.error = QCoreApplication::translate("Print", "The data cannot be encoded");
        return out;
    }
    const double k = moduleTwips(options.moduleMm) / kUnitsPerModule;
    const zint_vector* v = z.s->vector;
    out.size = QSizeF(v->width * k, v->height * k);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        out.rects.emplace_back(r->x * k, r->y * k, r->width * k, r->height * k);
    for (const zint_vector_hexagon* h = v->hexagons; h; h = h->next)
        out.hexagons.push_back(SymbolHexagon{QPointF(h->x * k, h->y * k), h->diameter * k, h->rotation});
    for (const zint_vector_circle* c = v->circles; c; c = c->next)
        out.circles.push_back(
            SymbolCircle{QPointF(c->x * k, c->y * k), c->diameter * k, c->width * k, c->colour != 0});
    for (const zint_vector_string* t = v->strings; t; t = t->next) {
        SymbolText st;
        st.anchor = QPointF(t->x * k, t->y * k);
        st.emTwips = t->fsize * k;
        st.align = t->halign;
        st.text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
        out.texts.push_back(st);
    }
    out.ok = true;
    return out;
}

std::shared_ptr<const EncodedSymbol> encodeSymbolShared(int zint, const core::SymbolOptions& options,
                                                        const QString& data) {
    return std::make_shared<const EncodedSymbol>(encodeSymbol(zint, options, data));
}

QStringList symbolModules(int zint, const core::SymbolOptions& options, const QString& data) {
    QStringList rows;
    if (!knownSymbology(zint))
        return rows;
    ZintSymbol z;
    if (!z.s || encodeInto(z.s, zint, options, data.toUtf8(), false) >= ZINT_ERROR)
        return rows;
    for (int r = 0; r < z.s->rows; ++r) {
        QString row(z.s->width, u'0');
        for (int c = 0; c < z.s->width; ++c)
            if (z.s->encoded_data[r][c / 8] & (1 << (c % 8)))
                row[c] = u'1';
        rows << row;
    }
    return rows;
}

double symbolFitScale(const QSizeF& size, double width, double height) {
    if (!(size.width() > 0) || !(size.height() > 0) || !(width > 0) || !(height > 0))
        return 1;
    return std::min(width / size.width(), height / size.height());
}

void drawSymbol(PrintSurface& s, const EncodedSymbol& symbol, double scale, core::Colour colour) {
    if (!symbol.ok || !(scale > 0) || !std::isfinite(scale))
        return;
    s.drawStyle = 5; // no outline: the fills alone
    s.fillStyle = 0;
    s.fillColor = colour;
    if (scale == 1) {
        s.bars(symbol.rects.data(), symbol.rects.size());
    } else {
        std::vector<QRectF> scaled;
        scaled.reserve(symbol.rects.size());
        for (const QRectF& r : symbol.rects)
            scaled.emplace_back(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        s.bars(scaled.data(), scaled.size());
    }

    // Hexagons (MaxiCode's modules) as horizontal strips one device pixel high.
    const double strip = s.twipsPerPixel();
    std::vector<QRectF> strips;
    for (const SymbolHexagon& h : symbol.hexagons) {
        const double r = h.diameter * scale / 2;
        const QPointF c = h.centre * scale;
        const bool pointUp = h.rotation == 0 || h.rotation == 180;
        // Pointing up: corners at top and bottom, flat sides left and right (half-width r cos 30).
        const double halfFlat = r * std::sqrt(3.0) / 2;
        const double halfTall = pointUp ? r : halfFlat;
        for (double y = -halfTall; y < halfTall; y += strip) {
            const double my = std::min(halfTall, y + strip / 2);
            double half;
            if (pointUp)
                half = std::abs(my) <= r / 2 ? halfFlat : halfFlat * (r - std::abs(my)) / (r / 2);
            else
                half = r - std::abs(my) / std::sqrt(3.0);
            if (half > 0)
                strips.emplace_back(c.x() - half, c.y() + y, 2 * half, std::min(strip, halfTall - y));
        }
    }
    if (!strips.empty())
        s.bars(strips.data(), strips.size());

    for (const SymbolCircle& c : symbol.circles) {
        const QPointF centre = c.centre * scale;
        const double outer = (c.diameter + c.ringWidth) * scale / 2;
        s.fillColor = c.background ? core::kWhite : colour;
        s.circle(centre.x(), centre.y(), outer, s.fillColor, 1);
        if (c.ringWidth > 0) {
            s.fillColor = core::kWhite;
            s.circle(centre.x(), centre.y(), (c.diameter - c.ringWidth) * scale / 2, s.fillColor, 1);
        }
    }

    s.drawStyle = 0;
    s.fillStyle = 1;
    s.fillColor = core::kBlack;
    if (!symbol.texts.empty()) {
        const core::Colour before = s.foreColor;
        s.foreColor = colour;
        for (const SymbolText& t : symbol.texts) {
            s.setFont(QStringLiteral("Arial"), t.emTwips * scale / core::kTwipsPerPoint, false, false, false);
            const double w = s.textWidth(t.text);
            const double x = t.anchor.x() * scale;
            s.currentX = t.align == 1 ? x : t.align == 2 ? x - w : x - w / 2;
            s.currentY = t.anchor.y() * scale - s.ascent();
            s.print(t.text, false, false);
        }
        s.foreColor = before;
    }
    s.currentX = 0;
    s.currentY = 0;
}

} // namespace print
