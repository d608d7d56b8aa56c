/*
 * Runs the watch command through a Harness on a simulated network with a fake clock, and checks
 * its exit status, printed lines, record file and the commands that reached the cards. The fixture
 * puts one card on the network from the start, and PowerOn adds others that stay silent until a
 * given time. What a test sets on h.lan or h.on_pause before h.Run takes effect while the watch
 * runs, since Run returns after the watch has ended. Printed lines and records go through Lines
 * first, because their time stamps differ from run to run.
 */
#include "FakeLan.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace norvane::cli::testing {
namespace {

using std::chrono::milliseconds;

// The lines of `text`, with each line's leading time stamp made "T".
std::vector<std::string> Lines(const std::string& text) {
    // The pattern has no anchor, so a stamp is replaced wherever it stands in a line. The JSON
    // events carry theirs in the middle and the record's rows at the end, as in "applied,no,T".
    // Being static, it is compiled once.
    static const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(line, stamp, "T"));
    return lines;
}

class WatchVerbTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
        h.lan.cards = {SimulatorCard("02-00-00-00-00-09", "192.0.2.100", "192.0.2.1")};
        // Named for the test: ctest runs the tests of this file side by side.
        record = std::filesystem::path(::testing::TempDir()) /
                 (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-record.csv");
        // A run that was cut off before TearDown can leave its record behind, and the next run
        // would then start with an old file at this path.
        std::filesystem::remove(record);
    }
    void TearDown() override { std::filesystem::remove(record); }

    // A factory-fresh card powered on `at` into the watch.
    void PowerOn(const std::string& mac, milliseconds at) {
        h.lan.cards.push_back(SimulatorCard(mac, "192.0.2.200", "192.0.2.1"));
        // A time between two whole seconds avoids a tie with a round: with rounds one second
        // apart, a card set to 2500 ms misses the round at 2 s and is first heard at 3 s.
        h.lan.cards.back().silent_until = at;
    }

    // Reads in binary so that line ends arrive as they were written. A record that does not exist
    // reads as an empty string.
    std::string Record() {
        std::ifstream in(record, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Harness h;
    std::filesystem::path record;
};

TEST_F(WatchVerbTest, BadOptionsAreRefusedByNameAndNothingIsSent) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--gone-after", "0"}, "--gone-after: '0' is not a number from 1"},
        {{"--interval-ms", "soon"}, "--interval-ms: 'soon'"},
        {{"--count", "-1"}, "--count: '-1'"},
        {{"--duration", "0"}, "--duration: '0'"},
        {{"--range", "192.0.2.100"}, "--range is for --assign"},
        {{"--record", "x.csv"}, "--record is for --assign"},
        {{"--assign"}, "--assign needs --range"},
        {{"--assign", "--range", "192.0.2.300"}, "--range: '192.0.2.300'"},
        {{"--assign", "--range", "192.0.2.100", "--hostname", "line-{x}"}, "--hostname:"},
        {{"--assign", "--range", "192.0.2.100", "--only-ip", "factory"}, "--only-ip: 'factory'"},
        {{"--address", "198.51.100.1"}, "--address 198.51.100.1 is not an address"},
        {{"--tail"}, "unknown option '--tail'"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.named);
        std::vector<std::string> arguments{"watch"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(test.named), std::string::npos) << run.err;
        EXPECT_TRUE(h.lan.Sent().empty());
    }
}

TEST_F(WatchVerbTest, ARecordThatCannotBeWrittenIsRefusedBeforeAnythingIsSent) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the command opens it. Its header, mac,ip, is that of a short plan and not the twelve columns
    // of a record.
    std::ofstream(record) << "mac,ip\n02-00-00-00-00-09,192.0.2.100\n";
    const std::string not_a_record = record.string();
    const std::string unwritable =
        (std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "r.csv").string();
    for (const std::string& path : {not_a_record, unwritable}) {
        SCOPED_TRACE(path);
        const CliRun run = h.Run({"watch", "--assign", "--range", "192.0.2.100", "--record", path});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find("--record " + path), std::string::npos) << run.err;
        EXPECT_TRUE(h.lan.Sent().empty());
    }
}

// Card 01 is first heard in the round at 3 s. Card 09 leaves at 4.5 s, so it last answers at 4 s,
// and the rounds from 5 s to 9 s remain for it to be reported gone. The totals agree: one card at
// the start, plus one new, less one gone, leaves one watched.
TEST_F(WatchVerbTest, PrintsALinePerEventAndEndsAfterItsDurationWithASummary) {
    PowerOn("02-00-00-00-00-01", milliseconds(2500));
    h.lan.cards.front().leaves_at = milliseconds(4500);
    const CliRun run = h.Run({"watch", "--gone-after", "2", "--duration", "10"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    const std::vector<std::string> expected = {
        "T appeared 02-00-00-00-00-09 ip 192.0.2.100 hostname cardsim on 192.0.2.1 (listed at "
        "start)",
        "T appeared 02-00-00-00-00-01 ip 192.0.2.200 hostname cardsim on 192.0.2.1",
        "T gone 02-00-00-00-00-09 (last heard on 192.0.2.1)",
    };
    EXPECT_EQ(Lines(run.out), expected);
    // Rounds take no time on the fake clock: one at each second from 0 to 9, and the pause that
    // reaches 10 s ends the watch.
    EXPECT_NE(run.err.find("Watched 10 rounds: 1 cards watched, 1 gone, 1 new"), std::string::npos)
        << run.err;
}

// The card listed at the start does not use up --count 1, since the watch goes on to report the
// address that left at 2 s.
TEST_F(WatchVerbTest, JsonLinesCarryTheDocumentedKeys) {
    h.lan.locals.push_back({"eth2", "198.51.100.1", "255.255.255.0"});
    // The exact comparison makes the removal happen at one point in time. With "at least 2000 ms",
    // later pauses would take eth1 away too. The last entry is eth2, added just above.
    h.on_pause = [this] {
        if (h.lan.Now() == milliseconds(2000))
            h.lan.locals.pop_back();
    };
    const CliRun run = h.Run({"watch", "--json", "--count", "1", "--duration", "4"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    const std::vector<std::string> expected = {
        R"({"event": "appeared", "time": "T", "mac": "02-00-00-00-00-09", )"
        R"("local_address": "192.0.2.1", "initial": true, "card": {"ip": "192.0.2.100", )"
        R"("sn": "255.255.255.0", "gw": "0.0.0.0", "dhcp": "OFF", "module_version": "1.00", )"
        R"("fb_type": "Simulated", "mac": "02-00-00-00-00-09", "hn": "cardsim", "pswd": "OFF", )"
        R"("dns1": "0.0.0.0", "dns2": "0.0.0.0", "protocol_version": "1.0"}})",
        R"({"event": "address-left", "time": "T", "local_address": "198.51.100.1"})",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

TEST_F(WatchVerbTest, AssignsCardsInTheOrderTheyAppearAndTheRecordIsAPlanOfThem) {
    PowerOn("02-00-00-00-00-05", milliseconds(2500));
    PowerOn("02-00-00-00-00-04", milliseconds(6500));
    const CliRun run =
        h.Run({"watch", "--assign", "--range", "192.0.2.100", "--hostname", "line-{n:02}",
               "--record", record.string(), "--count", "2", "--gone-after", "9"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    const std::vector<std::string> assigned = {
        "T assigned 02-00-00-00-00-05 ip 192.0.2.101 dhcp off hostname line-01 (was 192.0.2.200)",
        "T checked 02-00-00-00-00-05: applied",
        "T assigned 02-00-00-00-00-04 ip 192.0.2.102 dhcp off hostname line-02 (was 192.0.2.200)",
        "T checked 02-00-00-00-00-04: applied",
    };
    // Other events, such as a card appearing, are left out, so this compares the assignments and
    // checks alone, in their printed order.
    std::vector<std::string> seen;
    for (const std::string& line : lines)
        if (line.starts_with("T assigned") || line.starts_with("T checked"))
            seen.push_back(line);
    EXPECT_EQ(seen, assigned) << run.out;
    EXPECT_EQ(h.lan.CommandsTo(u"02-00-00-00-00-05"), 1);
    EXPECT_EQ(h.lan.CommandsTo(u"02-00-00-00-00-04"), 1);
    EXPECT_EQ(h.lan.CommandsTo(u"02-00-00-00-00-09"), 0) << "listed at start: left alone";
    EXPECT_EQ(Lines(Record()),
              (std::vector<std::string>{
                  "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2,old_ip,result,order_uncertain,time",
                  "02-00-00-00-00-05,192.0.2.101,,,off,line-01,,,192.0.2.200,applied,no,T",
                  "02-00-00-00-00-04,192.0.2.102,,,off,line-02,,,192.0.2.200,applied,no,T"}));

    // The watch has already sent commands on this harness, so the dry run is measured against the
    // count so far and not against zero. Both rows read "unchanged" because the cards now hold
    // what the record says.
    const std::size_t commands = h.lan.Commands().size();
    const CliRun dry = h.Run({"apply", "--dry-run", record.string()});
    EXPECT_EQ(dry.status, ExitStatus::Success) << dry.err;
    EXPECT_EQ(dry.out, "02-00-00-00-00-05  unchanged\n02-00-00-00-00-04  unchanged\n");
    EXPECT_EQ(h.lan.Commands().size(), commands);
}

TEST_F(WatchVerbTest, SigintEndsTheWatchWithASummaryAndAWholeRecord) {
    PowerOn("02-00-00-00-00-05", milliseconds(1500));
    // The card stays away for 60 s after its command, far past the interrupt at 5 s, so its check
    // is still open when the watch ends and must be recorded as "not heard yet".
    h.lan.cards.back().restart_ms = milliseconds(60000);
    h.on_pause = [this] {
        if (h.lan.Now() == milliseconds(5000))
            std::raise(SIGINT);
    };
    const CliRun run =
        h.Run({"watch", "--assign", "--range", "192.0.2.100", "--record", record.string()});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(Lines(run.out).back(), "T checked 02-00-00-00-00-05: not heard yet");
    EXPECT_NE(run.err.find("Watched "), std::string::npos) << run.err;
    const std::vector<std::string> lines = Lines(Record());
    // An assertion and not an expectation, because the next check reads lines[1].
    ASSERT_EQ(lines.size(), 2u) << Record();
    EXPECT_EQ(lines[1],
              "02-00-00-00-00-05,192.0.2.101,,,off,,,,192.0.2.200,\"not heard yet\",no,T");
    // signal reports the earlier handler only by replacing it, so the test sets the default and
    // looks at what was there before.
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL) << "the watch gives the signal back";
}

} // namespace
} // namespace norvane::cli::testing
