// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's peak resident memory so far, in kilobytes, for the benchmarks' figures: VmHWM of
// /proc/self/status, which starts afresh with each program (getrusage's ru_maxrss is kept across
// execve, so a benchmark run in a child process would report its parent's peak when that was
// higher); getrusage where /proc is not there.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace bench {

inline long peakKilobytes() {
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                kb = std::atol(line + 6);
                break;
            }
        std::fclose(f);
        if (kb >= 0)
            return kb;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace bench
