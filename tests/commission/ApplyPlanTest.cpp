/*
 * Takes plans through their whole course on a simulated segment: ScanLan finds the cards, ReadPlan
 * and CheckPlan match the rows to them, PrepareCommands builds the commands, and ApplyCommands
 * sends them and judges each card by its answer. The scan must come first, because the check
 * compares the plan with what the cards reported before any command. The tests look at the order
 * of the wait's events, the results, the passwords and what the simulated card holds afterwards.
 * The last test covers the pause that a stop can cut short.
 */
#include "ApplyPlan.h"

#include "FakeSegment.h"
#include "PlanReader.h"
#include "TextConversion.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace norvane::commission {
namespace {

using testing::Card;
using testing::FakeSegment;

// Each MAC gets a space in front, so the result can be appended to a word as it is, and an empty
// list adds nothing.
std::string Macs(const std::vector<const std::u16string*>& macs) {
    std::string text;
    for (const std::u16string* mac : macs)
        text += " " + ToUtf8(*mac);
    return text;
}

// One word or so per event, in order.
std::string Describe(const WaitEvent& event) {
    switch (event.kind) {
    case WaitEvent::Kind::Sent:
        return "sent" + Macs(event.macs);
    case WaitEvent::Kind::Scanned:
        // Both texts end in "scan", and no other event's text does. The count of expected scans
        // further down relies on that.
        return event.first_scan ? "first scan" : "scan";
    case WaitEvent::Kind::Awaiting:
        // For this event the time is what remains of the wait; for an answer it is what has passed
        // since the commands went out.
        return "awaiting" + Macs(event.macs) + " " + std::to_string(event.time.count()) +
               " ms left";
    case WaitEvent::Kind::Answered:
        return "answered" + Macs(event.macs) + " after " + std::to_string(event.time.count()) +
               " ms";
    }
    // Reached when the kind is none of those above. No expected list contains this text, so such
    // an event fails the test.
    return "?";
}

TEST(ApplyPlanTest, EachCardIsJudgedOnItsFirstAnswerAndAStopEndsTheWaitAtItsPause) {
    struct Case {
        const char* name;
        int restart_scans; // of the second card
        int wait_ms;
        // Counted from 1; 0 means that no stop is asked for.
        int stop_at_pause;
        std::vector<std::string> events;
        std::string results;
    };
    // The scans come one second apart. With 30000 ms to wait, 29000 are left after the first; a
    // card that misses two scans answers the third, after 3000 ms. With 2500 ms, 1500 and then 500
    // are left, and one more scan ends the wait. A card silent to the end is "gone", but after a
    // stop it is "not heard yet", since the wait was never finished. A stop at the first pause
    // leaves even a card that would have answered at once unheard.
    const Case cases[] = {
        {"cards that answer at once cost one scan",
         0,
         30000,
         0,
         {"sent 02-00-00-00-00-01 02-00-00-00-00-02", "first scan"},
         "applied applied unchanged"},
        {"a restarting card is scanned for until it answers",
         2,
         30000,
         0,
         {"sent 02-00-00-00-00-01 02-00-00-00-00-02", "first scan",
          "awaiting 02-00-00-00-00-02 29000 ms left", "scan",
          "awaiting 02-00-00-00-00-02 28000 ms left", "scan",
          "answered 02-00-00-00-00-02 after 3000 ms"},
         "applied applied unchanged"},
        {"a card silent for the whole wait is gone",
         99,
         2500,
         0,
         {"sent 02-00-00-00-00-01 02-00-00-00-00-02", "first scan",
          "awaiting 02-00-00-00-00-02 1500 ms left", "scan",
          "awaiting 02-00-00-00-00-02 500 ms left", "scan"},
         "applied gone unchanged"},
        {"a stop at the second pause leaves the silent card not heard yet",
         99,
         30000,
         2,
         {"sent 02-00-00-00-00-01 02-00-00-00-00-02", "first scan",
          "awaiting 02-00-00-00-00-02 29000 ms left"},
         "applied not heard yet unchanged"},
        {"a stop at the first pause scans nothing",
         0,
         30000,
         1,
         {"sent 02-00-00-00-00-01 02-00-00-00-00-02"},
         "not heard yet not heard yet unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSegment segment;
        segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.11", u""),
                         Card(u"02-00-00-00-00-02", u"192.0.2.12", u""),
                         Card(u"02-00-00-00-00-03", u"192.0.2.13", u"")};
        segment.cards[1].restart_scans = c.restart_scans;
        segment.stop_at_pause = c.stop_at_pause;
        const Lan lan = segment.MakeLan();
        const ScanResult before = ScanLan(lan);
        // The third row has an empty address, which asks for no change. That card gets no command,
        // hence two commands for three cards, but it still has a result.
        const auto rows = ReadPlan("mac,ip\n02-00-00-00-00-01,192.0.2.21\n"
                                   "02-00-00-00-00-02,192.0.2.22\n02-00-00-00-00-03,\n");
        const PlanCheck check = CheckPlan(rows, before);
        ASSERT_TRUE(check.problems.empty());
        const PreparedCommands prepared = PrepareCommands(check, nullptr);
        ASSERT_EQ(prepared.commands.size(), 2u);
        // The scan made before the plan was checked is counted too, so it has to be subtracted
        // below.
        const int scans_before = segment.scans;

        std::vector<std::string> events;
        const auto results = ApplyCommands(
            check, prepared.commands, before, lan, c.wait_ms,
            [&](const WaitEvent& event) { events.push_back(Describe(event)); },
            segment.stop.get_token());

        EXPECT_EQ(events, c.events);
        std::string named;
        for (const CardResult& result : results)
            named += (named.empty() ? "" : " ") + std::string(ResultName(result.result));
        EXPECT_EQ(named, c.results);
        EXPECT_EQ(segment.scans - scans_before,
                  std::count_if(c.events.begin(), c.events.end(),
                                [](const std::string& e) { return e.ends_with("scan"); }))
            << "no scan goes unreported, none after a stop";
    }
}

// A lookup that throws must not end the preparation: its message becomes a problem and the card
// gets no command. Without a lookup the command is still built, with the password left empty.
TEST(ApplyPlanTest, APasswordComesFromTheLookupOrTheCardIsAProblem) {
    struct Case {
        const char* name;
        PasswordLookup password;
        std::string command_part; // of the locked card's command; empty: no command
        std::string problems;
    };
    const Case cases[] = {
        {"the lookup's password goes into the command",
         [](const ScannedCard&) { return std::u16string(u"Pa55-w0rd"); }, "Password: Pa55-w0rd;",
         ""},
        {"no lookup, as for a dry run: a command without it", nullptr, "Password: ;", ""},
        {"a lookup that has none names the problem",
         [](const ScannedCard&) -> std::u16string {
             throw std::runtime_error("no password for the card");
         },
         "", "no password for the card\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSegment segment;
        segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.11", u"Pa55-w0rd")};
        const ScanResult before = ScanLan(segment.MakeLan());
        const auto rows = ReadPlan("mac,ip\n02-00-00-00-00-01,192.0.2.21\n");
        const PlanCheck check = CheckPlan(rows, before);
        const PreparedCommands prepared = PrepareCommands(check, c.password);
        std::string problems;
        for (const std::string& problem : prepared.problems)
            problems += problem + "\n";
        EXPECT_EQ(problems, c.problems);
        // With no command expected there is no commands[0] to look into, so the case ends here.
        if (c.command_part.empty()) {
            EXPECT_TRUE(prepared.commands.empty());
            continue;
        }
        ASSERT_EQ(prepared.commands.size(), 1u);
        EXPECT_NE(ToUtf8(prepared.commands[0].text).find(c.command_part), std::string::npos)
            << ToUtf8(prepared.commands[0].text);
        // The password stands in the command's text but not in the settings kept for comparison
        // with the card's answer.
        EXPECT_TRUE(prepared.commands[0].sent.pswd.empty()) << "what the check compares";
    }
}

// An answer does not show whether a password was taken, so a change of password alone ends as
// "password sent" whether the typed one was right or wrong. A host name changed in the same
// command can be seen in the answer, and so tells the two apart: "applied" or "still different".
TEST(ApplyPlanTest, APasswordChangeAloneIsSentNotAppliedAndOtherChangesWithItAreChecked) {
    // The simulated card ignores a command with a wrong current password, as a card does.
    struct Case {
        const char* name;
        std::string plan_row; // after "mac,hostname"
        // The current password as the lookup supplies it; the card's real one is "secret".
        const char16_t* typed;
        std::string result;
        const char16_t* password_after;
    };
    const Case cases[] = {
        {"password alone, the right one: the card takes it", "02-00-00-00-00-01,", u"secret",
         "password sent", u"fresh"},
        {"password alone, a wrong one: the card ignores it, and the result is the same",
         "02-00-00-00-00-01,", u"wrong", "password sent", u"secret"},
        {"a host name with it, the right password: the host name is checked",
         "02-00-00-00-00-01,press-9", u"secret", "applied", u"fresh"},
        {"a host name with it, a wrong password: the host name shows the card ignored it",
         "02-00-00-00-00-01,press-9", u"wrong", "still different", u"secret"},
        {"the host name it already has is no change", "02-00-00-00-00-01,cardsim", u"wrong",
         "password sent", u"secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSegment segment;
        segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.11", u"secret")};
        const Lan lan = segment.MakeLan();
        const ScanResult before = ScanLan(lan);
        const auto rows = ReadPlan("mac,hostname\n" + c.plan_row + "\n");
        const PlanCheck check = CheckPlan(rows, before);
        ASSERT_TRUE(check.problems.empty());
        // The last argument is the new password. It makes a command necessary even for a row that
        // changes nothing else.
        const PreparedCommands prepared = PrepareCommands(
            check, [&c](const ScannedCard&) { return std::u16string(c.typed); }, u"fresh");
        ASSERT_EQ(prepared.commands.size(), 1u);
        const auto results =
            ApplyCommands(check, prepared.commands, before, lan, 30000, [](const WaitEvent&) {});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(ResultName(results[0].result), c.result);
        EXPECT_TRUE(results[0].answer) << "the answer stands for the card's settings";
        // Looks inside the simulated card, because the first two cases have the same result and
        // differ only here: "fresh" against "secret".
        EXPECT_EQ(segment.cards[0].card.password, c.password_after);
    }
}

TEST(LanTest, AStoppablePauseEndsWhenTheStopIsAskedFor) {
    std::stop_source stop;
    // The stop may be requested before the pause begins or during it, and both must end it. The
    // thread is declared after the stop source, so it is joined before the source it refers to is
    // destroyed.
    std::jthread stopper([&] { stop.request_stop(); });
    Lan::StoppablePause(600000, stop.get_token()); // a ten-minute pause that a stop cuts short
    SUCCEED();
}

} // namespace
} // namespace norvane::commission
