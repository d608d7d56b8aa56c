// Scan timing in the lab (run it inside scripts/netlab): starts CARDS simulated cards in each of
// the lab's card namespaces, runs RUNS scans over the system's network and prints one line per
// scan: the local addresses served, the wall time, the ideal time (for each address 1000 ms of
// silence after its last reply, counted from its request) and the cards listed. STALL_MS makes
// the first event point of each scan block, as a window's first repaint may.
// Usage: scan_bench RUNS CARDS STALL_MS

#include "Constants.h"
#include "LabProcess.h"
#include "LabWindow.h"
#include "NetworkNamespace.h"
#include "ObservedNetwork.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace norvane;
using namespace norvane::lab;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

std::vector<std::unique_ptr<LabProcess>> StartCards(int count) {
    std::vector<std::unique_ptr<LabProcess>> cards;
    const int namespaces = std::atoi(LabVariable("NETLAB_CARDS").c_str());
    for (int i = 1; count > 0 && i <= namespaces; ++i) {
        const std::string name = "NETLAB_CARD" + std::to_string(i);
        const std::string ready = LabVariable("NETLAB_TMP") + "/cards" + std::to_string(i);
        // Distinct MACs per namespace: 02-00-00-00-0I-00 onwards.
        const std::string mac = "02-00-00-00-0" + std::to_string(i) + "-00";
        cards.push_back(std::make_unique<LabProcess>(
            LabVariable(name.c_str()), NORVANE_CARDSIM,
            std::vector<std::string>{"--mac", mac, "--count", std::to_string(count),
                                     "--lifetime-ms", "600000", "--log", ready + ".log",
                                     "--ready-file", ready + ".ready"},
            ready + ".ready"));
    }
    return cards;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || LabVariable("NETLAB_PC").empty()) {
        std::fprintf(stderr, "usage (inside scripts/netlab): scan_bench RUNS CARDS STALL_MS\n");
        return 2;
    }
    if (!InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n", OutsideLabRefusal("scan_bench").c_str());
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    const auto cards = StartCards(std::atoi(argv[2]));

    DeviceTable devices;
    ObservedNetwork observed;
    LabWindow window(devices, observed.network());
    window.first_events_stall = std::chrono::milliseconds(std::atoi(argv[3]));
    std::printf("%-5s %9s %9s %9s %7s %7s\n", "scan", "addresses", "wall_ms", "ideal_ms", "ratio",
                "listed");
    for (int run = 1; run <= runs; ++run) {
        observed.Clear();
        const auto start = std::chrono::steady_clock::now();
        const std::size_t listed = window.RunOneScan();
        const Milliseconds wall = std::chrono::steady_clock::now() - start;
        Milliseconds ideal{0};
        for (const Collection& c : observed.collections())
            ideal += c.last_datagram - c.broadcast + std::chrono::milliseconds(REPLY_TIMEOUT_MS);
        std::printf("%-5d %9zu %9.1f %9.1f %7.3f %7zu\n", run, observed.collections().size(),
                    wall.count(), ideal.count(), wall / ideal, listed);
    }
    return 0;
}
