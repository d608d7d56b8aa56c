#include "ApplyPlan.h"

#include "Card.h"
#include "Constants.h"
#include "PlanReader.h"
#include "TextConversion.h"
#include "WireEncoding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace norvane::commission {
namespace {

// Simulated cards on one segment, heard from 192.0.2.1: each answers a scan unless it is still
// restarting after a command, for `restart_scans` scans. The clock moves only by the pauses, and
// a stop can be asked for at a given pause.
class FakeSegment {
public:
    struct FakeCard {
        cardsim::Card card;
        int restart_scans = 0;
        int silent_left = 0;
    };

    std::vector<FakeCard> cards;
    int stop_at_pause = 0; // 0: never
    std::stop_source stop;
    int scans = 0;

    Lan MakeLan() {
        return {{{"eth1", "192.0.2.1", "255.255.255.0"}},
                [this] { return std::make_unique<Endpoint>(*this); },
                1000,
                [] {
                    return std::vector<LocalInterface>{{"eth1", "192.0.2.1", "255.255.255.0"}};
                },
                [this](int ms, std::stop_token) {
                    now_ += std::chrono::milliseconds(ms);
                    if (++pauses_ == stop_at_pause)
                        stop.request_stop();
                },
                [this] { return std::chrono::steady_clock::time_point(now_); }};
    }

private:
    class Endpoint final : public UdpEndpoint {
    public:
        explicit Endpoint(FakeSegment& segment) : segment_(segment) {}
        void SetBoundIP(const std::string&) override {}
        void Broadcast(std::u16string_view text, std::uint16_t) override {
            if (text == SCAN_REQUEST) {
                ++segment_.scans;
                for (FakeCard& card : segment_.cards)
                    if (card.silent_left > 0)
                        --card.silent_left;
                    else
                        replies_.push_back(EncodeWire(cardsim::BuildScanReply(card.card)));
                return;
            }
            const auto request = cardsim::ReadConfigureCommand(text);
            ASSERT_TRUE(request) << ToUtf8(text);
            for (FakeCard& card : segment_.cards)
                if (cardsim::ApplyConfigure(card.card, *request) ==
                    cardsim::ConfigureOutcome::Applied)
                    card.silent_left = card.restart_scans;
        }
        Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int) override {
            if (replies_.empty())
                return {};
            const Bytes reply = replies_.front();
            replies_.erase(replies_.begin());
            std::copy(reply.begin(), reply.end(), buffer.begin());
            return {ReceiveOutcome::Received, reply.size(), "192.0.2.9", DISCOVERY_PORT};
        }

    private:
        FakeSegment& segment_;
        std::vector<Bytes> replies_;
    };

    std::chrono::milliseconds now_{0};
    int pauses_ = 0;
};

FakeSegment::FakeCard Card(const char16_t* mac, const char16_t* ip, const char16_t* password) {
    return {{u"1.0", u"Simulated", u"1.00", mac, ip, u"255.255.255.0", u"0.0.0.0", u"OFF",
             u"cardsim", u"0.0.0.0", u"0.0.0.0", password},
            0,
            0};
}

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
        return event.first_scan ? "first scan" : "scan";
    case WaitEvent::Kind::Awaiting:
        return "awaiting" + Macs(event.macs) + " " + std::to_string(event.time.count()) +
               " ms left";
    case WaitEvent::Kind::Answered:
        return "answered" + Macs(event.macs) + " after " + std::to_string(event.time.count()) +
               " ms";
    }
    return "?";
}

TEST(ApplyPlanTest, EachCardIsJudgedOnItsFirstAnswerAndAStopEndsTheWaitAtItsPause) {
    struct Case {
        const char* name;
        int restart_scans; // of the second card
        int wait_ms;
        int stop_at_pause;
        std::vector<std::string> events;
        std::string results;
    };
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
        const auto rows = ReadPlan("mac,ip\n02-00-00-00-00-01,192.0.2.21\n"
                                   "02-00-00-00-00-02,192.0.2.22\n02-00-00-00-00-03,\n");
        const PlanCheck check = CheckPlan(rows, before);
        ASSERT_TRUE(check.problems.empty());
        const PreparedCommands prepared = PrepareCommands(check, nullptr);
        ASSERT_EQ(prepared.commands.size(), 2u);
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
        if (c.command_part.empty()) {
            EXPECT_TRUE(prepared.commands.empty());
            continue;
        }
        ASSERT_EQ(prepared.commands.size(), 1u);
        EXPECT_NE(ToUtf8(prepared.commands[0].text).find(c.command_part), std::string::npos)
            << ToUtf8(prepared.commands[0].text);
        EXPECT_TRUE(prepared.commands[0].sent.pswd.empty()) << "what the check compares";
    }
}

TEST(LanTest, AStoppablePauseEndsWhenTheStopIsAskedFor) {
    std::stop_source stop;
    std::jthread stopper([&] { stop.request_stop(); });
    Lan::StoppablePause(600000, stop.get_token()); // a ten-minute pause that a stop cuts short
    SUCCEED();
}

} // namespace
} // namespace norvane::commission
