/*
 * Runs whole watches against a fake segment whose cards, addresses and floods are scripted round
 * by round, and compares the events as lines of text. ScriptedWatch.Run starts the watch, and each
 * Round event closes one round and lets before_round set the scene for the next, until the fake
 * asks for a stop at a pause. AssigningWatch adds the handing out of addresses and names. Rounds
 * count from 0, and cards heard in round 0 are the initial ones, which get nothing handed out.
 */
#include "Watch.h"

#include "ConcurrentScan.h"
#include "FakeSegment.h"
#include "Ipv4.h"
#include "PlanChecks.h"
#include "SlicedWait.h"
#include "TextConversion.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// A scan that keeps 64 KiB of its datagrams, and a stranger's flood that fills it many times.
constexpr std::size_t FLOODED_SCAN_BYTES = 64 << 10;
// The cap is 65536 bytes, so this many datagrams reach it from an average of 16 bytes each.
constexpr int FLOOD = 4096;

using testing::Card;
using testing::FakeSegment;

const LocalInterface ETH1{"eth1", "192.0.2.1", "255.255.255.0"};

// The last two digits of the MAC: enough to tell the tests' cards apart.
std::string Short(const std::u16string& mac) {
    // Needs a MAC of at least two characters: with fewer, the start position wraps round and
    // substr throws.
    return ToUtf8(mac.substr(mac.size() - 2));
}

// One line per event, the rounds left out.
std::string Describe(const WatchEvent& event) {
    std::string text(EventName(event.kind));
    // The kind decides which members of the event are read: the local address, the assignment, the
    // card with a reason, or the card with its changes.
    switch (event.kind) {
    case WatchEvent::Kind::AddressLeft:
    case WatchEvent::Kind::AddressReturned:
        return text + " " + event.local_address;
    case WatchEvent::Kind::Assigned:
    case WatchEvent::Kind::Checked: {
        // These two kinds must carry an assignment, as it is read without a check.
        const Assignment& assignment = *event.assignment;
        text += " " + Short(assignment.row.mac);
        for (const PlanCell& cell : assignment.row.settings)
            if (cell.field->member == &Anybus::ip || cell.field->member == &Anybus::hn)
                text += " " + ToUtf8(cell.value);
        if (assignment.result)
            text += " " + std::string(ResultName(*assignment.result));
        if (!assignment.reason.empty())
            text += ": " + assignment.reason;
        return text + (assignment.order_uncertain ? " (order uncertain)" : "");
    }
    case WatchEvent::Kind::Refused:
        return text + " " + Short(event.card.mac) + ": " + event.reason;
    default:
        break;
    }
    text += " " + Short(event.card.mac) + (event.initial ? " initial" : "");
    for (const FieldChange& change : event.changes)
        text += " " + std::string(change.key) + " " + ToUtf8(change.from) + ">" + ToUtf8(change.to);
    return text;
}

// A watch over the fake segment: before round r (from 0) `before_round(r)` may change the
// cards or the addresses; it stops after `rounds` rounds, at the pause that follows the last.
struct ScriptedWatch {
    FakeSegment segment;
    WatchSettings settings;
    // The watch gets this list through list_locals at each call, so a change made in before_round
    // is seen by the next call.
    std::vector<LocalInterface> locals{ETH1};
    std::function<void(int round)> before_round = [](int) {};
    // Holds the Round events too, while `lines` leaves them out.
    std::vector<WatchEvent> events;
    std::vector<std::string> lines;

    // The lambda keeps `this`, so a ScriptedWatch has to stay where it was built: a copy's
    // settings would still read the locals of the first object.
    ScriptedWatch() {
        settings.list_locals = [this] { return locals; };
        // The clock stands still, so no expected line depends on the system time passing.
        settings.clock = [] { return std::chrono::system_clock::time_point(); };
    }

    WatchCounts Run(int rounds) {
        int round = 0;
        // No Round event comes before the first round, so its scene is set by hand.
        before_round(0);
        segment.stop_at_pause = rounds;
        return RunWatch(
            segment.MakeLan(), settings,
            [&](const WatchEvent& event) {
                events.push_back(event);
                // The event closes a round, so the number is raised first: the first Round event
                // calls before_round(1). The last one calls it with `rounds`, a round that is
                // never run, and the callbacks have to bear that.
                if (event.kind == WatchEvent::Kind::Round)
                    before_round(++round);
                else
                    lines.push_back(Describe(event));
            },
            segment.stop.get_token());
    }
};

TEST(WatchTest, CardEventsFollowWhatEachRoundHears) {
    struct Case {
        const char* name;
        // Counted in rounds missed in a row. With 3, two silent rounds and then a reply give no
        // event at all; with 2, the second silent round gives "gone", and a third adds nothing.
        int gone_after;
        // The cards that answer in each round, by the last digit of their MAC; a second digit
        // gives the card the address 192.0.2.6N instead of 192.0.2.5N.
        std::vector<std::vector<std::string>> rounds;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"cards of the first round appear as initial, later ones not",
         3,
         {{"1"}, {"1", "2"}},
         {"appeared 01 initial", "appeared 02"}},
        {"a card that reports another address has changed, with both",
         3,
         {{"1"}, {"16"}, {"16"}},
         {"appeared 01 initial", "changed 01 ip 192.0.2.51>192.0.2.61"}},
        {"a card missing for fewer rounds than gone_after is not gone",
         3,
         {{"1"}, {}, {}, {"1"}},
         {"appeared 01 initial"}},
        {"a card missing for gone_after rounds is gone once, and back when heard",
         2,
         {{"1"}, {}, {}, {}, {"1"}},
         {"appeared 01 initial", "gone 01", "back 01"}},
        {"a card back with another address says what changed while it was gone",
         1,
         {{"1"}, {}, {"16"}},
         {"appeared 01 initial", "gone 01", "back 01 ip 192.0.2.51>192.0.2.61"}},
        {"two cards first heard in one round appear in the order they answered",
         3,
         {{}, {"3", "2"}},
         {"appeared 03", "appeared 02"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScriptedWatch watch;
        watch.settings.gone_after = test.gone_after;
        watch.before_round = [&](int round) {
            watch.segment.cards.clear();
            // The call after the last round has no entry in the table.
            if (round >= static_cast<int>(test.rounds.size()))
                return;
            for (const std::string& card : test.rounds[static_cast<std::size_t>(round)]) {
                const std::u16string mac = u"02-00-00-00-00-0" + *WidenAscii(card.substr(0, 1));
                const std::u16string ip = (card.size() > 1 ? u"192.0.2.6" : u"192.0.2.5") +
                                          *WidenAscii(card.substr(0, 1));
                watch.segment.cards.push_back(Card(mac.c_str(), ip.c_str(), u""));
            }
        };
        const WatchCounts counts = watch.Run(static_cast<int>(test.rounds.size()));
        EXPECT_EQ(watch.lines, test.events);
        EXPECT_EQ(counts.rounds, test.rounds.size());
    }
}

TEST(WatchTest, ACardBehindAFloodPastTheCapIsNotGone) {
    ScriptedWatch watch;
    watch.settings.gone_after = 2;
    watch.segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.51", u"")};
    // Rounds 1 to 3 read the stranger's datagrams past what a scan keeps: the card's reply is
    // among those not kept.
    watch.segment.kept_bytes = FLOODED_SCAN_BYTES;
    watch.before_round = [&](int round) {
        // Three rounds without the reply are more than the two of gone_after, so the card would be
        // reported gone if a round with a full cap counted as silence. Rounds 0 and 4 hear it
        // normally.
        watch.segment.strays = round >= 1 && round <= 3 ? FLOOD : 0;
    };
    watch.Run(5);
    const std::vector<std::string> expected = {"appeared 01 initial"};
    EXPECT_EQ(watch.lines, expected);
}

TEST(WatchTest, AnAddressThatLeavesAndReturnsIsReportedAndScannedAgain) {
    ScriptedWatch watch;
    watch.settings.gone_after = 1;
    watch.segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.51", u"")};
    watch.before_round = [&](int round) {
        // Only the middle one of the three rounds runs without an address.
        watch.locals = round == 1 ? std::vector<LocalInterface>{} : std::vector{ETH1};
    };
    // With gone_after at 1, the round without an address is enough to report the card gone,
    // although nothing was sent. A flooded round, in the test above, does not count like that.
    watch.Run(3);
    const std::vector<std::string> expected = {
        "appeared 01 initial",
        "address-left 192.0.2.1",
        "gone 01",
        "address-returned 192.0.2.1",
        "back 01",
    };
    EXPECT_EQ(watch.lines, expected);
    EXPECT_EQ(watch.segment.scans, 2) << "no scan goes out while the computer has no address";
    ASSERT_FALSE(watch.events.empty());
    // An event about a card also names the local address it was heard on.
    EXPECT_EQ(watch.events.front().local_address, "192.0.2.1");
}

// Hands each wait for a datagram to the fake, and asks for a stop at the first.
class StoppingEndpoint final : public UdpEndpoint {
public:
    // Owns the wrapped endpoint but only refers to the stop source and the list of waits, so both
    // must outlive the watch.
    StoppingEndpoint(std::unique_ptr<UdpEndpoint> inner, std::stop_source& stop,
                     std::vector<int>& waits)
        : inner_(std::move(inner)), stop_(stop), waits_(waits) {}
    void SetBoundIP(const std::string& address) override { inner_->SetBoundIP(address); }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        inner_->Broadcast(text, port);
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        waits_.push_back(timeout_ms);
        Datagram datagram = inner_->ReceiveBuffer(buffer, timeout_ms);
        // A received datagram does not trigger the stop, only a wait that ran out. The card's
        // reply is therefore read first, and the stop falls into the middle of a round that has
        // already heard something.
        if (datagram.outcome == ReceiveOutcome::TimedOut)
            stop_.request_stop();
        return datagram;
    }

private:
    std::unique_ptr<UdpEndpoint> inner_;
    std::stop_source& stop_;
    std::vector<int>& waits_;
};

TEST(WatchTest, AStopEndsARoundWithinOneSliceAndDropsIt) {
    FakeSegment segment;
    segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.51", u"")};
    Lan lan = segment.MakeLan();
    // Copied before the factory is replaced: the new one calls this copy, and through
    // lan.create_endpoint it would call itself without end.
    const EndpointFactory fake = lan.create_endpoint;
    std::vector<int> waits;
    lan.create_endpoint = [&] {
        return std::make_unique<StoppingEndpoint>(fake(), segment.stop, waits);
    };
    WatchSettings settings;
    settings.list_locals = [] { return std::vector{ETH1}; };
    std::vector<std::string> events;
    const WatchCounts counts = RunWatch(
        lan, settings, [&](const WatchEvent& event) { events.push_back(Describe(event)); },
        segment.stop.get_token());

    // The reply, then one slice of silence that the stop cut.
    EXPECT_EQ(waits, (std::vector<int>{EVENT_SLICE_MS, EVENT_SLICE_MS}));
    // A round that was cut short does not count, and the card it did hear is not reported: a
    // partial round could make other cards look silent.
    EXPECT_EQ(counts.rounds, 0u);
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST(WatchTest, AStopDuringThePauseEndsTheWatchThere) {
    ScriptedWatch watch;
    watch.segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.51", u"")};
    watch.settings.interval_ms = 5000;
    const WatchCounts counts = watch.Run(2);
    // The stop comes in the pause after the second round. That round was complete, so it counts,
    // and no third scan goes out.
    EXPECT_EQ(counts.rounds, 2u);
    EXPECT_EQ(watch.segment.scans, 2);
}

// A watch that hands out 192.0.2.100 on, step 1, with host names line-01, line-02, ...
struct AssigningWatch : ScriptedWatch {
    // The hand-out is what turns a watching run into an assigning one. Host names count from 1, so
    // the first card gets line-01, and the wait of 3000 ms spans several rounds at an interval of
    // 1000 ms.
    AssigningWatch() {
        HandOut handout;
        handout.request.first = *ParseDottedQuad(std::string_view("192.0.2.100"));
        handout.request.host_names.emplace("line-{n:02}");
        handout.wait_ms = 3000;
        settings.assign = std::move(handout);
        settings.interval_ms = 1000;
    }
    // Powers a factory-fresh card on before round `round`.
    void PowerOn(int round, std::vector<std::u16string> macs, int restart_scans = 0) {
        // Each call wraps the callback set so far and runs it first, so calls add up and a
        // callback that clears the cards does not remove the new one. A before_round assigned
        // after PowerOn would throw the powered-on cards away.
        const auto earlier = before_round;
        // The arguments and the earlier callback are captured by copy, because the lambda runs
        // long after PowerOn has returned.
        before_round = [=, this](int now) {
            earlier(now);
            if (now == round)
                for (const std::u16string& mac : macs) {
                    segment.cards.push_back(Card(mac.c_str(), u"192.0.2.200", u""));
                    // The number of scans the card stays silent after its command: 1 lets it miss
                    // the next round, and 99 outlasts every run here.
                    segment.cards.back().restart_scans = restart_scans;
                }
        };
    }
};

TEST(WatchTest, NewCardsAreHandedTheNextAddressAndNameInTheOrderTheyAppear) {
    AssigningWatch watch;
    // Present in round 0, so it is initial and is handed nothing, but it occupies the first
    // address of the range.
    watch.segment.cards = {Card(u"02-00-00-00-00-09", u"192.0.2.100", u"")};
    // Gets its command in round 1, misses round 2 and answers in round 3. The card below gets its
    // command in round 2 and answers in round 3 as well.
    watch.PowerOn(1, {u"02-00-00-00-00-03"}, 1);
    watch.PowerOn(2, {u"02-00-00-00-00-01"});
    const WatchCounts counts = watch.Run(6);
    const std::vector<std::string> expected = {
        "appeared 09 initial",
        "appeared 03",
        "assigned 03 192.0.2.101 line-01",
        "appeared 01",
        "assigned 01 192.0.2.102 line-02",
        // 03 restarts for one scan, so that both first answer in the third round: the
        // round's changes come first, then the checks.
        "changed 03 ip 192.0.2.200>192.0.2.101 hn cardsim>line-01",
        "changed 01 ip 192.0.2.200>192.0.2.102 hn cardsim>line-02",
        "checked 03 192.0.2.101 line-01 applied",
        "checked 01 192.0.2.102 line-02 applied",
    };
    EXPECT_EQ(watch.lines, expected);
    EXPECT_EQ(watch.segment.commands.size(), 2u) << "each card gets one command";
    EXPECT_EQ(counts.assigned, 2u);
    EXPECT_EQ(counts.applied, 2u);
    EXPECT_EQ(counts.awaited, 0u);
    // The card of the first round holds .100: it is skipped, and says why.
    const auto assigned = std::find_if(watch.events.begin(), watch.events.end(), [](auto& e) {
        return e.kind == WatchEvent::Kind::Assigned;
    });
    ASSERT_NE(assigned, watch.events.end());
    // Only .100 was passed over on the way to .101.
    EXPECT_EQ(assigned->assignment->skipped.size(), 1u);
    EXPECT_EQ(assigned->assignment->skipped.begin()->second, "held by 02-00-00-00-00-09");
    EXPECT_EQ(assigned->assignment->old_ip, u"192.0.2.200");
}

TEST(WatchTest, TheCommandIsTheOneApplySendsForTheRow) {
    AssigningWatch watch;
    watch.PowerOn(1, {u"02-00-00-00-00-01"});
    // Round 0 has no cards, so the card of round 1 counts as new and is assigned in the same
    // round.
    watch.Run(2);
    const auto appeared = std::find_if(watch.events.begin(), watch.events.end(), [](auto& e) {
        return e.kind == WatchEvent::Kind::Appeared;
    });
    ASSERT_NE(appeared, watch.events.end());
    const auto assigned = std::find_if(watch.events.begin(), watch.events.end(), [](auto& e) {
        return e.kind == WatchEvent::Kind::Assigned;
    });
    ASSERT_NE(assigned, watch.events.end());
    // apply's way: the row checked against a scan of the card as it appeared, then prepared.
    ScanResult scan;
    // The scan is rebuilt by hand from the Appeared event, so the check sees the card as it was
    // before its command, still on its old address.
    scan.locals = {ETH1};
    scan.own = {ETH1};
    scan.cards = {{appeared->card, 0, "", 0}};
    const std::vector<PlanRow> rows{assigned->assignment->row};
    const PreparedCommands prepared = PrepareCommands(CheckPlan(rows, scan), nullptr);
    ASSERT_EQ(prepared.commands.size(), 1u);
    ASSERT_EQ(watch.segment.commands.size(), 1u);
    // The whole text is compared, so a difference in how the watch and apply build a command shows
    // up here.
    EXPECT_EQ(watch.segment.commands.front(), prepared.commands.front().text);
}

TEST(WatchTest, TheHandOutLeavesAloneWhatItMustAndSaysWhy) {
    struct Case {
        const char* name;
        std::optional<std::u16string> only_ip;
        const char16_t* password;
        std::vector<std::u16string> in_round_two;
        std::vector<std::string> events;
        // Counted apart from the events, because an "assigned" line can also say "not sent": the
        // card with a password gives a line but no command.
        std::size_t commands;
    };
    const Case cases[] = {
        {"cards of the first round get nothing", std::nullopt, u"", {}, {}, 0},
        {"two cards first heard in one round are handed out in the order they answered, "
         "and say so",
         std::nullopt,
         u"",
         {u"02-00-00-00-00-05", u"02-00-00-00-00-04"},
         {"appeared 05", "appeared 04", "assigned 05 192.0.2.101 line-01 (order uncertain)",
          "assigned 04 192.0.2.102 line-02 (order uncertain)"},
         2},
        {"a card that appears on another address than the factory one gets nothing",
         u"192.0.2.250",
         u"",
         {u"02-00-00-00-00-05"},
         {"appeared 05"},
         0},
        {"a card with a password and none given is not sent anything",
         std::nullopt,
         u"secret",
         {u"02-00-00-00-00-05"},
         {"appeared 05", "assigned 05 192.0.2.101 line-01 not sent: 02-00-00-00-00-05 reports a "
                         "password, and none was given for it"},
         0},
        {"a card whose MAC no plan can name gets nothing, and says why",
         std::nullopt,
         u"",
         {u"02-00-00-00-\u000100-05"},
         {"appeared 05", "refused 05: card 02-00-00-00-\\x0100-05 is left out of the plan: its MAC "
                         "contains a control character, so no plan can name it"},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AssigningWatch watch;
        watch.settings.assign->only_ip = test.only_ip;
        // .100 is held by a card that is gone before the others come: it stays held.
        watch.segment.cards = {Card(u"02-00-00-00-00-09", u"192.0.2.100", u"")};
        watch.settings.gone_after = 1;
        watch.before_round = [&](int round) {
            if (round == 1)
                watch.segment.cards.clear();
            if (round == 2)
                for (const std::u16string& mac : test.in_round_two)
                    watch.segment.cards.push_back(Card(mac.c_str(), u"192.0.2.200", test.password));
        };
        watch.Run(3);
        std::vector<std::string> lines;
        // Drops the lines of the card that held .100 and what follows a hand-out, since the stop
        // after three rounds also ends the wait for the assigned cards with a "checked" line.
        for (const std::string& line : watch.lines)
            if (!line.starts_with("appeared 09") && !line.starts_with("gone 09") &&
                !line.starts_with("changed") && !line.starts_with("checked"))
                lines.push_back(line);
        EXPECT_EQ(lines, test.events);
        EXPECT_EQ(watch.segment.commands.size(), test.commands);
    }
}

TEST(WatchTest, AnAssignedCardIsJudgedWithTheRestartWaitAndAStopLeavesItNotHeardYet) {
    struct Case {
        const char* name;
        // The last case has 0 here: that card does answer, but its replies are not kept. It ends
        // "unchecked" and not "gone", because its silence was never observed.
        int restart_scans;
        int rounds;
        std::string last;
        bool flooded = false; // from round 2 on, a stranger's datagrams fill the cap first
    };
    const Case cases[] = {
        {"a card that stays silent for the whole wait is gone", 99, 8,
         "checked 01 192.0.2.100 line-01 gone"},
        {"a stop while the card is awaited leaves it not heard yet", 99, 3,
         "checked 01 192.0.2.100 line-01 not heard yet"},
        {"a card not heard behind a flood past the cap for the whole wait is unchecked", 0, 8,
         "checked 01 192.0.2.100 line-01 unchecked", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AssigningWatch watch;
        // Higher than any number of rounds run, so the last line comes from the check of the
        // assignment and not from the card being reported gone.
        watch.settings.gone_after = 99;
        watch.segment.kept_bytes = FLOODED_SCAN_BYTES;
        // Set before PowerOn, which wraps this callback.
        watch.before_round = [&](int round) {
            // Round 1 stays free of the flood, as the card has to be heard once to be assigned.
            watch.segment.strays = test.flooded && round >= 2 ? FLOOD : 0;
        };
        watch.PowerOn(1, {u"02-00-00-00-00-01"}, test.restart_scans);
        const WatchCounts counts = watch.Run(test.rounds);
        ASSERT_FALSE(watch.lines.empty());
        EXPECT_EQ(watch.lines.back(), test.last);
        // Nothing is left awaited when the watch ends: a card without an answer is settled as
        // failed, even if it was just not heard yet.
        EXPECT_EQ(counts.awaited, 0u);
        EXPECT_EQ(counts.failed, 1u);
    }
}

} // namespace
} // namespace norvane::commission
