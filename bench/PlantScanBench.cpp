// Plant-scale scan (run it inside scripts/netlab with one card namespace on each segment, card
// K on segment K): a simulator on every segment answers as CARDS cards in one burst; then for
// each SEGMENTS count, RUNS times, `norvane-cli scan --json` runs from the pc addresses of
// segments 1..SEGMENTS (all of the pc's addresses when that is every segment). One line per
// scan: cards expected and listed, wall time, the arrival of the last reply (both from the
// program's start), wall / (1000 ms + last reply), resident memory and CPU time of the program.
// --cli measures another build of the program (an earlier one, say) in the same lab.
// Usage: plant_scan_bench [--cli PROGRAM] RUNS CARDS SEGMENTS...

#include "LabProcess.h"
#include "NetworkNamespace.h"
#include "ReplyCapture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

using namespace norvane::bench;
using namespace norvane::lab;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Scan {
    std::size_t listed = 0; // distinct MACs in the JSON
    std::size_t macs = 0;   // every "mac" in the JSON
    Milliseconds wall{};
    Milliseconds last_reply{};
    long rss_kb = 0;
    Milliseconds user{};
    Milliseconds system{};
    int status = 0;
    std::size_t captured = 0;
    std::size_t capture_dropped = 0;
};

Milliseconds ToMilliseconds(const timeval& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
}

// The pc's address on segment k.
std::string Segment(int k) {
    return LabVariable(("NETLAB_PC_ADDR" + std::to_string(k)).c_str());
}

// Card K answers as `count` cards with MACs 02-00-00-00-KK-01 onwards and IP addresses in
// segment K's subnet from .1 on.
std::vector<std::unique_ptr<LabProcess>> StartCards(int segments, int count) {
    std::vector<std::unique_ptr<LabProcess>> cards;
    for (int k = 1; k <= segments; ++k) {
        const std::string pc = Segment(k);
        const std::string first_ip = pc.substr(0, pc.rfind('.')) + ".1";
        char mac[32];
        std::snprintf(mac, sizeof mac, "02-00-00-00-%02X-01", k);
        const std::string ready = LabVariable("NETLAB_TMP") + "/plant" + std::to_string(k);
        cards.push_back(std::make_unique<LabProcess>(
            LabVariable(("NETLAB_CARD" + std::to_string(k)).c_str()), NORVANE_CARDSIM,
            std::vector<std::string>{"--mac", mac, "--ip", first_ip, "--count",
                                     std::to_string(count), "--lifetime-ms", "3600000", "--log",
                                     "/dev/null", "--ready-file", ready + ".ready"},
            ready + ".ready", std::chrono::seconds(60)));
    }
    return cards;
}

void CountMacs(const std::string& json_file, Scan& scan) {
    std::ifstream in(json_file);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"mac\": \"";
    std::unordered_set<std::string> distinct;
    for (auto at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        const auto start = at + key.size();
        distinct.insert(json.substr(start, json.find('"', start) - start));
        ++scan.macs;
    }
    scan.listed = distinct.size();
}

Scan RunScan(const std::string& cli, int segments, int all_segments) {
    std::vector<std::string> words = {"scan", "--json"};
    if (segments < all_segments)
        for (int k = 1; k <= segments; ++k) {
            words.push_back("--address");
            words.push_back(Segment(k));
        }
    const std::string out = LabVariable("NETLAB_TMP") + "/plant.json";
    const std::string err = LabVariable("NETLAB_TMP") + "/plant.err";

    Scan scan;
    ReplyCapture capture;
    const auto start_system = std::chrono::system_clock::now();
    const FinishedRun run = RunToEnd(cli, words, out, err);
    scan.wall = run.wall;
    capture.Stop();

    scan.status = run.status;
    scan.last_reply =
        capture.replies() ? Milliseconds(capture.last_arrival() - start_system) : Milliseconds(0);
    scan.captured = capture.replies();
    scan.capture_dropped = capture.dropped();
    scan.rss_kb = run.usage.ru_maxrss;
    scan.user = ToMilliseconds(run.usage.ru_utime);
    scan.system = ToMilliseconds(run.usage.ru_stime);
    CountMacs(out, scan);
    return scan;
}

} // namespace

int main(int argc, char** argv) {
    std::string cli = NORVANE_CLI;
    if (argc > 2 && std::string(argv[1]) == "--cli") {
        cli = argv[2];
        argv += 2;
        argc -= 2;
    }
    const int all_segments = std::atoi(LabVariable("NETLAB_SEGMENTS").c_str());
    if (argc < 4 || LabVariable("NETLAB_PC").empty() ||
        std::atoi(LabVariable("NETLAB_CARDS").c_str()) < all_segments) {
        std::fprintf(stderr, "usage (inside scripts/netlab, card K on segment K): "
                             "plant_scan_bench [--cli PROGRAM] RUNS CARDS SEGMENTS...\n");
        return 2;
    }
    if (!InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n", OutsideLabRefusal("plant_scan_bench").c_str());
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    try {
        const auto cards = StartCards(all_segments, count);
        std::printf("%8s %6s %7s %7s %9s %9s %7s %8s %8s %8s %6s %9s\n", "segments", "scan",
                    "cards", "listed", "wall_ms", "last_ms", "ratio", "rss_kB", "user_ms", "sys_ms",
                    "status", "captured");
        for (int i = 3; i < argc; ++i) {
            const int segments = std::atoi(argv[i]);
            for (int run = 1; run <= runs; ++run) {
                const Scan s = RunScan(cli, segments, all_segments);
                const double ratio = s.wall / (Milliseconds(1000) + s.last_reply);
                std::printf("%8d %6d %7d %7zu %9.1f %9.1f %7.3f %8ld %8.1f %8.1f %6d %9zu%s\n",
                            segments, run, segments * count, s.listed, s.wall.count(),
                            s.last_reply.count(), ratio, s.rss_kb, s.user.count(), s.system.count(),
                            s.status, s.captured,
                            s.macs != s.listed  ? " (a MAC listed twice)"
                            : s.capture_dropped ? " (capture dropped some)"
                                                : "");
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plant_scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
