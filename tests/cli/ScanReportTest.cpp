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
        {"memory",
         {0, false, 1},
         "norvane-cli: 192.0.2.1 received 1 datagram past the 128 MiB a scan keeps of its "
         "datagrams, not kept: a card may be missing (does a host there send without end?)\n"},
        {"both",
         {1, true, 25},
         "norvane-cli: 192.0.2.2 still received datagrams 10 s after its request and stopped "
         "collecting there; received 25 datagrams past the 128 MiB a scan keeps of its "
         "datagrams, not kept: a card may be missing (does a host there send without end?)\n"},
    };
    for (const OverrunReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        commission::ScanResult result;
        result.locals = LOCALS;
        result.overruns = {c.overrun};
        std::ostringstream err;
        ReportScan(err, result, std::chrono::milliseconds(10000), 1000, false);
        EXPECT_TRUE(err.str().starts_with(c.line)) << err.str();
    }
}

// The whole program: the card that answered first is listed, and the flood after it reported.
// The flood is the costliest a host can send, replies of 8 KiB, each kept as its text and its
// fields until the scan has merged them: enough of them to pass what a scan keeps.
TEST(ScanReportTest, AFloodPastTheScansMemoryStillListsTheCardsKept) {
    Harness h;
    h.lan.locals = {LOCALS.front()};
    h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.20", "192.0.2.1")};
    const std::string reply = "Protocol version = 1;MAC = 02-00-00-00-00-01;HN = " +
                              std::string(RECEIVE_BUFFER_SIZE - 60, 'h');
    const std::size_t most_kept = commission::SCAN_KEPT_BYTES / (2 * 2 * reply.size());
    h.lan.extra["192.0.2.1"].assign(most_kept + 10,
                                    {Bytes(reply.begin(), reply.end()), "192.0.2.66"});

    const CliRun run = h.Run({"scan"});

    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_NE(run.out.find("02-00-00-00-00-01"), std::string::npos);
    EXPECT_EQ(run.out.find("hhhh"), std::string::npos) << "the first reply wins";
    EXPECT_NE(run.err.find(" datagrams past the 128 MiB a scan keeps of its datagrams, not kept: "
                           "a card may be missing"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(" datagrams, 1 card, "), std::string::npos) << run.err;
}

// Of a rejected datagram only what --verbose shows is kept: its length and its first bytes.
TEST(ScanReportTest, ALongRejectedDatagramIsReportedInFullFromWhatIsKeptOfIt) {
    Harness h;
    h.lan.locals = {LOCALS.front()};
    const std::string junk = "Modbus/TCP? " + std::string(5000, 'z');
    h.lan.extra["192.0.2.1"] = {{Bytes(junk.begin(), junk.end()), "192.0.2.66"}};

    const CliRun run = h.Run({"scan", "--verbose"});

    EXPECT_NE(run.err.find("rejected (not a card's reply) from 192.0.2.66:3250 on 192.0.2.1, "
                           "5012 bytes: 4d 6f 64 62 75 73 2f 54 43 50 3f 20 7a 7a 7a 7a 7a 7a 7a "
                           "7a 7a 7a 7a 7a ...  |Modbus/TCP? zzzzzzzzzzzz|\n"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace norvane::cli::testing
