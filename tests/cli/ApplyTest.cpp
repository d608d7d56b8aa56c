/*
 * Runs the command line's apply, with export, plan and decode where they meet it, against a
 * simulated network, and checks exit status, output and what reached the cards. Each test writes
 * its plan and password files to a directory of its own and passes their paths to the harness,
 * which also stands in for standard input, the terminal and the pauses. The harness keeps its
 * cards, sent commands, scans and pauses from one run to the next, so counts add up within a test
 * until ResetLan starts afresh. Tests with a table of cases call it in the loop when a case
 * changes the cards.
 */
#include "FakeLan.h"
#include "PlanFile.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

// The same text that ResetLan gives the locked card as its password, here in the narrow form a
// terminal answer takes.
constexpr const char* PASSWORD = "Pa55-w0rd";
constexpr const char16_t* LOCKED = u"02-00-00-00-00-05";
constexpr const char16_t* TWO_SEGMENTS = u"02-00-00-00-00-04";

// Holds the simulated network and the test's files. GoogleTest builds a new fixture for each test,
// so nothing passes from one test to another except what is left on disk, which SetUp and TearDown
// remove.
class ApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory carries the test's name, so tests run side by side do not write over each
        // other's files. It is removed before it is created because a run that was cut short
        // leaves its files behind.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("apply-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ResetLan();
    }

    // Five cards: one heard on both addresses, one with a password; a tunnel and an interface
    // that is down, neither scanned; nothing sent yet.
    void ResetLan() {
        // Reset comes before the assignments, which then describe the whole network. It also
        // clears the recorded pauses: the table tests compare them exactly after each ResetLan.
        h.Reset();
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"},
                        {"eth2", "198.51.100.1", "255.255.255.0"}};
        // The tunnel and the interface that is down add nothing to the scan count, so one round of
        // scanning counts as two, one for each entry in locals. Their addresses still belong to
        // this computer, and a plan that gives one of them to a card is refused.
        h.lan.others = {{"tun0", "10.8.0.2", "255.255.255.255"}};
        h.lan.down = {{"eth9", "10.99.1.1", "255.255.255.0"}};
        h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.11", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-02", "192.0.2.12", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-03", "198.51.100.13", "198.51.100.1"),
                       SimulatorCard("02-00-00-00-00-04", "192.0.2.14", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-05", "192.0.2.15", "192.0.2.1")};
        // With a second segment this card is heard twice in a scan, which is what could lead to
        // two commands for it.
        h.lan.Card(TWO_SEGMENTS).segments.push_back("198.51.100.1");
        h.lan.Card(LOCKED).settings.password = u"Pa55-w0rd";
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes a file to the test's directory and returns its path for the command line. Files are
    // readable by their owner alone unless a test asks otherwise, since a password file that
    // others may read is refused.
    std::string File(const std::string& name, const std::string& text,
                     Readers readers = Readers::OwnerAlone) {
        const auto path = dir_ / name;
        WriteTestFile(path, text, readers);
        return path.string();
    }

    // The plan's rows after the header "mac,ip,hostname".
    std::string Plan(const std::string& rows) {
        return File("plan.csv", "mac,ip,hostname\n" + rows);
    }

    // Counts the commands to one card since the last reset, over all runs in between.
    int Commands(const std::u16string& mac) { return h.lan.CommandsTo(mac); }

    // Protected rather than private because each TEST_F is a class derived from the fixture and
    // works on the harness directly.
    Harness h;

private:
    std::filesystem::path dir_;
};

TEST_F(ApplyTest, SendsOneCommandToEachCardThatDiffersThenChecksAllWithOneScan) {
    // The four rows differ in kind: 01 gets a new address and name, 02 gets the values it already
    // has, and 03 and 04 each leave one cell empty, which keeps the card's own value.
    const std::string plan = Plan("02-00-00-00-00-01,192.0.2.21,line-1\n"
                                  "02-00-00-00-00-02,192.0.2.12,cardsim\n"
                                  "02-00-00-00-00-03,,line-3\n"
                                  "02-00-00-00-00-04,192.0.2.24,\n");
    const CliRun run = h.Run({"apply", plan});

    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "02-00-00-00-00-01  applied\n"
                       "02-00-00-00-00-02  unchanged\n"
                       "02-00-00-00-00-03  applied\n"
                       "02-00-00-00-00-04  applied\n");
    EXPECT_EQ(Commands(u"02-00-00-00-00-01"), 1);
    EXPECT_EQ(Commands(u"02-00-00-00-00-02"), 0) << "already as planned";
    EXPECT_EQ(Commands(u"02-00-00-00-00-03"), 1);
    EXPECT_EQ(Commands(TWO_SEGMENTS), 1) << "from the address it was heard on only";
    EXPECT_EQ(Commands(LOCKED), 0) << "not in the plan";
    EXPECT_EQ(h.pauses, std::vector<int>{1000}) << "one pause for all";
    // Two scanned addresses times two rounds makes 4. The second run below adds only its first
    // round, 2 more, because with nothing sent there is nothing to verify.
    EXPECT_EQ(h.lan.Scans(), 4u) << "one scan before and one after, from both addresses";
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-03").settings.ip, u"198.51.100.13") << "empty: kept";
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-03").settings.hn, u"line-3");
    EXPECT_NE(run.err.find("Applied the plan: applied 3, unchanged 1"), std::string::npos)
        << run.err;

    const CliRun again = h.Run({"apply", plan});
    EXPECT_EQ(again.status, ExitStatus::Success) << again.err;
    // The count runs on from the first run: 3 commands then and none now.
    EXPECT_EQ(h.lan.Commands().size(), 3u) << "the same plan again sends nothing";
    EXPECT_EQ(h.pauses.size(), 1u) << "nor pauses or scans again";
    EXPECT_EQ(h.lan.Scans(), 6u);
    EXPECT_NE(again.err.find("unchanged 4"), std::string::npos) << again.err;
}

TEST_F(ApplyTest, APlanCanComeFromStandardInput) {
    // This plan is JSON, and no option says so: the form is recognised from the text. A setting
    // that the object does not name is left alone, as with an empty cell.
    h.stdin_text = "[{\"mac\": \"02-00-00-00-00-01\", \"hostname\": \"from-stdin\"}]";
    const CliRun run = h.Run({"apply", "-"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-01").settings.hn, u"from-stdin");
}

// One bad row refuses the whole plan. In several cases the row before it is valid and would change
// card 01, so the empty command list shows that checking is finished before sending starts.
TEST_F(ApplyTest, ARefusedPlanSendsNothing) {
    struct Case {
        const char* name;
        std::string plan;
        std::string message;
    };
    const Case cases[] = {
        {"a row that does not parse", "02-00-00-00-00-01,192.0.2.21,ok\n02-00-00-00-00-02,x,\n",
         "plan.csv:3: column ip: 'x' is not a dotted-decimal IPv4 address; nothing was sent"},
        {"a MAC twice", "02-00-00-00-00-01,192.0.2.21,\n02-00-00-00-00-01,192.0.2.22,\n",
         "plan.csv:3: MAC 02-00-00-00-00-01 is planned again (first on line 2)"},
        {"a MAC that no card reported", "02-00-00-00-00-01,192.0.2.21,\n02-00-00-00-00-99,,x\n",
         "plan.csv:3: no card reported MAC 02-00-00-00-00-99"},
        {"a duplicate address", "02-00-00-00-00-01,192.0.2.12,\n",
         "plan.csv:2: once the plan is applied, 192.0.2.12 is held by 02-00-00-00-00-01 and "
         "02-00-00-00-00-02"},
        {"this computer's address", "02-00-00-00-00-01,198.51.100.1,\n",
         "198.51.100.1 is held by 02-00-00-00-00-01 and by this computer"},
        {"this computer's address that is not scanned", "02-00-00-00-00-01,10.8.0.2,\n",
         "plan.csv:2: once the plan is applied, 10.8.0.2 is held by 02-00-00-00-00-01 and by "
         "this computer"},
        {"an address of this computer whose interface is down", "02-00-00-00-00-01,10.99.1.1,\n",
         "plan.csv:2: once the plan is applied, 10.99.1.1 is held by 02-00-00-00-00-01 and by "
         "this computer"},
        {"a broadcast address", "02-00-00-00-00-01,192.0.2.255,\n",
         "192.0.2.255 is the broadcast address of its mask 255.255.255.0"},
        {"a host name the card would change", "02-00-00-00-00-01,,\"a?;b\"\n",
         "plan.csv:2: column hostname: the value contains ';'"},
        {"a host name longer than a card keeps",
         "02-00-00-00-00-01,," + std::string(300, 'h') + "\n",
         "plan.csv:2: column hostname: the value is 300 characters long, and a card keeps 63 at "
         "most"},
        {"a host name one character too long", "02-00-00-00-00-01,," + std::string(64, 'h') + "\n",
         "the value is 64 characters long, and a card keeps 63 at most"},
    };
    // No ResetLan is needed between cases: a refused plan leaves the cards as they were, and a
    // command or pause from an earlier case would fail the later ones too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = h.Run({"apply", Plan(c.plan)});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(h.lan.Commands().empty());
        EXPECT_TRUE(h.pauses.empty());
    }
}

// What counts is what the cards report after the command. Each case upsets one or both cards in
// its own way, and the same two-row plan is then applied.
TEST_F(ApplyTest, EachCardsResultAndTheExitStatusFollowTheVerifyingScan) {
    struct Case {
        const char* name;
        std::function<void(FakeLan&)> arrange;
        ExitStatus status;
        std::string out;
    };
    // A card that refuses gives NotApplied and a silent one NoAnswer. When both happen in one run,
    // the status is NoAnswer, while the output still gives each card its own result.
    const Case cases[] = {
        {"a card that took another value",
         [](FakeLan& lan) {
             lan.Card(u"02-00-00-00-00-02").settings.password = u"other"; // so it refuses
         },
         ExitStatus::NotApplied,
         "02-00-00-00-00-01  applied\n02-00-00-00-00-02  still different\n"
         "  ip: sent 192.0.2.22, card reports 192.0.2.12\n"},
        {"a card gone before the check",
         [](FakeLan& lan) { lan.Card(u"02-00-00-00-00-01").falls_silent_after_command = true; },
         ExitStatus::NoAnswer, "02-00-00-00-00-01  gone\n02-00-00-00-00-02  applied\n"},
        {"gone wins over still different",
         [](FakeLan& lan) {
             // Both faults are arranged at once here, so the status has to choose between them.
             lan.Card(u"02-00-00-00-00-01").falls_silent_after_command = true;
             lan.Card(u"02-00-00-00-00-02").settings.password = u"other";
         },
         ExitStatus::NoAnswer,
         "02-00-00-00-00-01  gone\n02-00-00-00-00-02  still different\n"
         "  ip: sent 192.0.2.22, card reports 192.0.2.12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLan();
        c.arrange(h.lan);
        // A card whose password is not known gets a wrong one.
        h.stdin_text = "not-it\n";
        // The one password line serves whichever card turns out to need it. In the case where 02
        // has no password, the line goes unused and the run is not refused for it.
        const CliRun run = h.Run({"apply", "--password-stdin",
                                  Plan("02-00-00-00-00-01,192.0.2.21,\n"
                                       "02-00-00-00-00-02,192.0.2.22,\n")});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        // This line is on the error stream, so the expected output above stays limited to the
        // cards' results.
        EXPECT_NE(run.err.find("The plan was not wholly applied: "), std::string::npos) << run.err;
    }
}

// Follows the clock of the verifying scans. The first comes 1 s after the commands and settles the
// cards that answer it; later ones, a second apart, wait for those still silent until the time
// allowed has run out.
TEST_F(ApplyTest, EachCardIsJudgedOnItsFirstAnswerAndOnlyTheSilentOnesAreScannedFor) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        ExitStatus status;
        std::string out;
        std::vector<int> pauses;
    };
    // With the default wait, 01 is silent at 1 s and 2 s and answers at 3 s, which makes three
    // pauses of 1000. With --wait-ms 0 the first pause remains but no further scan follows it, so
    // 01 counts as gone.
    const Case cases[] = {
        {"with the default wait, the restarting card is applied",
         {},
         ExitStatus::NotApplied,
         "02-00-00-00-00-01  applied\n02-00-00-00-00-02  applied\n"
         "02-00-00-00-00-03  still different\n  hostname: sent line-3, card reports cardsim\n",
         {1000, 1000, 1000}},
        {"with --wait-ms 0, one scan, and the restarting card is gone",
         {"--wait-ms", "0"},
         ExitStatus::NoAnswer,
         "02-00-00-00-00-01  gone\n02-00-00-00-00-02  applied\n"
         "02-00-00-00-00-03  still different\n  hostname: sent line-3, card reports cardsim\n",
         {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLan();
        // 01 restarts for 3 s; 02 answers the first check, then leaves the network; 03 refuses.
        h.lan.Card(u"02-00-00-00-00-01").restart_ms = std::chrono::milliseconds(3000);
        // At 1500 ms the card has answered the scan at 1 s and is missing from those at 2 s and 3
        // s. It must still be reported as applied, so a later silence does not undo an earlier
        // answer.
        h.lan.Card(u"02-00-00-00-00-02").leaves_at = std::chrono::milliseconds(1500);
        // This card answers at once with its old name, so it is settled as still different and
        // must not appear in the lines about cards being waited for.
        h.lan.Card(u"02-00-00-00-00-03").ignores_commands = true;
        std::vector<std::string> arguments = {"apply", Plan("02-00-00-00-00-01,192.0.2.21,\n"
                                                            "02-00-00-00-00-02,192.0.2.22,\n"
                                                            "02-00-00-00-00-03,,line-3\n")};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = h.Run(arguments);

        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(h.pauses, c.pauses);
        EXPECT_EQ(h.lan.Commands().size(), 3u) << "each card one command, however long the wait";
        // Gathers each "Not answered" line with its line end and leaves out the rest of the error
        // stream. The comparison then covers how many such lines there are, their order and the
        // cards they name.
        std::string progress;
        for (std::size_t at = run.err.find("Not answered"); at != std::string::npos;
             at = run.err.find("Not answered", at + 1))
            progress += run.err.substr(at, run.err.find('\n', at) + 1 - at);
        // The first line is written 1 s after the commands and has 29.0 s left, so the default
        // wait is 30 s. The third scan finds 01, so there is no line with 27.0 s.
        EXPECT_EQ(progress, c.pauses.size() == 1
                                ? ""
                                : "Not answered since the command: 02-00-00-00-00-01; scanning "
                                  "again (29.0 s left)\n"
                                  "Not answered since the command: 02-00-00-00-00-01; scanning "
                                  "again (28.0 s left)\n");
    }
}

TEST_F(ApplyTest, AWaitForManyCardsNamesAFewOnEachLine) {
    // Starts from an empty harness rather than ResetLan, so the twelve cards made below are the
    // whole network and one address scans it.
    h.Reset();
    h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    std::string rows;
    // Twelve cards, numbered 10 to 21. Starting at 10 keeps the number at two digits, which the
    // last part of a MAC needs, and it serves as the end of the IP address as well.
    for (int k = 10; k < 22; ++k) {
        const std::string mac = "02-00-00-00-01-" + std::to_string(k);
        h.lan.cards.push_back(SimulatorCard(mac, "192.0.2." + std::to_string(k), "192.0.2.1"));
        // A restart of 2 s makes all twelve miss the scan at 1 s and answer the one at 2 s, which
        // gives one waiting line and one answered line.
        h.lan.cards.back().restart_ms = std::chrono::milliseconds(2000);
        rows += mac + ",,line-" + std::to_string(k) + "\n";
    }
    const CliRun run = h.Run({"apply", Plan(rows)});

    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    // Eight cards are named and the other 12 - 8 = 4 are only counted.
    const std::string first_eight = "02-00-00-00-01-10, 02-00-00-00-01-11, 02-00-00-00-01-12, "
                                    "02-00-00-00-01-13, 02-00-00-00-01-14, 02-00-00-00-01-15, "
                                    "02-00-00-00-01-16, 02-00-00-00-01-17 and 4 more";
    // The expected text is one unbroken piece, so it also shows that nothing is written between
    // the waiting line, the answered line and the summary.
    EXPECT_NE(run.err.find("\nNot answered since the command: " + first_eight +
                           "; scanning again (29.0 s left)\n"
                           "Answered 2.0 s after the command: " +
                           first_eight + "\nApplied the plan: applied 12\n"),
              std::string::npos)
        << run.err;
}

// The first summary line counts the results, and below it a result that is not a success is
// explained. The plan changes 01's address and gives 03 the name it already has, so 03 is
// unchanged unless a case alters it first.
TEST_F(ApplyTest, TheSummarySaysWhatEachResultThatIsNotSuccessMeans) {
    struct Case {
        const char* name;
        std::function<void(FakeLan&)> arrange;
        std::string summary;
        std::vector<std::string> meanings;
    };
    const Case cases[] = {
        {"all applied", [](FakeLan&) {}, "Applied the plan: applied 1, unchanged 1\n", {}},
        {"still different",
         [](FakeLan& lan) { lan.Card(u"02-00-00-00-00-01").ignores_commands = true; },
         "The plan was not wholly applied: unchanged 1, still different 1\n",
         {"  still different: the card reports other settings than those sent: a wrong "
          "password, or a card that refused them\n"}},
        {"gone and not sent",
         [](FakeLan& lan) {
             lan.Card(u"02-00-00-00-00-01").falls_silent_after_command = true;
             // The plan asks for the name "cardsim". Unless 03 has another name to begin with, it
             // would need no command and there would be nothing to fail in sending.
             lan.Card(u"02-00-00-00-00-03").settings.hn = u"other";
             lan.unsendable = {u"02-00-00-00-00-03"};
         },
         "The plan was not wholly applied: not sent 1, gone 1\n",
         {"  not sent: this computer could not send the card its command (the reason is on its "
          "line): the card was left as it was\n",
          "  gone: the card no longer answers a scan: it may still be restarting (a longer "
          "--wait-ms gives it more time), or no longer be on these networks\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLan();
        c.arrange(h.lan);
        const CliRun run = h.Run({"apply", Plan("02-00-00-00-00-01,192.0.2.21,\n"
                                                "02-00-00-00-00-03,,cardsim\n")});
        EXPECT_NE(run.err.find(c.summary), std::string::npos) << run.err;
        for (const std::string& meaning : c.meanings)
            EXPECT_NE(run.err.find(meaning), std::string::npos) << meaning;
        // Success has no line of explanation, even when it has a count in the summary.
        EXPECT_EQ(run.err.find("  applied:"), std::string::npos);
    }
}

TEST_F(ApplyTest, ACommandThatCouldNotBeSentIsReportedNotSentAndNotBlamedOnTheCard) {
    // 01 and 02 are heard on 192.0.2.1, and 01's command fails to leave this computer.
    h.lan.unsendable = {u"02-00-00-00-00-01"};
    const std::string plan = Plan("02-00-00-00-00-01,192.0.2.21,\n"
                                  "02-00-00-00-00-02,192.0.2.22,\n"
                                  "02-00-00-00-00-03,,moved\n");
    const CliRun run = h.Run({"apply", plan});
    // A command that never left this computer makes the status Failure, although the other two
    // cards were applied.
    EXPECT_EQ(run.status, ExitStatus::Failure) << run.err;
    EXPECT_EQ(run.out, "02-00-00-00-00-01  not sent\n"
                       "  could not send from 192.0.2.1: No buffer space available\n"
                       "02-00-00-00-00-02  applied\n"
                       "02-00-00-00-00-03  applied\n");
    EXPECT_EQ(Commands(u"02-00-00-00-00-02"), 1) << "the rest of that address's commands still go";
    EXPECT_NE(run.err.find("norvane-cli: 1 command could not be sent; those cards were left as "
                           "they were\nSent 2 commands; checking"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("wrong password"), std::string::npos) << "the card is not blamed";

    // The same plan once more: 02 and 03 now match it, and 01, never reached, is tried and fails
    // again. In JSON the reason is a member of its own, and differences stays empty because the
    // card was not compared.
    const CliRun json = h.Run({"apply", plan, "--json"});
    EXPECT_NE(json.out.find("{\"mac\": \"02-00-00-00-00-01\", \"result\": \"not sent\", "
                            "\"differences\": [], \"reason\": \"could not send from 192.0.2.1: "
                            "No buffer space available\"}"),
              std::string::npos)
        << json.out;

    // Clears the pauses and scans of the two runs above, so the checks below count this run alone.
    ResetLan();
    h.lan.unsendable = {u"02-00-00-00-00-01"};
    const CliRun none = h.Run({"apply", Plan("02-00-00-00-00-01,192.0.2.21,\n")});
    EXPECT_EQ(none.status, ExitStatus::Failure);
    EXPECT_TRUE(h.pauses.empty()) << "nothing went out: nothing to wait for or check";
    // Two scans are the round before sending, one from each address. No verifying round follows.
    EXPECT_EQ(h.lan.Scans(), 2u);
    EXPECT_EQ(none.err.find("Sent "), std::string::npos) << none.err;
}

// Tries each source of a password on the same plan, in which 05 has a password and 01 has none.
// Refusals must come before anything is sent, and no output may contain a password.
TEST_F(ApplyTest, PasswordsComeFromTheFileStandardInputOrTheTerminalAndAreNeverShown) {
    const std::string plan = Plan("02-00-00-00-00-05,192.0.2.25,\n02-00-00-00-00-01,,one\n");
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string stdin_text;
        std::vector<std::string> terminal; // the terminal's answers
        ExitStatus status;
        std::string message;
    };
    // A line of the file is a MAC, a tab and the password. This one also has a comment line and a
    // CR LF line end, neither of which may become part of the password.
    const std::string right = File("right", "# cards of line 4\n02-00-00-00-00-05\tPa55-w0rd\r\n");
    // Differs from the right password in the case of its first letter, so the comparison has to be
    // exact.
    const std::string wrong = File("wrong", "02-00-00-00-00-05\tpa55-w0rd\n");
    const std::string other = File("other", "02-00-00-00-00-01\tPa55-w0rd\n");
    // The content is right and only the readers differ, so the refusal can come from nothing but
    // the permissions.
    const std::string shared = File("shared", "02-00-00-00-00-05\tPa55-w0rd\n", Readers::Everyone);
    const std::string empty = File("empty", "02-00-00-00-00-05\t\n");
    const Case cases[] = {
        {"the file's password",
         {"--password-file", right},
         "",
         {},
         ExitStatus::Success,
         "applied 2"},
        {"a wrong one: the card is named",
         {"--password-file", wrong},
         "",
         {},
         ExitStatus::NotApplied,
         "02-00-00-00-00-05  still different"},
        {"none in the file for a card that has one",
         {"--password-file", other},
         "",
         {},
         ExitStatus::Usage,
         "02-00-00-00-00-05 has a password and the password file " + other + " has no line for it"},
        {"an empty one in the file for a card that has one",
         {"--password-file", empty},
         "",
         {},
         ExitStatus::Usage,
         "the password given for 02-00-00-00-00-05 is empty, but the card has one"},
        {"an empty line on standard input",
         {"--password-stdin"},
         "\n",
         {},
         ExitStatus::Usage,
         "the password given for 02-00-00-00-00-05 is empty"},
        {"a file others may read",
         {"--password-file", shared},
         "",
         {},
         ExitStatus::Usage,
         "make it private first"},
        {"standard input's one password",
         {"--password-stdin"},
         "Pa55-w0rd\n",
         {},
         ExitStatus::Success,
         "applied 2"},
        {"the terminal", {}, "", {"Pa55-w0rd"}, ExitStatus::Success, "applied 2"},
        {"no terminal",
         {},
         "",
         {},
         ExitStatus::Usage,
         "02-00-00-00-00-05 has a password and none could be read at the terminal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The successful cases change the cards, so each case needs the network as it was. The
        // plan and the password files are written once before the loop, as ResetLan does not touch
        // the directory.
        ResetLan();
        h.stdin_text = c.stdin_text;
        h.terminal_answers = c.terminal;
        h.has_terminal = !c.terminal.empty();
        std::vector<std::string> arguments{"apply", plan};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        // Both streams are searched together because a card's result goes to the output while
        // refusals and the summary go to the error stream.
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
        // The first letter is left off so that one search finds both the right password and the
        // wrong one, which differ in that letter.
        EXPECT_EQ((run.out + run.err).find("a55-w0rd"), std::string::npos);
        // Only refusals are checked for silence: the wrong password in the file is a well-formed
        // one, so its command does go out and the card turns it down.
        if (c.status == ExitStatus::Usage) {
            EXPECT_TRUE(h.lan.Commands().empty());
        }
    }
}

TEST_F(ApplyTest, TheTerminalIsAskedOnlyForCardsThatHaveAPasswordAndGetACommand) {
    h.terminal_answers = {PASSWORD};
    const CliRun run =
        h.Run({"apply", Plan("02-00-00-00-00-05,192.0.2.15,\n02-00-00-00-00-01,,x\n")});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_TRUE(h.prompts.empty()) << "the locked card is already as planned";
}

// A dry run scans and compares but stops before sending. The second run sees the same differences
// as the first because the first changed nothing.
TEST_F(ApplyTest, ADryRunSaysWhatWouldChangeAndSendsNothing) {
    const std::string plan = Plan("02-00-00-00-00-01,192.0.2.21,line-1\n"
                                  "02-00-00-00-00-02,192.0.2.12,\n");
    const CliRun text = h.Run({"apply", plan, "--dry-run"});
    EXPECT_EQ(text.status, ExitStatus::Success) << text.err;
    EXPECT_EQ(text.out, "02-00-00-00-00-01  would change\n"
                        "  ip: 192.0.2.11 -> 192.0.2.21\n"
                        "  hostname: cardsim -> line-1\n"
                        "02-00-00-00-00-02  unchanged\n");
    const CliRun json = h.Run({"apply", plan, "--dry-run", "--json"});
    // The JSON of a dry run lists "changes" with from and to, where a real run lists "differences"
    // with sent and reported.
    EXPECT_EQ(
        json.out,
        "[\n  {\"mac\": \"02-00-00-00-00-01\", \"result\": \"would change\", \"changes\": "
        "[{\"column\": \"ip\", \"from\": \"192.0.2.11\", \"to\": \"192.0.2.21\"}, "
        "{\"column\": \"hostname\", \"from\": \"cardsim\", \"to\": \"line-1\"}]},\n"
        "  {\"mac\": \"02-00-00-00-00-02\", \"result\": \"unchanged\", \"changes\": []}\n]\n");
    EXPECT_TRUE(h.lan.Commands().empty());
    EXPECT_TRUE(h.pauses.empty());
}

// A plan or password that the real run would refuse must be refused by the dry run too, with the
// same status. The exception is the terminal: the dry run names the card it would ask about and
// succeeds.
TEST_F(ApplyTest, ADryRunMakesEveryCheckTheRealRunMakes) {
    const std::string plan = Plan("02-00-00-00-00-05,192.0.2.25,\n02-00-00-00-00-01,,one\n");
    const std::string other = File("other", "02-00-00-00-00-01\tPa55-w0rd\n");
    const std::string empty = File("empty", "02-00-00-00-00-05\t\n");
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string stdin_text;
        ExitStatus status;
        std::string message;
    };
    const Case cases[] = {
        {"no line in the password file",
         {"--password-file", other},
         "",
         ExitStatus::Usage,
         "norvane-cli: 02-00-00-00-00-05 has a password and the password file " + other +
             " has no line for it\n"},
        {"an empty password in the file",
         {"--password-file", empty},
         "",
         ExitStatus::Usage,
         "the password given for 02-00-00-00-00-05 is empty"},
        {"no password line on standard input",
         {"--password-stdin"},
         "",
         ExitStatus::Usage,
         "02-00-00-00-00-05 has a password and standard input held no password line for it"},
        {"a password the command cannot carry",
         {"--password-stdin"},
         "a;b\n",
         ExitStatus::Usage,
         "the password for 02-00-00-00-00-05 contains ';'"},
        {"the terminal is not asked, but named",
         {},
         "",
         ExitStatus::Success,
         "The real run asks for the password of 02-00-00-00-00-05 on the terminal\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLan();
        h.stdin_text = c.stdin_text;
        std::vector<std::string> arguments{"apply", plan, "--dry-run"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Holds for each case, the last one included, where the real run would have asked.
        EXPECT_TRUE(h.prompts.empty());
        EXPECT_TRUE(h.lan.Commands().empty());
    }
}

// Not being able to read the plan is a Failure, unlike a plan that is read and refused, which is
// Usage. The same paths go to decode to keep the two commands' statuses and reasons alike.
TEST_F(ApplyTest, APlanThatCannotBeReadFailsAsADecodeFileThatCannotBeReadDoes) {
    // Written and then removed, so the path lies in a directory that exists and only the file is
    // missing.
    const std::string missing = File("gone.csv", "mac\n");
    std::filesystem::remove(missing);
    // The fixture's directory member is private, so the test gets the directory from the path of
    // its file.
    const std::string directory = std::filesystem::path(missing).parent_path().string();
    const std::pair<std::string, std::string> cases[] = {
        {missing, "there is no such file"},
        {directory, "it is a directory, not a file"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const CliRun applied = h.Run({"apply", path, "--dry-run"});
        const CliRun decoded = h.Run({"decode", path});
        EXPECT_EQ(applied.status, ExitStatus::Failure);
        EXPECT_EQ(applied.status, decoded.status);
        EXPECT_EQ(applied.err, "norvane-cli: cannot open the plan " + path + ": " + reason + "\n");
        EXPECT_EQ(decoded.err, "norvane-cli: cannot open " + path + ": " + reason + "\n");
        // The plan is read before the network is scanned, so a plan that cannot be opened costs no
        // scan.
        EXPECT_EQ(h.lan.Scans(), 0u);
    }
}

TEST_F(ApplyTest, CellsSeparatedByAnotherCharacterGetTheSameHintQuotedOrNot) {
    // The hint follows whatever the parser says about the cell, and that may differ between quoted
    // and unquoted text, so only this common end is compared.
    const std::string hint = "; cells are separated by ','; nothing was sent";
    const std::pair<const char*, std::string> cases[] = {
        {"';' between unquoted cells", "mac;ip\n02-00-00-00-00-01;192.0.2.21\n"},
        {"';' between quoted cells", "\"mac\";\"ip\"\n\"02-00-00-00-00-01\";\"192.0.2.21\"\n"},
        {"a tab between unquoted cells", "mac\tip\n02-00-00-00-00-01\t192.0.2.21\n"},
        {"a tab between quoted cells", "\"mac\"\t\"ip\"\n\"02-00-00-00-00-01\"\t\"192.0.2.21\"\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const CliRun run = h.Run({"apply", File("semicolons.csv", text), "--dry-run"});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(hint), std::string::npos) << run.err;
    }
}

TEST_F(ApplyTest, APlanThatNamesNoCardIsRefused) {
    // A header alone, the same in capitals with a CR LF line end, and an empty JSON array. The
    // array is in a file named .csv, so the name does not decide how the text is read.
    for (const char* text : {"mac,ip\n", "MAC,IP\r\n", "[]"}) {
        SCOPED_TRACE(text);
        const std::string plan = File("empty.csv", text);
        const CliRun run = h.Run({"apply", plan});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(plan + ": the plan names no card; nothing was sent"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(h.lan.Scans(), 0u);
    }
}

// The window reads a plan file with the same limit (commission's ReadPlanText).
TEST_F(ApplyTest, APlanLargerThanAnyPlanOfCardsIsRefusedBeforeAnyScan) {
    const std::string rows = "mac,ip\n02-00-00-00-00-01,192.0.2.21\n";
    for (const bool from_stdin : {false, true}) {
        SCOPED_TRACE(from_stdin ? "standard input" : "a file");
        // The rows are a valid plan and the padding is empty lines, so size is the only ground for
        // refusal. The padding alone has MAX_PLAN_BYTES characters, and the rows take the text
        // past the limit.
        const std::string text = rows + std::string(commission::MAX_PLAN_BYTES, '\n');
        std::string plan = "-";
        if (from_stdin)
            h.stdin_text = text;
        else
            plan = File("large.csv", text);
        const CliRun run = h.Run({"apply", plan});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        const std::string named = from_stdin ? "the plan on standard input" : "the plan " + plan;
        EXPECT_NE(run.err.find(named + " is larger than any plan of cards can be"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(h.lan.Scans(), 0u);
    }
}

// An address held twice is tolerated while the plan leaves both holders alone and refused once the
// plan would change one of them. The same exported file is applied in both situations.
TEST_F(ApplyTest, AnExportOfCardsThatShareAnAddressIsWarnedAboutAndAppliesWhileTheyDo) {
    h.lan.Card(u"02-00-00-00-00-02").settings.ip = u"192.0.2.11";
    const CliRun exported = h.Run({"export"});
    ASSERT_EQ(exported.status, ExitStatus::Success) << exported.err;
    EXPECT_NE(exported.err.find("norvane-cli: warning: in this plan 192.0.2.11 is held by "
                                "02-00-00-00-00-01 and 02-00-00-00-00-02; apply refuses the plan "
                                "while it would change one of them\n"),
              std::string::npos)
        << exported.err;
    const std::string plan = File("export.csv", exported.out);

    const CliRun as_they_are = h.Run({"apply", plan});
    EXPECT_EQ(as_they_are.status, ExitStatus::Success) << as_they_are.err;
    EXPECT_NE(as_they_are.err.find(": 192.0.2.11 is held by 02-00-00-00-00-01 and "
                                   "02-00-00-00-00-02, and the plan leaves them as they are\n"),
              std::string::npos)
        << as_they_are.err;

    h.lan.Card(u"02-00-00-00-00-02").settings.ip = u"192.0.2.12";
    const CliRun restoring = h.Run({"apply", plan});
    EXPECT_EQ(restoring.status, ExitStatus::Usage);
    EXPECT_NE(restoring.err.find(": once the plan is applied, 192.0.2.11 is held by "
                                 "02-00-00-00-00-01 and 02-00-00-00-00-02"),
              std::string::npos)
        << restoring.err;
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(ApplyTest, TheJsonResultsCarryWhatStillDiffers) {
    // The card's password is neither empty nor the one given, so it ignores the command and goes
    // on reporting 192.0.2.12.
    h.lan.Card(u"02-00-00-00-00-02").settings.password = u"other";
    h.stdin_text = "not-it\n";
    const CliRun run =
        h.Run({"apply", Plan("02-00-00-00-00-02,192.0.2.22,\n"), "--json", "--password-stdin"});
    EXPECT_EQ(run.status, ExitStatus::NotApplied);
    EXPECT_EQ(run.out, "[\n  {\"mac\": \"02-00-00-00-00-02\", \"result\": \"still different\", "
                       "\"differences\": [{\"column\": \"ip\", \"sent\": \"192.0.2.22\", "
                       "\"reported\": \"192.0.2.12\"}]}\n]\n");
}

TEST_F(ApplyTest, AnExportAppliedAgainSendsNothing) {
    // Two values that need care on the way out and back: a gateway that is not an address is
    // exported as an empty cell, which keeps it, and DHCP reported in capitals must not look like
    // a change.
    h.lan.Card(u"02-00-00-00-00-02").settings.gw = u"N/A";
    h.lan.Card(u"02-00-00-00-00-03").settings.dhcp = u"ON";
    for (const char* format : {"--csv", "--json"}) {
        SCOPED_TRACE(format);
        const CliRun exported = h.Run({"export", format});
        ASSERT_EQ(exported.status, ExitStatus::Success) << exported.err;
        EXPECT_EQ(exported.out.find("Pa55"), std::string::npos);
        // The file has no extension, so both forms are told apart by their text. All five cards
        // are in it, and the locked one needs no password because it gets no command.
        const CliRun applied = h.Run({"apply", File("export", exported.out)});
        EXPECT_EQ(applied.status, ExitStatus::Success) << applied.err;
        EXPECT_NE(applied.err.find("unchanged 5"), std::string::npos) << applied.err;
        EXPECT_TRUE(h.lan.Commands().empty());
    }
}

TEST_F(ApplyTest, TextThatASpreadsheetWouldRunIsWrittenAsTextAndReadBackAsTheCardReportsIt) {
    // Keeps the first four cards, which leaves out the locked one.
    h.lan.cards.resize(4);
    // Reached by index because this changes the MAC itself; after it, a lookup by the old MAC
    // would no longer find the card.
    h.lan.cards[0].settings.mac = u"=2+5";
    h.lan.Card(u"02-00-00-00-00-02").settings.hn = u"@SUM(A1)";
    h.lan.Card(u"02-00-00-00-00-03").settings.hn = u"-press";
    // The name already begins with an apostrophe. Export puts another in front, and reading takes
    // one off, so '+1 comes back as '+1 and not as +1.
    h.lan.Card(u"02-00-00-00-00-04").settings.hn = u"'+1";
    const CliRun exported = h.Run({"export"});
    ASSERT_EQ(exported.status, ExitStatus::Success) << exported.err;
    // The first piece begins with a line end because the MAC is the first column; the others lie
    // between two commas, in the host name's column.
    for (const char* cell : {"\n\"'=2+5\",", ",\"'@SUM(A1)\",", ",\"'-press\",", ",\"''+1\","})
        EXPECT_NE(exported.out.find(cell), std::string::npos) << cell << " in " << exported.out;
    const CliRun applied = h.Run({"apply", File("export.csv", exported.out)});
    EXPECT_EQ(applied.status, ExitStatus::Success) << applied.err;
    EXPECT_NE(applied.err.find("unchanged 4"), std::string::npos) << applied.err;

    // On the command line the MAC is given as the card reports it, without the apostrophe, and the
    // plan written from it has the apostrophe again.
    const CliRun planned = h.Run({"plan", "--range", "192.0.2.100", "--only", "=2+5"});
    ASSERT_EQ(planned.status, ExitStatus::Success) << planned.err;
    EXPECT_NE(planned.out.find("\n\"'=2+5\",192.0.2.100,"), std::string::npos) << planned.out;
    const CliRun dry = h.Run({"apply", File("plan.csv", planned.out), "--dry-run"});
    EXPECT_EQ(dry.status, ExitStatus::Success) << dry.err;
    EXPECT_NE(dry.out.find("=2+5"), std::string::npos) << dry.out;
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(ApplyTest, ExportWritesEveryCardsSettingsAsAPlan) {
    h.lan.cards.resize(2);
    h.lan.Card(u"02-00-00-00-00-02").settings.gw = u"N/A";
    // A tab is a control character, so the host name is left empty in the export, and the warning
    // shows it as \x09 instead of writing the raw character.
    h.lan.Card(u"02-00-00-00-00-02").settings.hn = u"a\tb";
    const CliRun run = h.Run({"export"});
    EXPECT_EQ(run.status, ExitStatus::Success);
    // Each value that cannot be put in a plan becomes an empty cell, which apply takes as "keep",
    // and the export still succeeds. The columns hold no password.
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.11,255.255.255.0,0.0.0.0,off,cardsim,0.0.0.0,"
                       "0.0.0.0\n"
                       "02-00-00-00-00-02,192.0.2.12,255.255.255.0,,off,,0.0.0.0,0.0.0.0\n");
    EXPECT_NE(run.err.find("card 02-00-00-00-00-02 reports gateway 'N/A', which is not an "
                           "address: left empty"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("reports hostname 'a\\x09b', which contains a control character"),
              std::string::npos);
}

} // namespace
} // namespace norvane::cli::testing
