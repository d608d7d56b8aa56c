// What norvane-cli does with a plant's replies once they are collected, without a network:
// for SEGMENTS × 254 simulated cards (each heard twice, so half the datagrams are duplicates),
// the CPU milliseconds of reading each datagram as a reply (ReadArrival, done while the scan
// waits for silence), of admission (MergeArrivals), of the JSON, CSV and table output and of the
// summary, of checking a plan that gives every card a new host name (CheckPlan, as
// `apply --dry-run` checks it); and, for comparison, the admission the window program keeps
// (AdmitReply comparing each MAC with every card admitted before it) run over the same replies with
// no table limit. Usage: plant_merge_bench [SEGMENTS]...   (default 1 4 16 64)

#include "Admission.h"
#include "Card.h"
#include "CardFormat.h"
#include "ConcurrentScan.h"
#include "ExportPlan.h"
#include "PlanChecks.h"
#include "ScanReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

using namespace norvane;
using namespace norvane::cli;
using namespace norvane::commission;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int CARDS_PER_SEGMENT = 254;

// Segment k's cards answer on address k; every card's reply arrives twice, the second time
// after all the first ones, as when two addresses hear one segment.
Collection PlantArrivals(int segments, std::vector<LocalInterface>& locals) {
    Collection collection;
    auto time = Clock::time_point();
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < segments; ++k)
            for (int i = 1; i <= CARDS_PER_SEGMENT; ++i) {
                cardsim::Card card{u"1",     u"Simulated",     u"1.00",    {},
                                   {},       u"255.255.255.0", u"0.0.0.0", u"OFF",
                                   u"press", u"0.0.0.0",       u"0.0.0.0", {}};
                char mac[32];
                std::snprintf(mac, sizeof mac, "02-00-00-00-%02X-%02X", k + 1, i);
                card.mac = std::u16string(mac, mac + 17);
                const std::string ip = "198.18." + std::to_string(k + 1) + "." + std::to_string(i);
                card.ip = std::u16string(ip.begin(), ip.end());
                time += std::chrono::microseconds(10);
                collection.arrivals.push_back({time, static_cast<std::size_t>(k),
                                               EncodeWire(cardsim::BuildScanReply(card)), false, ip,
                                               3250, std::nullopt});
            }
    for (int k = 0; k < segments; ++k) {
        const std::string address = "198.18." + std::to_string(k + 1) + ".1";
        locals.push_back({"eth" + std::to_string(k + 1), address, "255.255.255.0"});
    }
    return collection;
}

Milliseconds CpuTime() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// CPU time, not wall time: the figures then hold on a machine shared with other work.
template <typename Step> Milliseconds Time(Step step) {
    const Milliseconds start = CpuTime();
    step();
    return CpuTime() - start;
}

// The comparing admission over every datagram, with a table as large as the plant.
std::size_t AdmitByComparing(const Collection& collection) {
    std::vector<Anybus> table(collection.arrivals.size());
    std::size_t n = 0;
    for (const Arrival& arrival : collection.arrivals)
        if (AdmitReply(table, n, DecodeWire(arrival.bytes), {}) == Admission::New)
            ++n;
    return n;
}

// Every card's row as export writes it, with a host name of its own.
std::vector<PlanRow> RenamingPlan(const ScanResult& result) {
    std::vector<PlanRow> rows = ExportPlan(result).rows;
    for (std::size_t n = 0; n < rows.size(); ++n)
        for (PlanCell& cell : rows[n].settings)
            if (cell.field->member == &Anybus::hn) {
                const std::string name = "plant-" + std::to_string(n);
                cell.value = std::u16string(name.begin(), name.end());
            }
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1, 4, 16, 64};
    std::printf("%8s %7s %9s %9s %9s %9s %9s %9s %9s %9s %13s\n", "segments", "cards", "datagrams",
                "read_ms", "merge_ms", "json_ms", "csv_ms", "table_ms", "report_ms", "check_ms",
                "comparing_ms");
    for (const int segments : sizes) {
        std::vector<LocalInterface> locals;
        const Collection collection = PlantArrivals(segments, locals);
        Collection read;
        const Milliseconds reading = Time([&] {
            for (const Arrival& a : collection.arrivals)
                read.arrivals.push_back(ReadArrival(a.time, a.local_index, a.bytes, a.oversized,
                                                    a.peer_address, a.peer_port));
        });
        ScanResult result;
        const Milliseconds merge = Time([&] { result = MergeArrivals(locals, std::move(read)); });
        // Formatting alone: a sink that keeps nothing.
        std::ofstream out("/dev/null");
        const Milliseconds json = Time([&] { WriteCards(out, result, OutputFormat::Json); });
        const Milliseconds csv = Time([&] { WriteCards(out, result, OutputFormat::Csv); });
        const Milliseconds table = Time([&] { WriteCards(out, result, OutputFormat::Table); });
        const Milliseconds report =
            Time([&] { ReportScan(out, result, std::chrono::milliseconds(0), 1000, false); });
        const std::vector<PlanRow> plan = RenamingPlan(result);
        std::size_t checked = 0;
        const Milliseconds check = Time([&] { checked = CheckPlan(plan, result).cards.size(); });
        std::size_t compared = 0;
        const Milliseconds comparing = Time([&] { compared = AdmitByComparing(collection); });
        std::printf("%8d %7zu %9zu %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %13.1f%s%s\n",
                    segments, result.cards.size(), collection.arrivals.size(), reading.count(),
                    merge.count(), json.count(), csv.count(), table.count(), report.count(),
                    check.count(), comparing.count(),
                    compared == result.cards.size() ? "" : " (the two admissions differ)",
                    checked == result.cards.size() ? "" : " (the plan's check lost cards)");
    }
    return 0;
}
