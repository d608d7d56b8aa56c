#include "FakeLan.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

constexpr const char* PASSWORD = "Pa55-w0rd";
constexpr const char16_t* LOCKED = u"02-00-00-00-00-05";
constexpr const char16_t* TWO_SEGMENTS = u"02-00-00-00-00-04";

class ApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("apply-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ResetLan();
    }

    // Five cards: one heard on both addresses, one with a password; a tunnel that is not
    // scanned; nothing sent yet.
    void ResetLan() {
        h.Reset();
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"},
                        {"eth2", "198.51.100.1", "255.255.255.0"}};
        h.lan.others = {{"tun0", "10.8.0.2", "255.255.255.255"}};
        h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.11", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-02", "192.0.2.12", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-03", "198.51.100.13", "198.51.100.1"),
                       SimulatorCard("02-00-00-00-00-04", "192.0.2.14", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-05", "192.0.2.15", "192.0.2.1")};
        h.lan.Card(TWO_SEGMENTS).segments.push_back("198.51.100.1");
        h.lan.Card(LOCKED).settings.password = u"Pa55-w0rd";
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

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

    int Commands(const std::u16string& mac) { return h.lan.CommandsTo(mac); }

    Harness h;

private:
    std::filesystem::path dir_;
};

TEST_F(ApplyTest, SendsOneCommandToEachCardThatDiffersThenChecksAllWithOneScan) {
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
    EXPECT_EQ(h.lan.Scans(), 4u) << "one scan before and one after, from both addresses";
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-03").settings.ip, u"198.51.100.13") << "empty: kept";
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-03").settings.hn, u"line-3");
    EXPECT_NE(run.err.find("Applied the plan: applied 3, unchanged 1"), std::string::npos)
        << run.err;

    const CliRun again = h.Run({"apply", plan});
    EXPECT_EQ(again.status, ExitStatus::Success) << again.err;
    EXPECT_EQ(h.lan.Commands().size(), 3u) << "the same plan again sends nothing";
    EXPECT_EQ(h.pauses.size(), 1u) << "nor pauses or scans again";
    EXPECT_EQ(h.lan.Scans(), 6u);
    EXPECT_NE(again.err.find("unchanged 4"), std::string::npos) << again.err;
}

TEST_F(ApplyTest, APlanCanComeFromStandardInput) {
    h.stdin_text = "[{\"mac\": \"02-00-00-00-00-01\", \"hostname\": \"from-stdin\"}]";
    const CliRun run = h.Run({"apply", "-"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(h.lan.Card(u"02-00-00-00-00-01").settings.hn, u"from-stdin");
}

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
        {"a broadcast address", "02-00-00-00-00-01,192.0.2.255,\n",
         "192.0.2.255 is the broadcast address of its mask 255.255.255.0"},
        {"a host name the card would change", "02-00-00-00-00-01,,\"a?;b\"\n",
         "plan.csv:2: column hostname: the value contains ';'"},
    };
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

TEST_F(ApplyTest, EachCardsResultAndTheExitStatusFollowTheVerifyingScan) {
    struct Case {
        const char* name;
        std::function<void(FakeLan&)> arrange;
        ExitStatus status;
        std::string out;
    };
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
        // A card whose password is not known gets an empty one: the stdin line is empty.
        h.stdin_text = "\n";
        const CliRun run = h.Run({"apply", "--password-stdin",
                                  Plan("02-00-00-00-00-01,192.0.2.21,\n"
                                       "02-00-00-00-00-02,192.0.2.22,\n")});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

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
    const std::string right = File("right", "# cards of line 4\n02-00-00-00-00-05\tPa55-w0rd\r\n");
    const std::string wrong = File("wrong", "02-00-00-00-00-05\tpa55-w0rd\n");
    const std::string other = File("other", "02-00-00-00-00-01\tPa55-w0rd\n");
    const std::string shared = File("shared", "02-00-00-00-00-05\tPa55-w0rd\n", Readers::Everyone);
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
         "02-00-00-00-00-05 has a password and none was given for it"},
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
         "02-00-00-00-00-05 has a password and none was given for it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLan();
        h.stdin_text = c.stdin_text;
        h.terminal_answers = c.terminal;
        std::vector<std::string> arguments{"apply", plan};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("a55-w0rd"), std::string::npos);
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
    EXPECT_TRUE(h.terminal_asked.empty()) << "the locked card is already as planned";
}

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
    EXPECT_EQ(
        json.out,
        "[\n  {\"mac\": \"02-00-00-00-00-01\", \"result\": \"would change\", \"changes\": "
        "[{\"column\": \"ip\", \"from\": \"192.0.2.11\", \"to\": \"192.0.2.21\"}, "
        "{\"column\": \"hostname\", \"from\": \"cardsim\", \"to\": \"line-1\"}]},\n"
        "  {\"mac\": \"02-00-00-00-00-02\", \"result\": \"unchanged\", \"changes\": []}\n]\n");
    EXPECT_TRUE(h.lan.Commands().empty());
    EXPECT_TRUE(h.pauses.empty());
}

TEST_F(ApplyTest, TheJsonResultsCarryWhatStillDiffers) {
    h.lan.Card(u"02-00-00-00-00-02").settings.password = u"other";
    h.stdin_text = "\n";
    const CliRun run =
        h.Run({"apply", Plan("02-00-00-00-00-02,192.0.2.22,\n"), "--json", "--password-stdin"});
    EXPECT_EQ(run.status, ExitStatus::NotApplied);
    EXPECT_EQ(run.out, "[\n  {\"mac\": \"02-00-00-00-00-02\", \"result\": \"still different\", "
                       "\"differences\": [{\"column\": \"ip\", \"sent\": \"192.0.2.22\", "
                       "\"reported\": \"192.0.2.12\"}]}\n]\n");
}

TEST_F(ApplyTest, AnExportAppliedAgainSendsNothing) {
    h.lan.Card(u"02-00-00-00-00-02").settings.gw = u"N/A";
    h.lan.Card(u"02-00-00-00-00-03").settings.dhcp = u"ON";
    for (const char* format : {"--csv", "--json"}) {
        SCOPED_TRACE(format);
        const CliRun exported = h.Run({"export", format});
        ASSERT_EQ(exported.status, ExitStatus::Success) << exported.err;
        EXPECT_EQ(exported.out.find("Pa55"), std::string::npos);
        const CliRun applied = h.Run({"apply", File("export", exported.out)});
        EXPECT_EQ(applied.status, ExitStatus::Success) << applied.err;
        EXPECT_NE(applied.err.find("unchanged 5"), std::string::npos) << applied.err;
        EXPECT_TRUE(h.lan.Commands().empty());
    }
}

TEST_F(ApplyTest, ExportWritesEveryCardsSettingsAsAPlan) {
    h.lan.cards.resize(2);
    h.lan.Card(u"02-00-00-00-00-02").settings.gw = u"N/A";
    h.lan.Card(u"02-00-00-00-00-02").settings.hn = u"a\tb";
    const CliRun run = h.Run({"export"});
    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.11,255.255.255.0,0.0.0.0,off,cardsim,0.0.0.0,"
                       "0.0.0.0\n"
                       "02-00-00-00-00-02,192.0.2.12,255.255.255.0,,off,,0.0.0.0,0.0.0.0\n");
    EXPECT_NE(run.err.find("card 02-00-00-00-00-02 reports gateway \"N/A\", which is not an "
                           "address: left empty"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("reports hostname \"a\\tb\", which contains a control character"),
              std::string::npos);
}

} // namespace
} // namespace norvane::cli::testing
