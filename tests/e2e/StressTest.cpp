// Scans over real sockets against simulated cards and a stray host in the lab. Each test runs
// inside scripts/netlab with the cards it names (see CMakeLists.txt); elsewhere it is skipped.

#include "CollectionDeadline.h"
#include "ConfigureCycle.h"
#include "Constants.h"
#include "LabProcess.h"
#include "LabTest.h"
#include "LabWindow.h"
#include "NetworkNamespace.h"
#include "ObservedNetwork.h"
#include "OpenDescriptors.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace norvane::e2e {
namespace {

using lab::Collection;
using lab::FinishedRun;
using lab::LabProcess;
using lab::LabVariable;
using lab::LabWindow;
using lab::ObservedNetwork;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr std::uint64_t FIRST_MAC = 0x020000001000;

std::u16string Mac(std::size_t card) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    const std::uint64_t value = FIRST_MAC + card;
    std::u16string text;
    for (int shift = 40; shift >= 0; shift -= 8) {
        if (!text.empty())
            text += u'-';
        text += static_cast<char16_t>(HEX[value >> (shift + 4) & 0xF]);
        text += static_cast<char16_t>(HEX[value >> shift & 0xF]);
    }
    return text;
}

std::set<std::u16string> Macs(std::size_t count) {
    std::set<std::u16string> macs;
    for (std::size_t card = 0; card < count; ++card)
        macs.insert(Mac(card));
    return macs;
}

// Datagrams the kernel dropped because a socket's receive buffer was full, in this namespace.
long ReceiveBufferDrops() {
    std::ifstream snmp("/proc/net/snmp");
    std::string names, values;
    while (std::getline(snmp, names) && std::getline(snmp, values)) {
        if (!names.starts_with("Udp:"))
            continue;
        std::istringstream name_words(names), value_words(values);
        std::string name, value;
        while (name_words >> name && value_words >> value)
            if (name == "RcvbufErrors")
                return std::stol(value);
    }
    return -1;
}

// The MACs of Macs(count) that `text` names.
std::size_t MacsNamed(const std::string& text, std::size_t count) {
    std::size_t named = 0;
    for (const std::u16string& mac : Macs(count))
        named += text.find(std::string(mac.begin(), mac.end())) != std::string::npos ? 1 : 0;
    return named;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

class StressTest : public LabTest {
protected:
    StressTest() : LabTest("e2e_stress_tests") {}

    // `count` cards with consecutive MACs from FIRST_MAC in lab card namespace `card`.
    std::unique_ptr<LabProcess> StartCards(int card, int count, milliseconds lifetime,
                                           std::vector<std::string> options = {}) const {
        const std::string name = "cards" + std::to_string(card);
        const std::u16string first_mac = Mac(0);
        options.insert(options.end(),
                       {"--mac", std::string(first_mac.begin(), first_mac.end()), "--count",
                        std::to_string(count), "--lifetime-ms", std::to_string(lifetime.count()),
                        "--log", LabFile(name + ".log"), "--ready-file", LabFile(name + ".ready")});
        return std::make_unique<LabProcess>(
            LabVariable(("NETLAB_CARD" + std::to_string(card)).c_str()), NORVANE_CARDSIM, options,
            LabFile(name + ".ready"));
    }

    // The MACs that entries 0..n-1 hold, checking that the grid lists the same ones.
    std::vector<std::u16string> Listed(const LabWindow& window, std::size_t n) const {
        std::vector<std::u16string> macs;
        for (std::size_t i = 0; i < n; ++i) {
            macs.push_back(devices[i].mac);
            const auto cell = window.cells.find({6, static_cast<int>(i) + 1});
            EXPECT_TRUE(cell != window.cells.end() && cell->second == devices[i].mac)
                << "grid row " << i + 1 << " does not show entry " << i;
        }
        return macs;
    }

    // A stranger in card namespace 2 that answers the next scan request with `count` datagrams
    // of up to `max_length` random bytes: one every `gap_ms`, or in quick batches when 0.
    std::unique_ptr<LabProcess> StartStranger(const std::string& name, int count, int max_length,
                                              int gap_ms) const {
        std::vector<std::string> arguments = {std::to_string(count), std::to_string(max_length),
                                              "20260424", "80000", LabFile(name + ".ready")};
        if (gap_ms > 0)
            arguments.push_back(std::to_string(gap_ms));
        return std::make_unique<LabProcess>(LabVariable("NETLAB_CARD2"), NORVANE_FLOOD_SENDER,
                                            arguments, LabFile(name + ".ready"));
    }

    // norvane-cli scan from the pc's one address, its output in the lab's files NAME.out and
    // NAME.err.
    FinishedRun RunCliScan(const std::string& name) const {
        return lab::RunToEnd(NORVANE_CLI, {"scan"}, LabFile(name + ".out"), LabFile(name + ".err"));
    }

    DeviceTable devices;
    ObservedNetwork observed;
    LabWindow window{devices, observed.network()};
};

// Card namespace 1: ten cards answering between 300 and 750 ms after the request, in the middle
// of the flood. Card namespace 2: the stray host.
TEST_F(StressTest, FloodOfStrayDatagramsAlongsideTenCards) {
    constexpr int FLOOD = 10000;
    const auto cards = StartCards(1, 10, seconds(60), {"--delay-ms", "300", "--interval-ms", "50"});
    LabProcess flood(LabVariable("NETLAB_CARD2"), NORVANE_FLOOD_SENDER,
                     {std::to_string(FLOOD), "9000", "20260101", "60000", LabFile("flood.ready")},
                     LabFile("flood.ready"));
    const long drops_before = ReceiveBufferDrops();

    const std::size_t n = window.RunOneScan();

    EXPECT_EQ(flood.Wait(seconds(30)), 0) << "the stray host did not finish its flood";
    const std::vector<std::u16string> listed = Listed(window, n);
    EXPECT_EQ(std::set<std::u16string>(listed.begin(), listed.end()), Macs(10));
    EXPECT_EQ(n, 10u);
    const long drops = ReceiveBufferDrops() - drops_before;
    std::printf("flood: %zu datagrams read (%zu oversized), %ld dropped by the kernel\n",
                observed.Datagrams(), observed.Oversized(), drops);
    EXPECT_EQ(observed.Datagrams() + static_cast<std::size_t>(drops), FLOOD + 10u);
    EXPECT_GT(observed.Oversized(), 0u) << "the flood held no datagram over 8192 bytes";
}

// Card namespace 1: 254 cards answering in one burst; the window stalls 500 ms at its first
// event point, so the burst waits in the socket's buffer.
TEST_F(StressTest, BurstOfTwoHundredFiftyFourCardsListedInEveryScan) {
    constexpr int SCANS = 20;
    const auto cards = StartCards(1, 254, seconds(180));
    window.first_events_stall = milliseconds(500);
    int complete = 0;
    for (int scan = 1; scan <= SCANS; ++scan) {
        const long drops_before = ReceiveBufferDrops();
        const std::size_t n = window.RunOneScan();
        const std::vector<std::u16string> listed = Listed(window, n);
        const bool all = std::set<std::u16string>(listed.begin(), listed.end()) == Macs(254);
        complete += all && n == 254 ? 1 : 0;
        std::printf("scan %2d: %zu cards listed, %ld datagrams dropped by the kernel\n", scan, n,
                    ReceiveBufferDrops() - drops_before);
    }
    EXPECT_EQ(complete, SCANS);
}

// Card namespace 1: 1000 cards answering in one burst.
TEST_F(StressTest, ThousandCardsFillTheTableAndTheScanEndsOnSilence) {
    const auto cards = StartCards(1, 1000, seconds(60));

    const std::size_t n = window.RunOneScan();

    EXPECT_EQ(n, DEVICE_TABLE_SIZE);
    EXPECT_LE(window.largest_row_count, static_cast<int>(DEVICE_TABLE_SIZE) + 1);
    EXPECT_LE(window.largest_row_written, static_cast<int>(DEVICE_TABLE_SIZE));
    const std::vector<std::u16string> listed = Listed(window, n);
    const std::set<std::u16string> distinct(listed.begin(), listed.end());
    EXPECT_EQ(distinct.size(), n);
    EXPECT_TRUE(
        std::includes(Macs(1000).begin(), Macs(1000).end(), distinct.begin(), distinct.end()));
    std::printf("1000 cards: %zu datagrams read\n", observed.Datagrams());
    EXPECT_GT(observed.Datagrams(), DEVICE_TABLE_SIZE)
        << "replies after the table was full were not read";
    for (const Collection& collection : observed.collections())
        EXPECT_TRUE(collection.ended_on_time_out) << "a collection ended otherwise than on silence";
}

// Card namespace 1: ten cards. Card namespace 2: a stranger that answers each scan request
// every 500 ms for 60 s, which once held the window's scan and norvane-cli for as long. Both
// end at the collection's limit, long before the stranger stops, with the ten cards listed.
TEST_F(StressTest, ASenderThatNeverFallsSilentIsCutAtTheCollectionsLimit) {
    constexpr int GAP_MS = 500;
    constexpr int DATAGRAMS = 60'000 / GAP_MS;
    const milliseconds limit(REPLY_TIMEOUT_MS * COLLECTION_LIMIT_SILENCES);
    const auto cards = StartCards(1, 10, seconds(90));

    {
        const auto stranger = StartStranger("window-stranger", DATAGRAMS, 64, GAP_MS);
        const auto start = std::chrono::steady_clock::now();
        const std::size_t n = window.RunOneScan();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const std::vector<std::u16string> listed = Listed(window, n);
        EXPECT_EQ(std::set<std::u16string>(listed.begin(), listed.end()), Macs(10));
        std::printf(
            "window: %zu cards, %zu datagrams read, %lld ms\n", n, observed.Datagrams(),
            static_cast<long long>(std::chrono::duration_cast<milliseconds>(elapsed).count()));
        EXPECT_GE(elapsed, limit) << "the stranger did not hold the collection";
        EXPECT_LT(elapsed, seconds(60)) << "the collection was not cut at its limit";
        EXPECT_LT(observed.Datagrams(), DATAGRAMS + 10u);
    }

    const auto stranger = StartStranger("cli-stranger", DATAGRAMS, 64, GAP_MS);
    const FinishedRun run = RunCliScan("cli");
    const std::string err = FileText(LabFile("cli.err"));
    std::printf("norvane-cli: status %d, %lld ms, peak resident %ld kB\n%s", run.status,
                static_cast<long long>(std::chrono::duration_cast<milliseconds>(run.wall).count()),
                run.usage.ru_maxrss, err.c_str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MacsNamed(FileText(LabFile("cli.out")), 10), 10u);
    EXPECT_NE(err.find(" still received datagrams 10 s after its request"), std::string::npos);
    EXPECT_GE(run.wall, limit);
    EXPECT_LT(run.wall, seconds(60));
}

// Card namespace 1: ten cards. Card namespace 2: a stranger that floods the scan with 30,000
// datagrams of up to 8192 bytes, 120 MB that norvane-cli once kept whole, then the first 4,096
// of. Of each it now keeps what --verbose would show, so it reads them all and keeps them all.
TEST_F(StressTest, AFloodOfStrayDatagramsIsKeptAsItsReportsNeedAndItsMemoryStaysSmall) {
    constexpr int FLOOD = 30'000;
    // The program itself, and what 30,000 reports of a rejected datagram take, a few hundred bytes
    // each; the datagrams whole would take 120 MB.
    constexpr long RESIDENT_LIMIT_KB = 32 * 1024;
    const auto cards = StartCards(1, 10, seconds(90));
    const auto stranger = StartStranger("flood", FLOOD, 8192, 0);

    const FinishedRun run = RunCliScan("flood");

    const std::string err = FileText(LabFile("flood.err"));
    std::printf("norvane-cli: status %d, %lld ms, peak resident %ld kB\n%s", run.status,
                static_cast<long long>(std::chrono::duration_cast<milliseconds>(run.wall).count()),
                run.usage.ru_maxrss, err.c_str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MacsNamed(FileText(LabFile("flood.out")), 10), 10u);
    EXPECT_EQ(err.find(" not kept"), std::string::npos);
    EXPECT_NE(err.find(" datagrams, 10 cards, 0 duplicates, "), std::string::npos);
    EXPECT_LT(run.usage.ru_maxrss, RESIDENT_LIMIT_KB);
}

// Card namespace 1: ten cards. Scans and configure cycles alternate in this one process.
TEST_F(StressTest, HundredScansAndConfigureCyclesKeepDescriptorsAndMemory) {
    constexpr int ROUNDS = 100;
    constexpr long RSS_SLACK_KB = 1024;
    const auto cards = StartCards(1, 10, seconds(1200));
    // The system's network as it is: a recording one would grow by itself.
    const Network system = SystemNetwork();
    LabWindow plain(devices, system);
    const auto round = [&](int i) {
        const std::size_t n = plain.RunOneScan();
        ASSERT_EQ(n, 10u) << "round " << i;
        Anybus entry = devices[0];
        entry.hn = u"soak-" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
        RunConfigureCycle(plain, entry, plain.heard_on[0], system);
        ASSERT_EQ(plain.row_count, 11)
            << "round " << i << ": the cycle's scan listed other than ten cards";
    };
    round(0); // the first round allocates what every later one reuses
    const std::size_t descriptors = OpenDescriptors();
    const long resident = ResidentKilobytes();
    long largest = resident;
    for (int i = 1; i <= ROUNDS && !HasFatalFailure(); ++i) {
        round(i);
        largest = std::max(largest, ResidentKilobytes());
        EXPECT_EQ(OpenDescriptors(), descriptors) << "round " << i;
    }
    std::printf("soak: %zu descriptors; resident %ld kB before, %ld kB after, %ld kB at most\n",
                descriptors, resident, ResidentKilobytes(), largest);
    EXPECT_LE(largest - resident, RSS_SLACK_KB);
}

} // namespace
} // namespace norvane::e2e
