// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/QrMask.h"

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

// For each module of a version's symbol, bit m set when mask m inverts it: the data and error
// correction modules only, never a function pattern (finders with their separators, timing,
// alignment patterns, format and version information, the dark module).
std::vector<std::uint8_t> buildFlips(int version) {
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
    std::vector<std::uint8_t> flips(std::size_t(n * n), 0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (function[std::size_t(r * n + c)])
                continue;
            std::uint8_t bits = 0;
            for (int m = 0; m < 8; ++m)
                if (maskFlips(m, r, c))
                    bits |= std::uint8_t(1 << m);
            flips[std::size_t(r * n + c)] = bits;
        }
    return flips;
}

const std::vector<std::uint8_t>& flipsOf(int version) {
    static std::once_flag once[kMaxVersion + 1];
    static std::vector<std::uint8_t> flips[kMaxVersion + 1];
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

// Scores one row or column for N1 and N3.
int lineScore(const std::uint8_t* l, int n) {
    int score = 0;
    int run = 1;
    for (int i = 1; i < n; ++i) {
        if (l[i] == l[i - 1]) {
            ++run;
        } else {
            if (run >= 5)
                score += run - 2;
            run = 1;
        }
    }
    if (run >= 5)
        score += run - 2;
    for (int i = 0; i + 7 <= n; ++i) {
        if (!l[i] || l[i + 1] || !l[i + 2] || !l[i + 3] || !l[i + 4] || l[i + 5] || !l[i + 6])
            continue;
        bool before = true;
        for (int b = i - 1; b >= i - 4 && b >= 0; --b)
            before = before && !l[b];
        bool after = true;
        for (int a = i + 7; a <= i + 10 && a < n; ++a)
            after = after && !l[a];
        if (before || after)
            score += 40;
    }
    return score;
}

int penalty(const std::uint8_t* g, int n, std::uint8_t* transposed) {
    int score = 0;
    int dark = 0;
    for (int r = 0; r < n; ++r) {
        const std::uint8_t* row = g + r * n;
        score += lineScore(row, n);
        for (int c = 0; c < n; ++c) {
            dark += row[c];
            transposed[c * n + r] = row[c];
        }
        if (r + 1 < n) {
            const std::uint8_t* next = row + n;
            for (int c = 0; c + 1 < n; ++c)
                if (row[c] == row[c + 1] && row[c] == next[c] && row[c] == next[c + 1])
                    score += 3;
        }
    }
    for (int c = 0; c < n; ++c)
        score += lineScore(transposed + c * n, n);
    const int total = n * n;
    const int away = 20 * dark - 10 * total; // (dark share - 50 %) / 5 %, times total
    score += 10 * ((away < 0 ? -away : away) / total);
    return score;
}

} // namespace

int qrPenalty(const std::uint8_t* modules, int size) {
    if (!modules || size < 1)
        return 0;
    std::vector<std::uint8_t> transposed(std::size_t(size * size));
    return penalty(modules, size, transposed.data());
}

std::uint16_t qrFormatBits(int levelIndicator, int mask) {
    const unsigned data = unsigned((levelIndicator & 3) << 3 | (mask & 7));
    unsigned rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537u);
    return std::uint16_t(((data << 10) | (rem & 0x3ff)) ^ 0x5412u);
}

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
    const std::vector<std::uint8_t>& flips = flipsOf((n - 17) / 4);
    const std::size_t total = std::size_t(n * n);
    std::vector<std::uint8_t> plane(total), transposed(total);
    std::array<int, 8> scores{};
    for (int m = 0; m < 8; ++m) {
        for (std::size_t k = 0; k < total; ++k)
            plane[k] = modules[k] ^ (((flips[k] >> drawn) ^ (flips[k] >> m)) & 1);
        const unsigned format = qrFormatBits(level, m);
        for (int i = 0; i < 15; ++i) {
            const std::uint8_t bit = (format >> i) & 1;
            plane[std::size_t(first[i].r * n + first[i].c)] = bit;
            plane[std::size_t(second[i].r * n + second[i].c)] = bit;
        }
        scores[std::size_t(m)] = penalty(plane.data(), n, transposed.data());
    }
    return scores;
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
