// How long the window goes without its events during a scan (run it inside scripts/netlab, whose
// pc addresses answer nothing): RUNS scans over the system's network, one line each with the
// local addresses served, the wall time, the runs of the window's events and the longest time
// between two of them, the scan's start and end counted as such runs: while it lasts the window
// neither paints nor answers.
// Usage: event_gap_bench RUNS

#include "LabProcess.h"
#include "LabWindow.h"
#include "NetworkNamespace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace norvane;
using namespace norvane::lab;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A window that notes when its events run.
class EventClockWindow : public LabWindow {
public:
    using LabWindow::LabWindow;

    void ProcessMessages() override { event_runs.push_back(Clock::now()); }

    std::vector<Clock::time_point> event_runs;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || LabVariable("NETLAB_PC").empty()) {
        std::fprintf(stderr, "usage (inside scripts/netlab): event_gap_bench RUNS\n");
        return 2;
    }
    if (!InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n", OutsideLabRefusal("event_gap_bench").c_str());
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    DeviceTable devices;
    const Network network = SystemNetwork();
    const std::size_t addresses = network.list_local_addresses().size();
    EventClockWindow window(devices, network);
    std::printf("%-5s %9s %9s %11s %14s\n", "scan", "addresses", "wall_ms", "event_runs",
                "longest_gap_ms");
    for (int run = 1; run <= runs; ++run) {
        window.event_runs.clear();
        const Clock::time_point start = Clock::now();
        window.RunOneScan();
        const Clock::time_point end = Clock::now();
        std::vector<Clock::time_point> moments = {start};
        moments.insert(moments.end(), window.event_runs.begin(), window.event_runs.end());
        moments.push_back(end);
        Milliseconds longest{0};
        for (std::size_t i = 1; i < moments.size(); ++i)
            longest = std::max<Milliseconds>(longest, moments[i] - moments[i - 1]);
        std::printf("%-5d %9zu %9.1f %11zu %14.1f\n", run, addresses,
                    Milliseconds(end - start).count(), window.event_runs.size(), longest.count());
    }
    return 0;
}
