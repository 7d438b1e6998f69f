// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's peak resident memory so far, in kilobytes, for the benchmarks' figures.

#include <sys/resource.h>

namespace bench {

inline long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace bench
