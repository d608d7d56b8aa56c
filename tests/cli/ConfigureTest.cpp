/*
 * Runs the configure command from start to end against a fake network with one open and one
 * password-protected card, and checks the exit status, both output streams, the commands sent and
 * the cards' settings afterwards. A run scans, picks the card by MAC, obtains a password if
 * needed, sends one command and, unless told not to, pauses and scans again to compare. The
 * harness holds all the state: tests arrange cards, standard input or terminal answers before the
 * run and read scans, pauses and prompts after it. Table tests rebuild that state for each row,
 * since a run changes the cards.
 */
#include "FakeLan.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

constexpr const char* OPEN_CARD = "02-00-00-00-00-01";
constexpr const char* LOCKED_CARD = "02-00-00-00-00-02";
constexpr const char* PASSWORD = "s3cret-Pw";

// Members are public because the table rows hold plain lambdas that take the fixture by reference
// and arrange it from outside the class.
class ConfigureTest : public ::testing::Test {
public:
    // Also called by hand inside loops, so it must restore everything: the reset comes first and
    // the interfaces and cards are then assigned anew. Without it, a setting changed by one row or
    // a command recorded there would leak into the next.
    void SetUp() override {
        h.Reset();
        h.lan.locals = {{"eth0", "192.0.2.10", "255.255.255.0"},
                        {"eth1", "198.51.100.10", "255.255.255.0"}};
        // Loopback is kept apart from the ordinary interfaces. The scan counts below come to two
        // per round, one for each entry in locals, so this one is not scanned by default.
        h.lan.others = {{"lo", "127.0.0.1", "255.0.0.0"}};
        FakeCard open;
        // The card hears broadcasts sent from the first interface alone, although scans go out
        // from both.
        open.segments = {"192.0.2.10"};
        open.settings.mac = DecodeWireText(OPEN_CARD);
        // A copy of the open card, so the two differ only in MAC, IP and password; the segment and
        // the host name are shared.
        FakeCard locked = open;
        locked.settings.mac = DecodeWireText(LOCKED_CARD);
        locked.settings.ip = u"192.0.2.21";
        locked.settings.password = DecodeWireText(PASSWORD);
        // The order matters to later tests: one removes the last card to get rid of the locked
        // one, and another copies the first to make a third card.
        h.lan.cards = {open, locked};
    }

    // Gives the fake around the card, for its behaviour: ignoring commands, falling silent,
    // restarting, or which segments reach it. The reference points into the card list, so it must
    // not be kept across SetUp or a change to that list.
    FakeCard& Fake(const std::string& mac) { return h.lan.Card(DecodeWireText(mac)); }

    // Gives the settings the card holds now, which a successful command changes; reading them
    // after a run shows what really reached the card.
    cardsim::Card& Card(const std::string& mac) { return Fake(mac).settings; }

    Harness h;
};

TEST_F(ConfigureTest, SendsTheCardsSettingsWithTheGivenOnesReplacedAndChecksThem) {
    const CliRun run =
        h.Run({"configure", OPEN_CARD, "--ip", "192.0.2.30", "--hostname", "line-4"});

    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "applied\n");
    // Only the IP and host name come from the arguments. The other values are those the first scan
    // reported, because the command carries the full set of settings and not just the changes.
    const std::string expected = "Configure: 02-00-00-00-00-01;Password: ;IP = 192.0.2.30;"
                                 "SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;HN = line-4;"
                                 "DNS1 = 192.0.2.53;DNS2 = 0.0.0.0;";
    EXPECT_EQ(h.lan.Commands(), std::vector<std::string>{expected});
    EXPECT_EQ(h.pauses, std::vector<int>{1000});
    EXPECT_EQ(h.lan.Scans(), 4u) << "a scan before and one after, from both addresses";
    EXPECT_EQ(Card(OPEN_CARD).ip, u"192.0.2.30");
}

TEST_F(ConfigureTest, EveryOptionReachesItsSegment) {
    // Every setting differs from the card's own, so a value placed in the wrong segment would
    // show. The empty --hostname= must clear the name, giving "HN = ;", and not fall back to the
    // reported one.
    const CliRun run = h.Run({"configure", OPEN_CARD, "--ip=10.1.2.3", "--mask=255.255.0.0",
                              "--gateway=10.1.0.1", "--dhcp=on", "--hostname=", "--dns1=10.1.0.53",
                              "--dns2=10.1.0.54", "--address=192.0.2.10"});

    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(h.lan.Commands(),
              std::vector<std::string>{"Configure: 02-00-00-00-00-01;Password: ;IP = 10.1.2.3;"
                                       "SN = 255.255.0.0;GW = 10.1.0.1;DHCP = ON;HN = ;"
                                       "DNS1 = 10.1.0.53;DNS2 = 10.1.0.54;"});
}

TEST_F(ConfigureTest, AnAddressTheCardDoesNotReportIsSentEmptyAsTheDialogDoes) {
    // N/A is a report that there is no value, not an address to send back. The command carries an
    // empty gateway instead, and the error stream tells the user what was replaced.
    Card(OPEN_CARD).gw = u"N/A";
    const CliRun run = h.Run({"configure", OPEN_CARD, "--hostname", "x"});

    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    ASSERT_FALSE(h.lan.Commands().empty());
    EXPECT_NE(h.lan.Commands()[0].find(";GW = ;"), std::string::npos);
    EXPECT_NE(run.err.find("gw 'N/A'"), std::string::npos);
}

TEST_F(ConfigureTest, TheOutcomeFollowsWhatTheCardReportsAfterwards) {
    struct Case {
        const char* name;
        std::function<void(ConfigureTest&)> arrange;
        std::vector<std::string> arguments;
        ExitStatus status;
        std::string out;
        // Needed for password changes because a scan does not report the password: the program
        // prints the same words whether the card took it or not, and only the fake's own state
        // tells the two apart.
        const char16_t* password_after = nullptr; // of the locked card; none: not looked at
    };
    // The check compares reported settings, so a command that was sent can still end as
    // NotApplied. In the first row DHCP is turned on along with a new IP, and the expected
    // differences name DHCP and the host name but not the IP. Where a password is read from
    // standard input, the first line is the current one and the second the new one.
    const Case cases[] = {
        {"a card that ignores the command still reports its old settings",
         [](ConfigureTest& t) { t.Fake(OPEN_CARD).ignores_commands = true; },
         {"configure", OPEN_CARD, "--ip", "192.0.2.30", "--dhcp", "on", "--hostname", "h2"},
         ExitStatus::NotApplied,
         "dhcp: sent ON, card reports OFF\nhn: sent h2, card reports press-7\n"},
        {"a wrong password leaves the settings as they were",
         [](ConfigureTest& t) { t.h.stdin_text = "not-it\n"; },
         {"configure", LOCKED_CARD, "--ip", "192.0.2.31", "--password-stdin"},
         ExitStatus::NotApplied,
         "ip: sent 192.0.2.31, card reports 192.0.2.21\n"},
        {"the right password applies them",
         [](ConfigureTest& t) { t.h.stdin_text = std::string(PASSWORD) + "\n"; },
         {"configure", LOCKED_CARD, "--ip", "192.0.2.31", "--password-stdin"},
         ExitStatus::Success,
         "applied\n"},
        {"a card that falls silent no longer answers",
         [](ConfigureTest& t) { t.Fake(OPEN_CARD).falls_silent_after_command = true; },
         {"configure", OPEN_CARD, "--ip", "192.0.2.30"},
         ExitStatus::NoAnswer,
         "no answer\n"},
        {"without verification the command is only sent",
         [](ConfigureTest& t) { t.Fake(OPEN_CARD).ignores_commands = true; },
         {"configure", OPEN_CARD, "--ip", "192.0.2.30", "--no-verify"},
         ExitStatus::Success,
         "sent\n"},
        {"a new password alone with the right current one is sent, as no scan can tell more",
         [](ConfigureTest& t) { t.h.stdin_text = std::string(PASSWORD) + "\nfresh-1\n"; },
         {"configure", LOCKED_CARD, "--new-password", "--password-stdin"},
         ExitStatus::Success,
         "password sent\n",
         u"fresh-1"},
        {"a new password alone with a wrong current one is ignored by the card: the same words",
         [](ConfigureTest& t) { t.h.stdin_text = "not-it\nfresh-1\n"; },
         {"configure", LOCKED_CARD, "--new-password", "--password-stdin"},
         ExitStatus::Success,
         "password sent\n",
         u"s3cret-Pw"},
        {"a new password with a host name and a wrong current one: the host name tells",
         [](ConfigureTest& t) { t.h.stdin_text = "not-it\nfresh-1\n"; },
         {"configure", LOCKED_CARD, "--new-password", "--password-stdin", "--hostname", "h3"},
         ExitStatus::NotApplied,
         "hn: sent h3, card reports press-7\n",
         u"s3cret-Pw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before arrange, which would otherwise have its changes wiped out.
        SetUp();
        c.arrange(*this);
        const CliRun run = h.Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        if (c.password_after) {
            EXPECT_EQ(Card(LOCKED_CARD).password, c.password_after);
        }
    }
}

TEST_F(ConfigureTest, NoVerifyNeitherWaitsNorScansAgain) {
    // Sets DHCP to off, which still counts as a setting to change, so the command is sent. Two
    // scans are one round over the two interfaces; a check would have made it four.
    h.Run({"configure", OPEN_CARD, "--dhcp", "off", "--no-verify"});
    EXPECT_TRUE(h.pauses.empty());
    EXPECT_EQ(h.lan.Scans(), 2u);
}

TEST_F(ConfigureTest, ACardThatRestartsIsScannedForUntilItAnswersOrTheWaitEnds) {
    struct Case {
        const char* name;
        std::function<void(ConfigureTest&)> arrange;
        std::vector<std::string> options;
        ExitStatus status;
        std::string out;
        std::vector<int> pauses; // one before each check scan
        std::vector<std::string> messages;
    };
    // Builds the arrange step for a card that is away for the given time after a command. The
    // duration is captured by value because the returned lambda outlives this call.
    const auto restarts = [](int ms) {
        return [ms](ConfigureTest& t) {
            t.Fake(OPEN_CARD).restart_ms = std::chrono::milliseconds(ms);
        };
    };
    // Checks come one second apart and the first is always preceded by a pause, even with a wait
    // of 0. A card away for 2 s misses the check at 1 s and answers the one at 2 s, hence two
    // pauses; 29.0 s left after the first shows a default wait of 30 s. With a wait of 3000 ms the
    // checks fall at 1, 2 and 3 s, and then the card is given up.
    const Case cases[] = {
        {"a card that restarts for 2 s is applied with the default wait",
         restarts(2000),
         {},
         ExitStatus::Success,
         "applied\n",
         {1000, 1000},
         {"Not answered since the command: 02-00-00-00-00-01; scanning again (29.0 s left)\n",
          "Answered 2.0 s after the command: 02-00-00-00-00-01\n"}},
        {"with --wait-ms 0 the check is one scan, and that card is gone",
         restarts(2000),
         {"--wait-ms", "0"},
         ExitStatus::NoAnswer,
         "no answer\n",
         {1000},
         {"The card 02-00-00-00-00-01 no longer answers a scan (--wait-ms 0): it may still be "
          "restarting (a longer --wait-ms gives it more time)"}},
        {"a card that answers the first check costs no further scan",
         [](ConfigureTest&) {},
         {},
         ExitStatus::Success,
         "applied\n",
         {1000},
         {}},
        {"a restart longer than the wait is gone when the wait ends",
         restarts(10000),
         {"--wait-ms", "3000"},
         ExitStatus::NoAnswer,
         "no answer\n",
         {1000, 1000, 1000},
         {"; scanning again (2.0 s left)\n", "; scanning again (1.0 s left)\n",
          "no longer answers a scan (--wait-ms 3000)"}},
        {"a silent card is not called gone when the last scan missed an address",
         [](ConfigureTest& t) {
             t.Fake(OPEN_CARD).falls_silent_after_command = true;
             // One address cannot be scanned, so silence proves nothing: the card might have
             // answered there. The run therefore ends as a plain failure with nothing on standard
             // output, and not as "no answer".
             t.h.lan.failing = {"198.51.100.10"};
         },
         {"--wait-ms", "2000"},
         ExitStatus::Failure,
         "",
         {1000, 1000},
         {"norvane-cli: the check could not scan every address\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange(*this);
        std::vector<std::string> arguments = {"configure", OPEN_CARD, "--ip", "192.0.2.30"};
        // An empty option list leaves the default wait in force.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(h.pauses, c.pauses);
        // Scanning again must not send the settings again: there is one command however many
        // checks follow.
        EXPECT_EQ(h.lan.CommandsTo(DecodeWireText(OPEN_CARD)), 1);
        for (const std::string& message : c.messages)
            EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
        // The first check is not announced, so three pauses mean two progress lines. The
        // subtraction relies on each row expecting at least one pause, as an empty list would wrap
        // around.
        const std::size_t progress = c.pauses.size() - 1;
        std::size_t lines = 0;
        for (auto at = run.err.find("Not answered since"); at != std::string::npos;
             at = run.err.find("Not answered since", at + 1))
            ++lines;
        EXPECT_EQ(lines, progress) << "one line before each scan again";
    }
}

TEST_F(ConfigureTest, ACheckThatHearsNoCardGivesNoAdviceAboutTheNetwork) {
    // Removes the locked card, so that nothing at all answers while the open one restarts. With
    // another card still answering, the advice would not be due anyway and the test would prove
    // nothing.
    h.lan.cards.pop_back();
    Fake(OPEN_CARD).restart_ms = std::chrono::milliseconds(2000);
    const CliRun run = h.Run({"configure", OPEN_CARD, "--hostname", "h2"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.err.find("No card answered"), std::string::npos)
        << "the card was heard a moment ago: cables and firewalls are not the question\n"
        << run.err;
}

TEST_F(ConfigureTest, RefusalsSendNoCommand) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string stdin_text;
        // Bad option values are found while parsing, before any network traffic. A wrong MAC or a
        // password problem can only be judged once the scan has shown which cards exist and which
        // of them have a password.
        bool scans; // whether the refusal comes only after the first scan
        std::string message;
    };
    // The rows with new passwords start standard input with an empty line: that is the current
    // password of the open card, which has none, and the line after it is the new one. If only the
    // empty line is there, the new password is missing and the run is refused.
    const Case cases[] = {
        {"an IP with a part above 255",
         {"configure", OPEN_CARD, "--ip", "192.0.2.300"},
         "",
         false,
         "not a dotted-decimal IPv4 address"},
        {"a gateway that is a host name",
         {"configure", OPEN_CARD, "--gateway", "router"},
         "",
         false,
         "not a dotted-decimal"},
        {"a DNS server with three parts",
         {"configure", OPEN_CARD, "--dns1", "10.0.1"},
         "",
         false,
         "not a dotted-decimal"},
        {"a mask with a hole",
         {"configure", OPEN_CARD, "--mask", "255.0.255.0"},
         "",
         false,
         "not a subnet mask"},
        {"a host name with ';'",
         {"configure", OPEN_CARD, "--hostname", "a;IP = 1.1.1.1"},
         "",
         false,
         "contains ';'"},
        {"a host name outside ASCII",
         {"configure", OPEN_CARD, "--hostname",
          "pr\xc3\xbc"
          "f"},
         "",
         false,
         "7-bit ASCII"},
        {"a host name longer than a card keeps",
         {"configure", OPEN_CARD, "--hostname", std::string(64, 'h')},
         "",
         false,
         "--hostname: the name is 64 characters long, and a card keeps 63 at most"},
        {"DHCP neither on nor off",
         {"configure", OPEN_CARD, "--dhcp", "yes"},
         "",
         false,
         "neither on nor off"},
        {"a MAC that no card reported",
         {"configure", "02-00-00-00-00-99", "--ip", "192.0.2.30"},
         "",
         true,
         "no card reported MAC 02-00-00-00-00-99"},
        {"a MAC in the wrong case", {"configure", "02-00-00-00-00-0a", "--dhcp=on"}, "", true, ""},
        {"a current password with ';'",
         {"configure", LOCKED_CARD, "--password-stdin", "--dhcp=on"},
         "a;b\n",
         true,
         "contains ';'"},
        {"an empty password line for a card that has one",
         {"configure", LOCKED_CARD, "--password-stdin", "--dhcp=on"},
         "\n",
         true,
         "the password given for 02-00-00-00-00-02 is empty, but the card has one; nothing was "
         "sent"},
        {"a new password outside ASCII",
         {"configure", OPEN_CARD, "--password-stdin", "--new-password"},
         "\nm\xc3\xa4h\n",
         true,
         "7-bit ASCII"},
        {"no password line on standard input",
         {"configure", LOCKED_CARD, "--password-stdin", "--dhcp=on"},
         "",
         true,
         "02-00-00-00-00-02 has a password and standard input held no password line for it"},
        {"no new password line on standard input",
         {"configure", OPEN_CARD, "--password-stdin", "--new-password"},
         "\n",
         true,
         "no new password could be read (standard input held no line for it after the current "
         "one)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Adds a third card whose MAC ends in 0A, so the row that asks for 0a has a card differing
        // from it in letter case alone. It must be added after SetUp, which replaces the list.
        h.lan.cards.push_back(h.lan.cards[0]);
        h.lan.cards.back().settings.mac = u"02-00-00-00-00-0A";
        h.stdin_text = c.stdin_text;
        const CliRun run = h.Run(c.arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_TRUE(h.lan.Commands().empty());
        EXPECT_EQ(h.lan.Scans() > 0, c.scans);
        // Looks at the error stream only; standard output must stay empty, so a script reading it
        // does not take a refusal for a result.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(ConfigureTest, AMacTypedInAnotherCaseOrWithOtherSeparatorsGetsAHint) {
    Card(OPEN_CARD).mac = u"02-00-00-00-00-0A";
    // Each spelling has the same twelve hexadecimal digits as the card's MAC but differs in case,
    // separators or both. The hint offers the exact form and does not accept the typed one, so the
    // user confirms the card by typing it again.
    for (const char* typed : {"02-00-00-00-00-0a", "02:00:00:00:00:0A", "02:00:00:00:00:0a",
                              "0200.0000.000a", "02000000000A"}) {
        SCOPED_TRACE(typed);
        const CliRun run = h.Run({"configure", typed, "--ip", "192.0.2.30"});
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(std::string("no card reported MAC ") + typed +
                               "; nothing was sent (MACs are compared exactly: did you mean "
                               "02-00-00-00-00-0A?)"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("--help"), std::string::npos) << "help is offered for bad arguments";
    }
}

TEST_F(ConfigureTest, TheTerminalIsAskedOnlyForACardThatReportsAPassword) {
    h.Run({"configure", OPEN_CARD, "--ip", "192.0.2.30"});
    // Checked before the second run, as the harness is not reset in between and the prompts add
    // up.
    EXPECT_TRUE(h.prompts.empty());

    h.terminal_answers = {PASSWORD};
    const CliRun run = h.Run({"configure", LOCKED_CARD, "--ip", "192.0.2.31"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(h.prompts, std::vector<std::string>{"Password of card 02-00-00-00-00-02: "});
    // Takes the last command because the first one, to the open card, is still in the list.
    EXPECT_NE(h.lan.Commands().back().find(std::string(";Password: ") + PASSWORD + ";"),
              std::string::npos);
}

TEST_F(ConfigureTest, WithoutATerminalAPasswordCardIsRefused) {
    // Having no terminal is different from an empty answer typed at one: here nothing can be
    // asked, so the message has to point to another way of giving the password.
    h.has_terminal = false;
    const CliRun run = h.Run({"configure", LOCKED_CARD, "--ip", "192.0.2.31"});
    EXPECT_EQ(run.status, ExitStatus::Usage);
    EXPECT_NE(run.err.find("--password-stdin"), std::string::npos);
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(ConfigureTest, ANewPasswordTypedDifferentlyTwiceIsRefused) {
    // The open card needs no current password, so both answers go to the two prompts for the new
    // one. A typing mistake in a hidden entry would otherwise lock the user out of the card.
    h.terminal_answers = {"n3w-Secret", "n3w-Secreet"};
    const CliRun run = h.Run({"configure", OPEN_CARD, "--new-password"});
    EXPECT_EQ(run.status, ExitStatus::Usage);
    EXPECT_NE(run.err.find("norvane-cli: the two new passwords differ; nothing was sent\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(h.prompts, (std::vector<std::string>{"New password: ", "New password again: "}));
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(ConfigureTest, ATerminalThatKeepsEchoOnIsNotAskedAndNothingIsSent) {
    // Covers both kinds of question, the current password and a new one. If echo cannot be
    // switched off, the typed password would be readable on the screen, so the program refuses
    // before asking.
    h.terminal_keeps_echo = true;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"configure", LOCKED_CARD, "--ip", "192.0.2.31"},
          std::vector<std::string>{"configure", OPEN_CARD, "--new-password"}}) {
        const CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find("give it with --password-stdin or --password-file instead; "
                               "nothing was sent"),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(h.lan.Commands().empty());
    }
}

TEST_F(ConfigureTest, StandardInputGivesTheCurrentPasswordFirstEvenForAnOpenCard) {
    // The lines end in CR LF, and the command must hold "fresh-one" without the CR. The first line
    // is used up as the current password even though the open card has none; it is not sent, and
    // the Password segment stays empty.
    h.stdin_text = "unused\r\nfresh-one\r\n";
    const CliRun run =
        h.Run({"configure", OPEN_CARD, "--password-stdin", "--new-password", "--no-verify"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    ASSERT_EQ(h.lan.Commands().size(), 1u);
    // 76 characters reach just into the IP value: 29 for the MAC segment, 11 for the empty
    // password, 25 for the new password and 11 for "IP = 192.0.". This fixes the place of the new
    // password, after the current one and before the settings.
    EXPECT_EQ(h.lan.Commands()[0].substr(0, 76),
              "Configure: 02-00-00-00-00-01;Password: ;New Password = fresh-one;IP = 192.0.");
}

TEST_F(ConfigureTest, PasswordsNeverReachTheOutputs) {
    // The answers are used in order: the current password, the new one, and the new one again.
    h.terminal_answers = {PASSWORD, "n3w-Secret", "n3w-Secret"};
    // Runs with --verbose because that is where extra detail about the exchange could let a
    // password slip out.
    const CliRun run =
        h.Run({"configure", LOCKED_CARD, "--new-password", "--ip", "192.0.2.31", "--verbose"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(Card(LOCKED_CARD).password, u"n3w-Secret");
    for (const std::string& stream : {run.out, run.err}) {
        EXPECT_EQ(stream.find(PASSWORD), std::string::npos);
        EXPECT_EQ(stream.find("n3w-Secret"), std::string::npos);
    }
    EXPECT_NE(run.err.find("cannot show whether the password changed"), std::string::npos);
}

TEST_F(ConfigureTest, ACommandTheSimulatedCardCannotReadFailsTheTest) {
    // Talks to the fake network directly, without the program, to check the checker: other tests
    // can trust that a badly formed command does not pass unnoticed.
    const auto endpoint = h.lan.CreateEndpoint();
    endpoint->SetBoundIP("192.0.2.10");
    // The first command has the password after the IP and lacks further segments; the second has
    // them all but misses the ';' that closes the last one.
    const char16_t* const malformed[] = {
        u"Configure: 02-00-00-00-00-01;IP = 1.2.3.4;Password: ;",
        u"Configure: 02-00-00-00-00-01;Password: ;IP = 1.2.3.4;SN = ;GW = ;DHCP = OFF;HN = ;"
        u"DNS1 = ;DNS2 = ",
    };
    // The macro passes only if the broadcast reports exactly one non-fatal failure with this text,
    // so the failure raised by the fake is the expected result here.
    for (const char16_t* command : malformed)
        EXPECT_NONFATAL_FAILURE(endpoint->Broadcast(command, DISCOVERY_PORT),
                                "a card could not read the command");
    EXPECT_EQ(Card(OPEN_CARD).ip, u"192.0.2.20");
}

TEST_F(ConfigureTest, TheCommandGoesOnlyFromTheAddressTheCardWasHeardOn) {
    for (const char* address : {"192.0.2.10", "198.51.100.10"}) {
        SCOPED_TRACE(address);
        SetUp();
        // Moves the card to the segment under test, so that in the second round it is heard on the
        // other interface alone.
        Fake(LOCKED_CARD).segments = {address};
        h.terminal_answers = {PASSWORD};
        const CliRun run = h.Run({"configure", LOCKED_CARD, "--hostname", "moved"});
        EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
        std::vector<std::string> from;
        // The record of sent datagrams includes the scans, which go out from both addresses; only
        // commands are kept for the comparison.
        for (const SentDatagram& datagram : h.lan.Sent())
            if (datagram.text.starts_with("Configure: "))
                from.push_back(datagram.from);
        EXPECT_EQ(from, std::vector<std::string>{address}) << "its password goes nowhere else";
        EXPECT_NE(run.err.find(std::string("Sent the settings to 02-00-00-00-00-02 from ") +
                               address + "\n"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(ConfigureTest, ASendThatFailsWhereTheCardWasHeardFailsWithoutTryingElsewhere) {
    // The card hears both addresses, so a second way to reach it exists and the test can show that
    // it is not tried.
    Fake(OPEN_CARD).segments = {"192.0.2.10", "198.51.100.10"};
    h.lan.unsendable = {DecodeWireText(OPEN_CARD)};
    const CliRun run = h.Run({"configure", OPEN_CARD, "--ip", "192.0.2.30"});
    EXPECT_EQ(run.status, ExitStatus::Failure) << run.err;
    EXPECT_TRUE(h.lan.Commands().empty()) << "from no other address either";
    EXPECT_TRUE(h.pauses.empty()) << "nothing to check";
    EXPECT_NE(run.err.find("norvane-cli: could not send the settings to 02-00-00-00-00-01 from "),
              std::string::npos)
        << run.err;
    // The system's reason is expected once, inside this message; the next check makes sure that it
    // is not also reported on a line of its own.
    EXPECT_NE(run.err.find(", where it was heard: No buffer space available\n"), std::string::npos);
    EXPECT_EQ(run.err.find("send from"), std::string::npos) << "the reason once: " << run.err;
}

TEST_F(ConfigureTest, TheCurrentPasswordMayComeFromAPasswordFile) {
    struct Case {
        const char* name;
        std::string file;
        ExitStatus status;
        std::string message;
    };
    // In the first row a comment line comes before the card's entry, and a tab separates the MAC
    // from the password. A missing entry and an entry with an empty password are told apart by
    // their messages, though both end in a usage error.
    const Case cases[] = {
        {"the card's line", "# line 4\n02-00-00-00-00-02\ts3cret-Pw\n", ExitStatus::Success,
         "applied"},
        {"no line for the card", "02-00-00-00-00-01\ts3cret-Pw\n", ExitStatus::Usage,
         "02-00-00-00-00-02 has a password and the password file "},
        {"an empty password for the card", "02-00-00-00-00-02\t\n", ExitStatus::Usage,
         "the password given for 02-00-00-00-00-02 is empty, but the card has one"},
    };
    const auto path = std::filesystem::path(::testing::TempDir()) / "configure-passwords";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Written again for every row with access for the owner alone, as the file holds
        // passwords.
        WriteTestFile(path, c.file, Readers::OwnerAlone);
        const CliRun run = h.Run(
            {"configure", LOCKED_CARD, "--ip", "192.0.2.31", "--password-file", path.string()});
        EXPECT_EQ(run.status, c.status) << run.err;
        // Both streams are searched together because "applied" goes to standard output and the
        // refusals to the error stream.
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
        EXPECT_TRUE(h.prompts.empty()) << "the terminal is not asked";
        EXPECT_EQ(h.lan.Commands().empty(), c.status == ExitStatus::Usage);
        EXPECT_EQ(Card(LOCKED_CARD).ip == u"192.0.2.31", c.status == ExitStatus::Success);
    }
    // Runs without SetUp on purpose. The two scans counted below are left from the last row, which
    // was refused after its first round; had this run scanned as well, there would be four.
    const CliRun missing = h.Run({"configure", LOCKED_CARD, "--ip", "192.0.2.32", "--password-file",
                                  path.string() + "-none"});
    EXPECT_EQ(missing.status, ExitStatus::Usage);
    EXPECT_NE(missing.err.find("--password-file: "), std::string::npos) << missing.err;
    EXPECT_EQ(h.lan.Scans(), 2u) << "the file is read before the scan";
    std::filesystem::remove(path);
}

TEST_F(ConfigureTest, AnEmptyAnswerAtTheTerminalForACardWithAPasswordIsRefused) {
    // An answer was given, but it is empty. The scan has shown that the card has a password, so
    // the command would be ignored, and the run stops before sending it.
    h.terminal_answers = {""};
    const CliRun run = h.Run({"configure", LOCKED_CARD, "--ip", "192.0.2.31"});
    EXPECT_EQ(run.status, ExitStatus::Usage);
    EXPECT_NE(run.err.find("is empty, but the card has one; nothing was sent"), std::string::npos)
        << run.err;
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(ConfigureTest, ACardOutsideItsSubnetIsNamedOncePerRun) {
    struct Case {
        const char* name;
        std::string ip_before;
        std::string ip_sent;
        int lines;
    };
    const Case cases[] = {
        {"outside before and after", "10.9.9.9", "10.9.9.9", 1},
        {"moved into the subnet", "10.9.9.9", "192.0.2.40", 1},
        {"moved out of it: news", "192.0.2.40", "10.9.9.10", 1},
        {"moved from one outside address to another", "10.9.9.9", "10.9.9.10", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set on the card itself, so the first scan already reports it; the address given to --ip
        // shows up only in the check after the command.
        Card(OPEN_CARD).ip = DecodeWireText(c.ip_before);
        const CliRun run = h.Run({"configure", OPEN_CARD, "--ip", c.ip_sent});
        EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
        std::size_t lines = 0;
        for (std::size_t at = run.err.find("outside the subnet"); at != std::string::npos;
             at = run.err.find("outside the subnet", at + 1))
            ++lines;
        EXPECT_EQ(lines, static_cast<std::size_t>(c.lines)) << run.err;
    }
}

} // namespace
} // namespace norvane::cli::testing
