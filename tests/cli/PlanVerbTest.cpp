/*
 * Runs whole commands through Harness against a fake network and compares exit status, standard
 * output and standard error. The fixture tests pin down which address each card gets from plan and
 * which requests it refuses. The PlanAndApplyTest cases then save what plan or export wrote and
 * hand it to apply --dry-run, since the verbs have to agree on what a valid plan is. The last test
 * checks how scan marks address conflicts. Each test sets up the interfaces and cards in h.lan
 * before calling h.Run, because a run sees the network as it stands at that moment.
 */
#include "FakeLan.h"
#include "PlanReader.h"
#include "ReplyValues.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

class PlanVerbTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
        h.lan.cards = {SimulatorCard("02-00-00-00-00-03", "192.0.2.11", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-01", "192.0.2.12", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-02", "192.0.2.101", "192.0.2.1")};
    }

    Harness h;
};

// Going up from .100: card 01 gets .100; card 02 gets .101, which it holds itself; .102 is the
// gateway and is passed over; card 03 gets .103.
TEST_F(PlanVerbTest, GivesTheCardsConsecutiveFreeAddressesByMac) {
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100-192.0.2.120", "--mask",
                              "255.255.255.0", "--gateway", "192.0.2.102"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.100,255.255.255.0,192.0.2.102,off,,,\n"
                       "02-00-00-00-00-02,192.0.2.101,255.255.255.0,192.0.2.102,off,,,\n"
                       "02-00-00-00-00-03,192.0.2.103,255.255.255.0,192.0.2.102,off,,,\n")
        << "a card's own address is free for it; the gateway is skipped";
    EXPECT_NE(run.err.find("skipped 192.0.2.102: the gateway"), std::string::npos) << run.err;
    // Planning only reads from the network: no card may have been sent a command.
    EXPECT_TRUE(h.lan.Commands().empty());
}

// Scan order puts card 03 before card 01 although the --only options name them the other way
// round. Card 03 gets .100; .101 is held by card 02, which is not in this plan and so will not
// give it up; card 01 therefore gets .102.
TEST_F(PlanVerbTest, OnlyAndScanOrderChooseTheCardsAndTheirOrder) {
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100", "--only", "02-00-00-00-00-01",
                              "--only", "02-00-00-00-00-03", "--order", "scan", "--json"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out,
              "[\n  {\"mac\": \"02-00-00-00-00-03\", \"ip\": \"192.0.2.100\", \"mask\": \"\", "
              "\"gateway\": \"\", \"dhcp\": \"off\", \"hostname\": \"\", \"dns1\": \"\", "
              "\"dns2\": \"\"},\n"
              "  {\"mac\": \"02-00-00-00-00-01\", \"ip\": \"192.0.2.102\", \"mask\": \"\", "
              "\"gateway\": \"\", \"dhcp\": \"off\", \"hostname\": \"\", \"dns1\": \"\", "
              "\"dns2\": \"\"}\n]\n")
        << "192.0.2.101 stays with the card left out";
}

TEST_F(PlanVerbTest, SkipsEveryAddressOfThisComputerScannedOrNot) {
    const LocalInterface unscanned = {"eth7", "192.0.2.102", "255.255.255.0"};
    // The pointer to member chooses which list of the fake network receives the interface, so one
    // loop body serves both kinds. Neither list is the one for scanned interfaces, locals.
    const std::pair<const char*, std::vector<LocalInterface> FakeLan::*> cases[] = {
        {"a tunnel's address", &FakeLan::others},
        {"an address of an interface that is down", &FakeLan::down},
    };
    for (const auto& [name, list] : cases) {
        SCOPED_TRACE(name);
        SetUp();
        h.lan.*list = {unscanned};
        const CliRun run = h.Run({"plan", "--range", "192.0.2.100-192.0.2.120"});
        EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
        EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                           "02-00-00-00-00-01,192.0.2.100,,,off,,,\n"
                           "02-00-00-00-00-02,192.0.2.101,,,off,,,\n"
                           "02-00-00-00-00-03,192.0.2.103,,,off,,,\n");
        // The skipped address is also reported, so that the gap between .101 and .103 in the plan
        // is explained to the user.
        EXPECT_NE(run.err.find("skipped 192.0.2.102: this computer's"), std::string::npos)
            << run.err;
    }
}

TEST_F(PlanVerbTest, ANarrowMaskWithoutAnEndPlansOnlyInFirstsSubnet) {
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100", "--mask", "255.255.255.254",
                              "--only", "02-00-00-00-00-01", "--only", "02-00-00-00-00-02"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.100,255.255.255.254,,off,,,\n"
                       "02-00-00-00-00-02,192.0.2.101,255.255.255.254,,off,,,\n")
        << "a /31 has neither network nor broadcast address";
    EXPECT_NE(run.err.find("Planned 2 cards in 192.0.2.100-192.0.2.101;"), std::string::npos)
        << run.err;
}

TEST_F(PlanVerbTest, ACardPlannedOutsideTheSubnetItWasHeardOnIsWarnedAbout) {
    h.lan.locals.push_back({"eth2", "198.51.100.1", "255.255.255.0"});
    h.lan.cards.push_back(SimulatorCard("02-00-00-00-00-04", "198.51.100.14", "198.51.100.1"));
    // Plan and apply must give the same explanation. Only what precedes it differs: plan names the
    // card by its MAC, apply names the file and line.
    const std::string warning =
        "192.0.2.103 is outside the subnet of 198.51.100.1/255.255.255.0, where the card was "
        "heard: this computer needs an address there to reach it\n";
    // By MAC, cards 01 to 03 take .100 to .102, which leaves .103 for card 04.
    const CliRun planned = h.Run({"plan", "--range", "192.0.2.100"});
    EXPECT_EQ(planned.status, ExitStatus::Success) << planned.err;
    EXPECT_NE(planned.out.find("02-00-00-00-00-04,192.0.2.103,"), std::string::npos) << planned.out;
    EXPECT_NE(planned.err.find("norvane-cli: warning: card 02-00-00-00-00-04: " + warning),
              std::string::npos)
        << planned.err;
    EXPECT_EQ(planned.err.find("warning: card 02-00-00-00-00-01"), std::string::npos)
        << "the cards heard on 192.0.2.1 stay in its subnet";

    const std::string plan_file = ::testing::TempDir() + "/outside-segment.csv";
    WriteTestFile(plan_file, planned.out, Readers::OwnerAlone);
    const CliRun applied = h.Run({"apply", plan_file, "--dry-run"});
    EXPECT_EQ(applied.status, ExitStatus::Success) << applied.err;
    EXPECT_NE(applied.err.find("norvane-cli: warning: " + plan_file + ":5: " + warning),
              std::string::npos)
        << applied.err;
}

// The step is added from one card to the next: .100, .110, .120. In the host name, {n:02} is the
// card's number in the plan, counted from 1 and padded to two digits.
TEST_F(PlanVerbTest, AStepAndAHostNamePatternFillTheirColumns) {
    const CliRun run =
        h.Run({"plan", "--range", "192.0.2.100", "--step", "10", "--hostname", "press-{n:02}"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.100,,,off,press-01,,\n"
                       "02-00-00-00-00-02,192.0.2.110,,,off,press-02,,\n"
                       "02-00-00-00-00-03,192.0.2.120,,,off,press-03,,\n");
}

// Each of these ends with the usage status and an empty standard output, so a redirected plan file
// never receives part of a plan. Unless a case uses --only, all three cards of the fixture are to
// be planned.
TEST_F(PlanVerbTest, RefusesWhatItCannotPlan) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a range too small",
         {"plan", "--range", "192.0.2.100-192.0.2.101"},
         "the range 192.0.2.100-192.0.2.101 has 2 free addresses for 3 cards"},
        {"a /32 without an end: the one address of FIRST's subnet",
         {"plan", "--range", "192.0.2.100", "--mask", "255.255.255.255"},
         "the range 192.0.2.100-192.0.2.100 has 1 free address for 3 cards"},
        {"a /31 without an end: the two addresses of FIRST's subnet",
         {"plan", "--range", "192.0.2.100", "--mask", "255.255.255.254"},
         "the range 192.0.2.100-192.0.2.101 has 2 free addresses for 3 cards"},
        {"a /32 for one card on this computer's address",
         {"plan", "--range", "192.0.2.1", "--mask", "255.255.255.255", "--only",
          "02-00-00-00-00-01"},
         "the range 192.0.2.1-192.0.2.1 has 0 free addresses for 1 card"},
        {"an --only MAC no card reported",
         {"plan", "--range", "192.0.2.100", "--only", "02-00-00-00-00-0a"},
         "--only: no card reported MAC 02-00-00-00-00-0a"},
        {"no range", {"plan"}, "--range FIRST[-LAST] is needed"},
        {"a step of 0", {"plan", "--range", "192.0.2.100", "--step", "0"}, "--step: '0'"},
        {"a host name pattern with an unknown placeholder",
         {"plan", "--range", "192.0.2.100", "--hostname", "press-{m}"},
         "--hostname: host name pattern: the placeholder at character 7"},
        {"host names too long",
         {"plan", "--range", "192.0.2.100", "--hostname", std::string(62, 'a') + "{n:02}"},
         "64 characters long, and a card keeps 63 at most; no plan was written"},
        {"a range backwards",
         {"plan", "--range", "192.0.2.100-192.0.2.99"},
         "192.0.2.99 comes before 192.0.2.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = h.Run(c.arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Whatever the masks, plan writes only what apply accepts, or refuses and says why.
TEST(PlanAndApplyTest, EveryPlanWrittenPassesApplysChecks) {
    // What values holds depends on the table: an interface's address and mask, the masks to spread
    // over the cards, or command line arguments to append. An empty list leaves the option out.
    struct Named {
        const char* name;
        std::vector<std::string> values;
    };
    const Named local_masks[] = {
        {"a local /24", {"192.0.2.1", "255.255.255.0"}},
        {"a local /16", {"192.0.2.1", "255.255.0.0"}},
        {"no local address in the range's subnet", {"10.9.9.1", "255.255.255.0"}}};
    // The masks are dealt to the four cards in turn. With three of them, cards 1 to 4 get /24,
    // /16, /25 and /24 again.
    const Named card_masks[] = {
        {"cards on /24", {"255.255.255.0"}},
        {"cards on /16", {"255.255.0.0"}},
        {"cards on /25", {"255.255.255.128"}},
        {"cards on masks of their own", {"255.255.255.0", "255.255.0.0", "255.255.255.128"}}};
    const Named mask_options[] = {{"no --mask", {}},
                                  {"--mask /24", {"--mask", "255.255.255.0"}},
                                  {"--mask /16", {"--mask", "255.255.0.0"}}};
    const Named gateway_options[] = {
        {"no --gateway", {}}, {"--gateway on the range's first /24", {"--gateway", "192.0.2.1"}}};
    const std::string range = "192.0.2.253-192.0.3.9"; // across a /24 boundary
    const std::string plan_file = ::testing::TempDir() + "/every-plan.csv";
    for (const Named& local : local_masks)
        for (const Named& card_mask : card_masks)
            for (const Named& mask : mask_options)
                for (const Named& gateway : gateway_options) {
                    SCOPED_TRACE(std::string(local.name) + ", " + card_mask.name + ", " +
                                 mask.name + ", " + gateway.name);
                    // A new harness for each of the 72 combinations keeps the cards and interfaces
                    // of one from reaching the next.
                    Harness h;
                    h.lan.locals = {{"eth1", local.values[0], local.values[1]}};
                    for (int i = 0; i < 4; ++i) {
                        h.lan.cards.push_back(
                            SimulatorCard("02-00-00-00-00-0" + std::to_string(i + 1),
                                          "192.0.2." + std::to_string(11 + i), local.values[0]));
                        // This replaces the mask the simulated card reports. Without --mask the
                        // plan leaves the mask to the card, so the checks have to work with this
                        // value.
                        h.lan.cards.back().settings.sn =
                            DecodeWireText(card_mask.values[i % card_mask.values.size()]);
                    }
                    std::vector<std::string> arguments = {"plan", "--range", range};
                    arguments.insert(arguments.end(), mask.values.begin(), mask.values.end());
                    arguments.insert(arguments.end(), gateway.values.begin(), gateway.values.end());
                    const CliRun planned = h.Run(arguments);
                    // A refusal is a valid outcome, but only for a gateway or address outside the
                    // subnet and with nothing written. There is then no plan to hand to apply, so
                    // the combination ends here.
                    if (planned.status != ExitStatus::Success) {
                        EXPECT_EQ(planned.status, ExitStatus::Usage) << planned.err;
                        EXPECT_NE(planned.err.find("lies outside the subnet"), std::string::npos)
                            << planned.err;
                        EXPECT_EQ(planned.out, "");
                        continue;
                    }
                    WriteTestFile(plan_file, planned.out, Readers::OwnerAlone);
                    // The same harness is used again, so apply checks the plan against the very
                    // cards plan saw.
                    const CliRun applied = h.Run({"apply", plan_file, "--dry-run"});
                    EXPECT_EQ(applied.status, ExitStatus::Success)
                        << planned.out << planned.err << applied.err;
                }
}

// Every value a reply can carry, in one card's MAC and in another's host name: export and plan
// write it as the card reports it, leave it empty with a word (a setting) or leave the card out
// with a word (a MAC no plan can name), and apply reads what they wrote and finds each card by
// its MAC exactly. The plan names the host names: a card's own that cannot be sent back would
// have apply refuse the plan for another reason.
TEST(PlanAndApplyTest, WhatExportAndPlanWriteApplyReadsAndMatchesToItsCards) {
    const std::string plan_file = ::testing::TempDir() + "/round-trip.csv";
    for (const commission::testing::ReplyValue& value : commission::testing::ReplyValues()) {
        SCOPED_TRACE(value.name);
        Harness h;
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
        const auto bytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
        // Raw replies, listed under the local address that hears them, each with its sender's
        // address. They are built as bytes because the values under test may be ones a simulated
        // card could not be made to send. The first reply carries the value as its MAC, the second
        // as its host name.
        h.lan.extra["192.0.2.1"] = {
            {bytes(commission::testing::ReplyWith("", "192.0.2.50", "MAC", value.bytes)),
             "192.0.2.31"},
            {bytes(commission::testing::ReplyWith("02-00-00-00-00-0B", "192.0.2.51", "HN",
                                                  value.bytes)),
             "192.0.2.32"}};
        // The second card has an ordinary MAC and is always planned; the first counts only if its
        // MAC can be named.
        const std::size_t planned_cards = value.names_a_card ? 2 : 1;
        const std::vector<std::vector<std::string>> writers = {
            {"export"},
            {"export", "--json"},
            {"plan", "--range", "192.0.2.100-192.0.2.120", "--hostname", "line-{n}"}};
        for (const std::vector<std::string>& writer : writers) {
            SCOPED_TRACE(writer.front() + " " + writer.back());
            const CliRun written = h.Run(writer);
            ASSERT_EQ(written.status, ExitStatus::Success) << written.err;
            // Both sides are booleans: the word about a card left out must appear exactly when its
            // MAC cannot be named, and export has to say it as well as plan.
            EXPECT_EQ(written.err.find("is left out of the plan: its MAC ") != std::string::npos,
                      !value.names_a_card)
                << written.err;
            std::vector<commission::PlanRow> rows;
            // ReadPlan is given the text alone, with no word on its format, and has to take both
            // the CSV and the JSON writers' output.
            ASSERT_NO_THROW(rows = commission::ReadPlan(written.out)) << written.out;
            EXPECT_EQ(rows.size(), planned_cards);

            WriteTestFile(plan_file, written.out, Readers::OwnerAlone);
            const bool exported = writer.front() == "export";
            const CliRun applied = h.Run({"apply", plan_file, "--dry-run"});
            EXPECT_EQ(applied.status, ExitStatus::Success) << applied.err;
            std::size_t cards = 0; // a line each, its changes below it indented
            // Each step moves to the first character after a newline, and a line that starts with
            // a space belongs to the card above it. The walk relies on the output ending in a
            // newline.
            for (std::size_t at = 0; at < applied.out.size(); at = applied.out.find('\n', at) + 1)
                cards += applied.out[at] != ' ' ? 1 : 0;
            EXPECT_EQ(cards, planned_cards) << applied.out;
            // The word searched for is the one that must not occur: an export applied to the same
            // cards may change nothing, while a plan with new addresses and host names may leave
            // no card as it was.
            EXPECT_EQ(applied.out.find(exported ? "would change" : "unchanged"), std::string::npos)
                << "an export changes nothing, a plan's every card: " << applied.out;
        }
        EXPECT_TRUE(h.lan.Commands().empty());
        if (value.names_a_card)
            continue;
        // Dropping the second reply leaves only the card whose MAC cannot be named. The command
        // line is the one that worked above, so this ends as Failure and not as Usage.
        h.lan.extra["192.0.2.1"].pop_back(); // the card alone that no plan can name
        const CliRun alone = h.Run(writers.back());
        EXPECT_EQ(alone.status, ExitStatus::Failure);
        EXPECT_NE(alone.err.find("no card can be named in a plan; no plan was written"),
                  std::string::npos)
            << alone.err;
        EXPECT_EQ(alone.out, "");
    }
}

TEST(PlanAndApplyTest, AGatewayOutsideThePlannedSubnetIsRefusedByBoth) {
    Harness h;
    h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.11", "192.0.2.1")};
    const CliRun planned = h.Run(
        {"plan", "--range", "192.0.2.100", "--mask", "255.255.255.0", "--gateway", "198.51.100.1"});
    EXPECT_EQ(planned.status, ExitStatus::Usage);
    EXPECT_EQ(planned.out, "");
    const std::string reason = "the gateway 198.51.100.1 lies outside the subnet "
                               "192.0.2.0/255.255.255.0 of 192.0.2.100";
    EXPECT_NE(planned.err.find("card 02-00-00-00-00-01: " + reason), std::string::npos)
        << planned.err;
    const std::string plan_file = ::testing::TempDir() + "/outside-gateway.csv";
    WriteTestFile(plan_file,
                  "mac,ip,mask,gateway\n02-00-00-00-00-01,192.0.2.100,255.255.255.0,198.51.100.1\n",
                  Readers::OwnerAlone);
    const CliRun applied = h.Run({"apply", plan_file, "--dry-run"});
    EXPECT_EQ(applied.status, ExitStatus::Usage);
    EXPECT_NE(applied.err.find(plan_file + ":2: " + reason), std::string::npos) << applied.err;
}

TEST(ScanConflictTest, ScanFlagsCardsSharingAnAddressOrHoldingOneOfThisComputers) {
    Harness h;
    h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    h.lan.others = {{"tun0", "10.8.0.2", "255.255.255.255"}};
    h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.11", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-02", "192.0.2.11", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-03", "192.0.2.1", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-04", "0.0.0.0", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-05", "0.0.0.0", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-06", "192.0.2.16", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-07", "10.8.0.2", "192.0.2.1")};
    const CliRun run = h.Run({"scan", "--json"});
    std::string flags;
    // The search text is 12 characters long, so at + 12 is the first letter of true or false. One
    // letter per card, in output order, makes the whole result a single string to compare.
    for (std::size_t at = run.out.find("\"conflict\": "); at != std::string::npos;
         at = run.out.find("\"conflict\": ", at + 1))
        flags += run.out[at + 12];
    EXPECT_EQ(flags, "tttffft") << "0.0.0.0 is no address: " << run.out;
    EXPECT_NE(run.err.find("address conflict: 192.0.2.11 is held by 02-00-00-00-00-01 and "
                           "02-00-00-00-00-02\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("address conflict: 192.0.2.1 is held by 02-00-00-00-00-03 and by "
                           "this computer\n"),
              std::string::npos);
    EXPECT_NE(run.err.find("address conflict: 10.8.0.2 is held by 02-00-00-00-00-07 and by "
                           "this computer\n"),
              std::string::npos)
        << "a tunnel's address is this computer's though it is not scanned";
}

} // namespace
} // namespace norvane::cli::testing
