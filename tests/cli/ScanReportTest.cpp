/*
 * Checks what a scan tells the user when more datagrams arrived than it could collect. The first
 * test gives ReportScan a hand-made result and compares the start of its text. The second runs the
 * scan verb on a simulated flood, so the collecting, the counting and the report are checked
 * together.
 */
#include "ScanReport.h"

#include "FakeLan.h"

#include <gtest/gtest.h>
#include <sstream>

namespace norvane::cli::testing {
namespace {

const std::vector<LocalInterface> LOCALS = {{"eth0", "192.0.2.1", "255.255.255.0"},
                                            {"eth1", "192.0.2.2", "255.255.255.0"}};

struct OverrunReportCase {
    const char* name;
    // Holds the interface's index, whether datagrams were still coming when time ran out, and how
    // many were dropped past the cap. Either cause can occur alone; with both, one line reports
    // them together.
    commission::CollectionOverrun overrun;
    const char* line;
};

TEST(ScanReportTest, ACollectionCutShortSaysWhyAndThatACardMayBeMissing) {
    const OverrunReportCase cases[] = {
        {"time",
         {1, true, 0},
         "norvane-cli: 192.0.2.2 still received datagrams 10 s after its request and stopped "
         "collecting there: a card may be missing (does a host there send without end?)\n"},
        {"cap",
         {0, false, 1},
         "norvane-cli: 192.0.2.1 received 1 datagram past the first 4096, not kept: a card may "
         "be missing (does a host there send without end?)\n"},
        {"both",
         {1, true, 25},
         "norvane-cli: 192.0.2.2 still received datagrams 10 s after its request and stopped "
         "collecting there; received 25 datagrams past the first 4096, not kept: a card may be "
         "missing (does a host there send without end?)\n"},
    };
    for (const OverrunReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        commission::ScanResult result;
        result.locals = LOCALS;
        result.overruns = {c.overrun};
        std::ostringstream err;
        // The 10000 ms given here appear as "10 s" in the expected lines.
        ReportScan(err, result, std::chrono::milliseconds(10000), 1000, false);
        // Only the start is compared, because other lines of the report may follow.
        EXPECT_TRUE(err.str().starts_with(c.line)) << err.str();
    }
}

// The whole program: the card that answered first is listed, and the flood after it reported.
TEST(ScanReportTest, AFloodPastTheCapStillListsTheCardsKept) {
    Harness h;
    h.lan.locals = {LOCALS.front()};
    h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.1")};
    const std::string stray = "stray";
    // The card's answer comes first and takes one of the 4096 places. With 4096 + 10 strays, 4107
    // datagrams arrive in all and 11 are dropped.
    h.lan.extra["192.0.2.1"].assign(commission::KEPT_DATAGRAMS_PER_ADDRESS + 10,
                                    {Bytes(stray.begin(), stray.end()), "192.0.2.66"});

    const CliRun run = h.Run({"scan"});

    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_NE(run.out.find("02-00-00-00-00-01"), std::string::npos);
    EXPECT_NE(run.err.find("norvane-cli: 192.0.2.1 received 11 datagrams past the first 4096, "
                           "not kept: a card may be missing"),
              std::string::npos)
        << run.err;
    // Of the 4096 kept, one is the card's answer and the other 4095 are strays, which are
    // rejected.
    EXPECT_NE(run.err.find(": 4096 datagrams, 1 card, 0 duplicates, 4095 rejected"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace norvane::cli::testing
