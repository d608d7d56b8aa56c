// CPU time that the configure cycle's settle pause costs: wall, user and system milliseconds
// of Pause(SETTLE_PAUSE_MS), one line per run; then the wall time of a pause of no time and of
// a negative time, which return at once.
// Usage: pause_cpu [RUNS]

#include "ConfigureCycle.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

// Mean wall time of Pause(ms) over many calls, in microseconds.
double MeanMicroseconds(int ms) {
    constexpr int CALLS = 100000;
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < CALLS; ++call)
        norvane::Pause(ms);
    const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - start;
    return wall.count() / CALLS;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::printf("%-6s %10s %10s %10s\n", "run", "wall_ms", "user_ms", "sys_ms");
    for (int run = 1; run <= runs; ++run) {
        rusage before{};
        rusage after{};
        const auto start = std::chrono::steady_clock::now();
        getrusage(RUSAGE_SELF, &before);
        norvane::Pause(norvane::SETTLE_PAUSE_MS);
        getrusage(RUSAGE_SELF, &after);
        const std::chrono::duration<double, std::milli> wall =
            std::chrono::steady_clock::now() - start;
        std::printf("%-6d %10.1f %10.3f %10.3f\n", run, wall.count(),
                    Milliseconds(after.ru_utime) - Milliseconds(before.ru_utime),
                    Milliseconds(after.ru_stime) - Milliseconds(before.ru_stime));
    }
    std::printf("\n%-10s %14s\n", "pause_ms", "wall_us_mean");
    for (const int ms : {0, -5})
        std::printf("%-10d %14.3f\n", ms, MeanMicroseconds(ms));
    return 0;
}
