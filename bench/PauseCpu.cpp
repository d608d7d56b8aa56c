// CPU time that the configure cycle's settle pause costs: wall, user and system milliseconds
// of Pause(SETTLE_PAUSE_MS), one line per run.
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
    return 0;
}
