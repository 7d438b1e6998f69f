// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Symbol.h"

#include "core/Units.h"
#include "print/PrintSurface.h"
#include "print/QrMask.h"

#include <QCoreApplication>
#include <zint.h>

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

namespace print {

namespace {

// libzint's vector output measures two units per module (X-dimension) at scale 1.
constexpr double kUnitsPerModule = 2.0;

// Owns the library's symbol and frees it on every return path. Copying is barred because two
// owners would free it twice. Creation can fail, so s must be checked before use.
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

// Sets up the symbol for our options (before each encoding: libzint may write back what it chose).
void setUp(zint_symbol* s, int zint, const core::SymbolOptions& options, const QByteArray& utf8,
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
}

// libzint's option_3 for QR Code with the mask forced.
int forcedMask(int mask) {
    return (mask + 1) << 8;
}

// Sets up the symbol for our options and encodes; 0..4 is success (4 and below are warnings).
// vector: with quiet zones, for the vector output (ZBarcode_Buffer_Vector lays it out after).
//
// A QR Code is encoded with mask 0 and its penalties for all eight masks scored from those modules
// (qrBestMask); a symbol whose best mask is another is encoded again with that one. libzint would
// choose the same mask, but lays out and scores the symbol eight times to do so, which is most of
// the cost of a QR Code; libzint still builds every symbol, we only tell it the mask.
int encodeInto(zint_symbol* s, int zint, const core::SymbolOptions& options, const QByteArray& utf8,
               bool vector) {
    setUp(s, zint, options, utf8, vector);
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.constData());
    if (zint != BARCODE_QRCODE)
        return ZBarcode_Encode(s, data, int(utf8.size()));
    const int option2 = s->option_2;
    s->option_3 = forcedMask(0);
    const int result = ZBarcode_Encode(s, data, int(utf8.size()));
    if (result >= ZINT_ERROR || s->rows != s->width || s->rows < 21)
        return result;
    const int n = s->rows;
    std::vector<std::uint8_t> modules(std::size_t(n) * std::size_t(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            modules[std::size_t(r * n + c)] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    const int best = qrBestMask(modules.data(), n);
    if (best <= 0)
        return result;
    ZBarcode_Clear(s);
    setUp(s, zint, options, utf8, vector);
    s->option_2 = option2;
    s->option_3 = forcedMask(best);
    return ZBarcode_Encode(s, data, int(utf8.size()));
}

// The grid of a 2-D symbol's modules from its vector rectangles, in libzint's units: columns two
// units wide, rows as high as the lowest rectangle (libzint joins the runs of neighbouring rows
// into taller ones), quiet zones alike on opposite sides. Every rectangle must cover whole cells
// of that grid, else there is no grid (null): the grid covers exactly what the rectangles cover.
QImage moduleGrid(const zint_symbol* s, QRectF* area) {
    const zint_vector* v = s->vector;
    if (s->rows < 2 || s->width < 2 || !v->rectangles || v->hexagons || v->circles || v->strings)
        return QImage();
    double rowHeight = v->rectangles->height;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        rowHeight = std::min<double>(rowHeight, r->height);
    const double left = (v->width - s->width * kUnitsPerModule) / 2;
    const double top = (v->height - s->rows * rowHeight) / 2;
    if (!(rowHeight > 0) || left < -1e-3 || top < -1e-3)
        return QImage();
    // n when v lies within a thousandth of a unit of a whole n, else -1.
    const auto whole = [](double v) {
        const double n = std::round(v);
        return std::abs(v - n) < 1e-3 && n >= 0 && n < 1e6 ? int(n) : -1;
    };
    QImage grid(s->width, s->rows, QImage::Format_Mono);
    if (grid.isNull())
        return QImage();
    grid.setColorTable({qRgba(255, 255, 255, 0), qRgb(0, 0, 0)});
    grid.fill(0);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next) {
        const int column = whole((r->x - left) / kUnitsPerModule);
        const int columns = whole(r->width / kUnitsPerModule);
        const int row = whole((r->y - top) / rowHeight);
        const int rows = whole(r->height / rowHeight);
        if (column < 0 || columns < 1 || row < 0 || rows < 1 || column + columns > s->width ||
            row + rows > s->rows)
            return QImage();
        for (int y = row; y < row + rows; ++y) {
            uchar* line = grid.scanLine(y);
            for (int x = column; x < column + columns; ++x)
                line[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    *area = QRectF(std::max(0.0, left), std::max(0.0, top), s->width * kUnitsPerModule, s->rows * rowHeight);
    return grid;
}

// Where the module grid of a 2-D symbol lies in libzint's vector output, in its units: the same
// for every symbol of one symbology, options, rows and columns.
struct GridLayout {
    int zint = 0;
    core::SymbolOptions options;
    int rows = 0, columns = 0;
    double left = 0, top = 0, rowHeight = 0, width = 0, height = 0;
};

// The layouts of the grids seen so far (a job prints few sizes), shared by the encoding threads.
class GridLayouts {
public:
    std::optional<GridLayout> find(int zint, const core::SymbolOptions& o, int rows, int columns) {
        std::lock_guard lock(m_mutex);
        for (const GridLayout& l : m_layouts)
            if (l.zint == zint && l.options == o && l.rows == rows && l.columns == columns)
                return l;
        return std::nullopt;
    }
    void keep(const GridLayout& l) {
        std::lock_guard lock(m_mutex);
        if (m_layouts.size() >= 64)
            m_layouts.erase(m_layouts.begin());
        m_layouts.push_back(l);
    }

private:
    std::mutex m_mutex;
    std::vector<GridLayout> m_layouts;
};

GridLayouts& gridLayouts() {
    static GridLayouts layouts;
    return layouts;
}

// A 2-D symbol of a known layout straight from libzint's modules, as its vector output would have
// it: each row's runs of dark modules as rectangles, a run joined to the same run of the rows
// below (libzint's order: by the row where a rectangle starts, then left to right). Returns false
// (out untouched) when the symbol has no layout yet.
bool fromModules(const zint_symbol* s, int zint, const core::SymbolOptions& options, double k,
                 EncodedSymbol& out) {
    const std::optional<GridLayout> l = gridLayouts().find(zint, options, s->rows, s->width);
    if (!l)
        return false;
    QImage grid(s->width, s->rows, QImage::Format_Mono);
    if (grid.isNull())
        return false;
    grid.setColorTable({qRgba(255, 255, 255, 0), qRgb(0, 0, 0)});
    grid.fill(0);
    // The rectangle (index into out.rects) that ends in the row above at each column where a run
    // starts there, with that run's length; -1 where none.
    std::vector<int> above(s->width, -1), aboveLength(s->width, 0), here(s->width, -1),
        hereLength(s->width, 0);
    out.rects.clear();
    for (int r = 0; r < s->rows; ++r) {
        std::fill(here.begin(), here.end(), -1);
        uchar* line = grid.scanLine(r);
        const unsigned char* data = s->encoded_data[r];
        const auto dark = [data](int c) { return (data[c >> 3] >> (c & 7)) & 1; };
        for (int c = 0; c < s->width;) {
            if (!dark(c)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < s->width && dark(end))
                ++end;
            const int length = end - c;
            for (int x = c; x < end; ++x)
                line[x >> 3] |= uchar(0x80 >> (x & 7));
            int rect = above[c];
            if (rect >= 0 && aboveLength[c] == length) {
                out.rects[std::size_t(rect)].setHeight(out.rects[std::size_t(rect)].height() +
                                                       l->rowHeight * k);
            } else {
                rect = int(out.rects.size());
                out.rects.emplace_back((l->left + c * kUnitsPerModule) * k, (l->top + r * l->rowHeight) * k,
                                       length * kUnitsPerModule * k, l->rowHeight * k);
            }
            here[c] = rect;
            hereLength[c] = length;
            c = end;
        }
        above.swap(here);
        aboveLength.swap(hereLength);
    }
    out.size = QSizeF(l->width * k, l->height * k);
    out.modules = std::move(grid);
    out.moduleArea =
        QRectF(l->left * k, l->top * k, s->width * kUnitsPerModule * k, s->rows * l->rowHeight * k);
    return true;
}

QString unknownSymbology() {
    return QCoreApplication::translate("Print", "Unknown bar code symbology");
}

} // namespace

double moduleTwips(float moduleMm) {
    // NaN and infinity would pass through or distort the clamp, so they become 0.5 mm first.
    const float mm =
        std::isfinite(moduleMm) ? std::clamp(moduleMm, core::kMinModuleMm, core::kMaxModuleMm) : 0.5f;
    return mm * core::kTwipsPerExactMillimetre;
}

namespace {

EncodedSymbol encode(int zint, const core::SymbolOptions& options, const QString& data, bool quick) {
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
    // The modules first; the vector output (the slower half of the work) only for a symbol whose
    // grid layout is not known yet.
    int result = encodeInto(z.s, zint, options, utf8, true);
    const double k = moduleTwips(options.moduleMm) / kUnitsPerModule;
    if (result < ZINT_ERROR && quick && z.s->rows >= 2 && fromModules(z.s, zint, options, k, out)) {
        out.ok = true;
        return out;
    }
    if (result < ZINT_ERROR)
        result = ZBarcode_Buffer_Vector(z.s, 0);
    if (result >= ZINT_ERROR || !z.s->vector) {
        out.error = QString::fromUtf8(z.s->errtxt);
        // libzint numbers its messages ("Error 284: "): the number tells a user nothing.
        static const QRegularExpression number(QStringLiteral("^(?:Error|Warning) \\d+: *"));
        out.error.remove(number);
        if (out.error.isEmpty())
            out.error = QCoreApplication::translate("Print", "The data cannot be encoded");
        return out;
    }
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
    QRectF area;
    out.modules = moduleGrid(z.s, &area);
    if (!out.modules.isNull()) {
        out.moduleArea = QRectF(area.x() * k, area.y() * k, area.width() * k, area.height() * k);
        GridLayout l;
        l.zint = zint;
        l.options = options;
        l.rows = z.s->rows;
        l.columns = z.s->width;
        l.left = area.x();
        l.top = area.y();
        l.rowHeight = area.height() / z.s->rows;
        l.width = v->width;
        l.height = v->height;
        gridLayouts().keep(l);
    }
    out.ok = true;
    return out;
}

} // namespace

EncodedSymbol encodeSymbol(int zint, const core::SymbolOptions& options, const QString& data) {
    return encode(zint, options, data, true);
}

EncodedSymbol encodeSymbolFromVectors(int zint, const core::SymbolOptions& options, const QString& data) {
    return encode(zint, options, data, false);
}

std::shared_ptr<const EncodedSymbol> encodeSymbolShared(int zint, const core::SymbolOptions& options,
                                                        const QString& data) {
    return std::make_shared<const EncodedSymbol>(encodeSymbol(zint, options, data));
}

// An unknown symbology or a failed encoding gives an empty list, without a reason.
QStringList symbolModules(int zint, const core::SymbolOptions& options, const QString& data) {
    QStringList rows;
    if (!knownSymbology(zint))
        return rows;
    ZintSymbol z;
    if (!z.s || encodeInto(z.s, zint, options, data.toUtf8(), false) >= ZINT_ERROR)
        return rows;
    for (int r = 0; r < z.s->rows; ++r) {
        QString row(z.s->width, u'0');
        // Eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
        for (int c = 0; c < z.s->width; ++c)
            if (z.s->encoded_data[r][c / 8] & (1 << (c % 8)))
                row[c] = u'1';
        rows << row;
    }
    return rows;
}

double symbolFitScale(const QSizeF& size, double width, double height) {
    // Written as negated comparisons so that NaN is caught along with zero and negative sizes.
    if (!(size.width() > 0) || !(size.height() > 0) || !(width > 0) || !(height > 0))
        return 1;
    // The tighter direction decides: a symbol of 2000 by 1000 in a box of 1000 by 800 gets 0.5,
    // not 0.8.
    return std::min(width / size.width(), height / size.height());
}

void drawSymbol(PrintSurface& s, const EncodedSymbol& symbol, double scale, core::Colour colour) {
    if (!symbol.ok || !(scale > 0) || !std::isfinite(scale))
        return;
    s.drawStyle = 5; // no outline: the fills alone
    s.fillStyle = 0;
    s.fillColor = colour;
    const auto scaledRect = [scale](const QRectF& r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    };
    if (scale == 1) {
        s.modules(symbol.modules, symbol.moduleArea, symbol.rects.data(), symbol.rects.size());
    } else {
        std::vector<QRectF> scaled;
        scaled.reserve(symbol.rects.size());
        for (const QRectF& r : symbol.rects)
            scaled.push_back(scaledRect(r));
        s.modules(symbol.modules, scaledRect(symbol.moduleArea), scaled.data(), scaled.size());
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
