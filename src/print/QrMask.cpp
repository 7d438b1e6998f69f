// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/QrMask.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace print {

namespace {

constexpr int kMaxVersion = 40;

int sizeOf(int version) {
    return 17 + 4 * version;
}

// The centres of the alignment patterns along one axis (the same rows and columns): none for
// version 1, else 6, the last at size - 7, and evenly spaced between (an even step, rounded up,
// with version 32's step of 26 the one exception).
std::vector<int> alignmentCentres(int version) {
    if (version < 2)
        return {};
    const int count = version / 7 + 2;
    const int size = sizeOf(version);
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    std::vector<int> centres(static_cast<std::size_t>(count));
    centres[0] = 6;
    for (int i = count - 1, at = size - 7; i >= 1; --i, at -= step)
        centres[std::size_t(i)] = at;
    return centres;
}

// The 15 format information bits (BCH code, mask 0x5412) of an error correction level indicator
// (the symbol's two bits: 1 L, 0 M, 3 Q, 2 H) and a mask 0..7.
std::uint16_t qrFormatBits(int levelIndicator, int mask) {
    const unsigned data = unsigned((levelIndicator & 3) << 3 | (mask & 7));
    unsigned rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537u);
    return std::uint16_t(((data << 10) | (rem & 0x3ff)) ^ 0x5412u);
}

bool maskFlips(int mask, int r, int c) {
    switch (mask) {
    case 0:
        return (r + c) % 2 == 0;
    case 1:
        return r % 2 == 0;
    case 2:
        return c % 3 == 0;
    case 3:
        return (r + c) % 3 == 0;
    case 4:
        return (r / 2 + c / 3) % 2 == 0;
    case 5:
        return (r * c) % 2 + (r * c) % 3 == 0;
    case 6:
        return ((r * c) % 2 + (r * c) % 3) % 2 == 0;
    default:
        return ((r + c) % 2 + (r * c) % 3) % 2 == 0;
    }
}

// The words of one row or column of modules as bits (bit c of word c / 64 for module c).
constexpr int kMaxWords = 3;

// For one version, bit c of row r (and bit r of column c) set when mask m inverts that module: the
// data and error correction modules only, never a function pattern (finders with their separators,
// timing, alignment patterns, format and version information, the dark module).
struct Flips {
    int words = 1;
    std::vector<std::uint64_t> rows[8], columns[8]; // n lines of `words` words each
};

Flips buildFlips(int version) {
    const int n = sizeOf(version);
    std::vector<std::uint8_t> function(std::size_t(n * n), 0);
    const auto mark = [&](int r0, int c0, int rows, int columns) {
        for (int r = r0; r < r0 + rows; ++r)
            for (int c = c0; c < c0 + columns; ++c)
                if (r >= 0 && r < n && c >= 0 && c < n)
                    function[std::size_t(r * n + c)] = 1;
    };
    // Finder patterns with separators, and the format information beside them (the dark module
    // at row n - 8 of column 8 included).
    mark(0, 0, 9, 9);
    mark(0, n - 8, 9, 8);
    mark(n - 8, 0, 8, 9);
    // Timing patterns.
    mark(6, 0, 1, n);
    mark(0, 6, n, 1);
    const std::vector<int> centres = alignmentCentres(version);
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = 0; j < centres.size(); ++j) {
            const bool finder = (i == 0 && j == 0) || (i == 0 && j + 1 == centres.size()) ||
                                (i + 1 == centres.size() && j == 0);
            if (!finder)
                mark(centres[i] - 2, centres[j] - 2, 5, 5);
        }
    if (version >= 7) {
        mark(0, n - 11, 6, 3);
        mark(n - 11, 0, 3, 6);
    }
    Flips f;
    f.words = (n + 63) / 64;
    for (int m = 0; m < 8; ++m) {
        f.rows[m].assign(std::size_t(n * f.words), 0);
        f.columns[m].assign(std::size_t(n * f.words), 0);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (!function[std::size_t(r * n + c)] && maskFlips(m, r, c)) {
                    f.rows[m][std::size_t(r * f.words + c / 64)] |= std::uint64_t(1) << (c % 64);
                    f.columns[m][std::size_t(c * f.words + r / 64)] |= std::uint64_t(1) << (r % 64);
                }
    }
    return f;
}

const Flips& flipsOf(int version) {
    static std::once_flag once[kMaxVersion + 1];
    static Flips flips[kMaxVersion + 1];
    std::call_once(once[version], [version] { flips[version] = buildFlips(version); });
    return flips[version];
}

// Where bit i (0 the lowest) of the format information lies: the copy beside the top-left finder
// and the copy split between the other two.
struct Place {
    int r, c;
};
void formatPlaces(int n, Place first[15], Place second[15]) {
    for (int i = 0; i < 15; ++i) {
        first[i] = i < 6    ? Place{i, 8}
                   : i == 6 ? Place{7, 8}
                   : i == 7 ? Place{8, 8}
                   : i == 8 ? Place{8, 7}
                            : Place{8, 14 - i};
        second[i] = i < 8 ? Place{8, n - 1 - i} : Place{n - 15 + i, 8};
    }
}

// Lines of W words: bit i of the result is bit i + k (right) or i - k (left) of the line, zero past
// either end, k 1..63.
template <int W> struct Line {
    std::uint64_t w[W];
    Line right(int k) const {
        Line out;
        for (int i = 0; i < W; ++i)
            out.w[i] = (w[i] >> k) | (i + 1 < W ? w[i + 1] << (64 - k) : 0);
        return out;
    }
    Line left(int k) const {
        Line out;
        for (int i = 0; i < W; ++i)
            out.w[i] = (w[i] << k) | (i > 0 ? w[i - 1] >> (64 - k) : 0);
        return out;
    }
};
#define LINE_OP(op)                                                                                          \
    template <int W> Line<W> operator op(const Line<W>& a, const Line<W>& b) {                               \
        Line<W> out;                                                                                         \
        for (int i = 0; i < W; ++i)                                                                          \
            out.w[i] = a.w[i] op b.w[i];                                                                     \
        return out;                                                                                          \
    }
LINE_OP(&)
LINE_OP(|)
LINE_OP(^)
#undef LINE_OP
template <int W> Line<W> operator~(const Line<W>& a) {
    Line<W> out;
    for (int i = 0; i < W; ++i)
        out.w[i] = ~a.w[i];
    return out;
}
template <int W> int count(const Line<W>& a) {
    int n = 0;
    for (int i = 0; i < W; ++i)
        n += __builtin_popcountll(a.w[i]);
    return n;
}
// Bits 0 .. count - 1 set.
template <int W> Line<W> firstBits(int count) {
    Line<W> out;
    for (int i = 0; i < W; ++i) {
        const int bits = std::clamp(count - 64 * i, 0, 64);
        out.w[i] = bits == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
    }
    return out;
}

// N1 and N3 of one row or column (modules past its end light). N1: the windows of five alike,
// one for each module of a run past four, and two more for each run (3 + run - 5 in all).
// N3: 1011101 starting at i with modules i - 4 .. i - 1 or i + 7 .. i + 10 light (or past an end).
template <int W> int lineScore(const Line<W>& a, const Line<W>& fives) {
    const Line<W> a1 = a.right(1), a2 = a.right(2), a3 = a.right(3), a4 = a.right(4);
    const Line<W> alike = ~(a ^ a1) & ~(a1 ^ a2) & ~(a2 ^ a3) & ~(a3 ^ a4) & fives;
    const Line<W> starts = alike & ~alike.left(1);
    const Line<W> pattern = a & ~a1 & a2 & a3 & a4 & ~a.right(5) & a.right(6);
    const Line<W> before = ~(a.left(1) | a.left(2) | a.left(3) | a.left(4));
    const Line<W> after = ~(a.right(7) | a.right(8) | a.right(9) | a.right(10));
    return count(alike) + 2 * count(starts) + 40 * count(pattern & (before | after));
}

// The penalty of a symbol given as its rows and its columns (n lines each).
template <int W> int penalty(const Line<W>* rows, const Line<W>* columns, int n) {
    const Line<W> fives = firstBits<W>(n - 4), pairs = firstBits<W>(n - 1);
    int score = 0, dark = 0, blocks = 0;
    for (int i = 0; i < n; ++i) {
        score += lineScore(rows[i], fives) + lineScore(columns[i], fives);
        dark += count(rows[i]);
        if (i + 1 < n) {
            const Line<W>& a = rows[i];
            const Line<W>& b = rows[i + 1];
            blocks += count(~(a ^ b) & ~(a ^ a.right(1)) & ~(b ^ b.right(1)) & pairs);
        }
    }
    const int total = n * n;
    const int away = 20 * dark - 10 * total; // (dark share - 50 %) / 5 %, times total
    return score + 3 * blocks + 10 * ((away < 0 ? -away : away) / total);
}

template <int W>
std::array<int, 8> maskPenalties(const std::uint8_t* modules, int n, const Flips& flips, int level, int drawn,
                                 const Place* first, const Place* second) {
    // The symbol without its mask and format information, as rows and columns.
    Line<W> baseRows[kMaxWords * 64], baseColumns[kMaxWords * 64], rows[kMaxWords * 64],
        columns[kMaxWords * 64];
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < W; ++k) {
            baseRows[i].w[k] = 0;
            baseColumns[i].w[k] = 0;
        }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (modules[r * n + c]) {
                baseRows[r].w[c / 64] |= std::uint64_t(1) << (c % 64);
                baseColumns[c].w[r / 64] |= std::uint64_t(1) << (r % 64);
            }
    const auto flip = [&](Line<W>* lines, const std::vector<std::uint64_t>& by) {
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < W; ++k)
                lines[i].w[k] ^= by[std::size_t(i * W + k)];
    };
    const auto put = [&](Line<W>* rowLines, Line<W>* columnLines, Place p, bool dark) {
        const std::uint64_t column = std::uint64_t(1) << (p.c % 64), row = std::uint64_t(1) << (p.r % 64);
        rowLines[p.r].w[p.c / 64] =
            dark ? rowLines[p.r].w[p.c / 64] | column : rowLines[p.r].w[p.c / 64] & ~column;
        columnLines[p.c].w[p.r / 64] =
            dark ? columnLines[p.c].w[p.r / 64] | row : columnLines[p.c].w[p.r / 64] & ~row;
    };
    flip(baseRows, flips.rows[drawn]);
    flip(baseColumns, flips.columns[drawn]);
    std::array<int, 8> scores{};
    for (int m = 0; m < 8; ++m) {
        std::copy(baseRows, baseRows + n, rows);
        std::copy(baseColumns, baseColumns + n, columns);
        flip(rows, flips.rows[m]);
        flip(columns, flips.columns[m]);
        const unsigned format = qrFormatBits(level, m);
        for (int i = 0; i < 15; ++i) {
            put(rows, columns, first[i], (format >> i) & 1);
            put(rows, columns, second[i], (format >> i) & 1);
        }
        scores[std::size_t(m)] = penalty<W>(rows, columns, n);
    }
    return scores;
}

} // namespace

std::optional<std::array<int, 8>> qrMaskPenalties(const std::uint8_t* modules, int size) {
    if (!modules || size < sizeOf(1) || size > sizeOf(kMaxVersion) || (size - 17) % 4 != 0)
        return std::nullopt;
    const int n = size;
    Place first[15], second[15];
    formatPlaces(n, first, second);
    // The level and mask the symbol is drawn with: either copy of its format information, exactly.
    int level = -1, drawn = -1;
    for (const Place* copy : {first, second}) {
        unsigned bits = 0;
        for (int i = 0; i < 15; ++i)
            if (modules[copy[i].r * n + copy[i].c])
                bits |= 1u << i;
        for (int word = 0; word < 32 && drawn < 0; ++word)
            if (qrFormatBits(word >> 3, word & 7) == bits) {
                level = word >> 3;
                drawn = word & 7;
            }
        if (drawn >= 0)
            break;
    }
    if (drawn < 0)
        return std::nullopt;
    const Flips& flips = flipsOf((n - 17) / 4);
    switch (flips.words) {
    case 1:
        return maskPenalties<1>(modules, n, flips, level, drawn, first, second);
    case 2:
        return maskPenalties<2>(modules, n, flips, level, drawn, first, second);
    default:
        return maskPenalties<3>(modules, n, flips, level, drawn, first, second);
    }
}

int qrBestMask(const std::uint8_t* modules, int size) {
    const std::optional<std::array<int, 8>> scores = qrMaskPenalties(modules, size);
    if (!scores)
        return -1;
    int best = 0;
    for (int m = 1; m < 8; ++m)
        if ((*scores)[std::size_t(m)] < (*scores)[std::size_t(best)])
            best = m;
    return best;
}

} // namespace print
