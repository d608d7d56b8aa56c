#include "ScanCycle.h"

#include "CollectionDeadline.h"
#include "CycleFakes.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace norvane {
namespace {

using testing::FakeNetwork;
using testing::FakeWindow;
using testing::Log;
using testing::Reply;

std::u16string Card(std::u16string_view mac, std::u16string_view ip = u"192.0.2.10") {
    return u"Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02;MAC = " +
           std::u16string(mac) + u";IP = " + std::u16string(ip) +
           u";SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF";
}

std::u16string Decimal(int i) {
    const std::string digits = std::to_string(i);
    return {digits.begin(), digits.end()};
}

const Log ENTER_SCANNING = {"hide Scan",       "hide View", "hide Edit",
                            "clear selection", "rows 2",    "timer on"};

Log Concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A silence of 1000 ms that nothing breaks: twenty slices with the window's events between them.
Log Silence() {
    Log slices = {"wait 50"};
    for (int slice = 1; slice < 20; ++slice)
        slices.insert(slices.end(), {"events", "wait 50"});
    return slices;
}

// The length of each wait in the log, in order.
std::vector<int> Waits(const Log& log) {
    std::vector<int> waits;
    for (const std::string& line : log)
        if (line.starts_with("wait "))
            waits.push_back(std::stoi(line.substr(5)));
    return waits;
}

// Whether the window's events ran between every two waits of the log.
bool EventsBetweenWaits(const Log& log) {
    bool waited = false;
    for (const std::string& line : log) {
        if (line.starts_with("wait ")) {
            if (waited)
                return false;
            waited = true;
        } else if (line == "events") {
            waited = false;
        }
    }
    return true;
}

class ScanCycleTest : public ::testing::Test {
protected:
    Log log;
    FakeWindow window{log};
    FakeNetwork network{log};
    DeviceTable devices;
    std::vector<std::string> heard_on{"stale"};
};

TEST_F(ScanCycleTest, OrderOfOperationsForOneAddress) {
    network.addresses = {"192.0.2.1"};
    network.script["192.0.2.1"] = {Reply(Card(u"02-00-00-00-00-01")),
                                   Reply(Card(u"02-00-00-00-00-02")),
                                   Reply(Card(u"02-00-00-00-00-01", u"192.0.2.99"))};

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 2u);

    // Events run after each comparison, after each datagram and between the slices of a wait.
    EXPECT_EQ(log, Concat({ENTER_SCANNING,
                           {"create", "bind 192.0.2.1", "broadcast Module Scan. :3250", "wait 50",
                            "rows 2", "events",                      // first card
                            "wait 50", "events", "rows 3", "events", // second card
                            "wait 50", "events", "events"},          // duplicate of entry 0
                           Silence(),
                           {"release", "select 0,1", "timer off", "hide bar", "show Scan"}}));
    EXPECT_EQ(window.row_count, 3);
    const std::u16string row1[] = {u"192.0.2.10", u"255.255.255.0", u"192.0.2.1",        u"OFF",
                                   u"3.02",       u"EtherNet/IP",   u"02-00-00-00-00-01"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(window.Cell(column, 1), row1[column]) << "column " << column;
    EXPECT_EQ(window.Cell(6, 2), u"02-00-00-00-00-02");
    EXPECT_EQ(devices[0].ip, u"192.0.2.10"); // the duplicate did not overwrite the first reply
}

TEST_F(ScanCycleTest, NoLocalAddressesEndsIdleWithTheEmptyRow) {
    for (int column = 0; column < 7; ++column)
        window.cells[{column, 1}] = u"old";

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 0u);

    EXPECT_TRUE(heard_on.empty()) << "the last scan's addresses stayed";
    EXPECT_EQ(log, Concat({ENTER_SCANNING, {"timer off", "hide bar", "show Scan"}}));
    EXPECT_EQ(window.row_count, 2);
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(window.Cell(column, 1), u"");
}

TEST_F(ScanCycleTest, AddressesAreServedInTurnAndACardHeardTwiceIsOneRow) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    network.script["192.0.2.1"] = {Reply(Card(u"02-00-00-00-00-01", u"192.0.2.10"))};
    network.script["198.51.100.1"] = {Reply(Card(u"02-00-00-00-00-02", u"198.51.100.20")),
                                      Reply(Card(u"02-00-00-00-00-01", u"198.51.100.10"))};

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 2u);

    EXPECT_EQ(devices[0].ip, u"192.0.2.10");
    EXPECT_EQ(devices[1].ip, u"198.51.100.20");
    // Where each card's first reply came from, the duplicate's address not among them.
    EXPECT_EQ(heard_on, (std::vector<std::string>{"192.0.2.1", "198.51.100.1"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "create"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "release"), 2);
    EXPECT_TRUE(EventsBetweenWaits(log)) << "none between the two addresses";
    // One endpoint at a time: the second is created after the first is released.
    const auto first_release = std::find(log.begin(), log.end(), "release");
    EXPECT_EQ(std::find(log.begin(), first_release, "bind 198.51.100.1"), first_release);
}

TEST_F(ScanCycleTest, OversizedAndStrayDatagramsAreSkippedAndAnEmptyOneEndsTheAddress) {
    network.addresses = {"192.0.2.1"};
    network.script["192.0.2.1"] = {{Reply(Card(u"02-00-00-00-00-09")).bytes, true},
                                   Reply(u"hello from a stranger"),
                                   Reply(Card(u"02-00-00-00-00-01")),
                                   {},
                                   Reply(Card(u"02-00-00-00-00-02"))};

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 1u);

    EXPECT_EQ(std::count(log.begin(), log.end(), "wait 50"), 4);
    EXPECT_EQ(network.script["192.0.2.1"].size(), 1u); // never read after the empty datagram
}

TEST_F(ScanCycleTest, OneReceiveBufferServesEveryDatagramAndShortRepliesCarryNoLeftovers) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    network.script["192.0.2.1"] = {Reply(Card(u"02-00-00-00-00-01") + u";HN = a-very-long-name")};
    network.script["198.51.100.1"] = {Reply(u"Protocol version = 1;MAC = 2")};

    RunScan(window, devices, heard_on, network.AsNetwork());

    EXPECT_EQ(std::set(network.buffers_used.begin(), network.buffers_used.end()).size(), 1u);
    EXPECT_EQ(devices[1].reply, u"Protocol version = 1;MAC = 2");
}

TEST_F(ScanCycleTest, AFullTableDropsFurtherRepliesAndStillEndsOnSilence) {
    network.addresses = {"192.0.2.1"};
    for (int i = 0; i < 300; ++i)
        network.script["192.0.2.1"].push_back(Reply(Card(u"card-" + Decimal(i))));

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 254u);

    EXPECT_EQ(window.row_count, 255);
    EXPECT_EQ(devices[253].mac, u"card-253");
    EXPECT_EQ(heard_on.size(), 254u);
    EXPECT_TRUE(network.script["192.0.2.1"].empty());
    EXPECT_EQ(log.back(), "show Scan");
}

struct ErrorCase {
    const char* name;
    bool broadcast_fails;
    std::vector<testing::Arrival> arrivals;
    std::size_t cards_selected; // rows already listed when the error came
};

TEST_F(ScanCycleTest, AnEndpointErrorReleasesItAndLeavesTheWindowIdle) {
    const ErrorCase cases[] = {
        {"send fails", true, {}, 0},
        {"read fails after a card",
         false,
         {Reply(Card(u"02-00-00-00-00-01")), {{}, false, true}},
         1},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        FakeNetwork failing{log, {"192.0.2.1", "198.51.100.1"}};
        failing.script["192.0.2.1"] = c.arrivals;
        failing.failing_broadcast = c.broadcast_fails ? 0 : -1;

        EXPECT_THROW(RunScan(window, devices, heard_on, failing.AsNetwork()), TransportError);

        const Log tail(log.end() - (c.cards_selected ? 5 : 4), log.end());
        Log expected = {"release", "timer off", "hide bar", "show Scan"};
        if (c.cards_selected)
            expected.insert(expected.begin() + 1, "select 0,1");
        EXPECT_EQ(tail, expected);
        EXPECT_EQ(failing.endpoints_created, 1); // the second address is not served
        EXPECT_EQ(heard_on.size(), c.cards_selected) << "one address for each card listed";
    }
}

struct LimitCase {
    const char* name;
    int gap_ms;            // between the stranger's datagrams, each keeping the collection open
    std::string last_wait; // the first address's last wait
    std::size_t unread;    // the stranger's datagrams left when the collection ended
};

// A stranger that answers the request more often than the silence holds the first address
// until the limit, and no longer: the card heard before it is listed, the next address served.
TEST_F(ScanCycleTest, ASenderThatNeverFallsSilentIsCutAtTheLimit) {
    const LimitCase cases[] = {
        {"every 500 ms: the limit falls on a datagram, and only a look at the queue follows it",
         500, "wait 0", 10},
        {"every 700 ms: the last slices run up to the limit", 700, "wait 50", 16},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        FakeNetwork held{log, {"192.0.2.1", "198.51.100.1"}};
        held.script["192.0.2.1"] = {Reply(Card(u"02-00-00-00-00-01"))};
        for (int i = 0; i < 30; ++i)
            held.script["192.0.2.1"].push_back(Reply(u"not a card", c.gap_ms));
        held.script["198.51.100.1"] = {Reply(Card(u"02-00-00-00-00-02"), 900)};

        EXPECT_EQ(RunScan(window, devices, heard_on, held.AsNetwork()), 2u);

        const auto second = std::find(log.begin(), log.end(), "bind 198.51.100.1");
        const Log first(log.begin(), second);
        ASSERT_FALSE(Waits(first).empty());
        EXPECT_EQ("wait " + std::to_string(Waits(first).back()), c.last_wait);
        EXPECT_EQ(held.script["192.0.2.1"].size(), c.unread);
        // The next address has a limit of its own, counted from its own request: its card 900 ms
        // in, then a whole silence.
        EXPECT_EQ(Waits(Log(second, log.end())), std::vector<int>(18 + 20, 50));
        EXPECT_EQ(heard_on, (std::vector<std::string>{"192.0.2.1", "198.51.100.1"}));
        EXPECT_EQ(log.back(), "show Scan");
    }
}

struct SliceCase {
    const char* name;
    std::vector<testing::Arrival> arrivals;
    int events_ms; // how long each run of the window's events takes
    std::vector<int> waits;
    int ends_at_ms; // on the fake clock, from the request
};

// The window's events run at least every 50 ms of waiting, and the silence that ends the
// collection is still 1000 ms from the start of a wait, the events' time included.
TEST_F(ScanCycleTest, WaitsAreCutIntoSlicesWithTheWindowsEventsBetween) {
    const auto slices = [](int count, int last) {
        std::vector<int> waits(static_cast<std::size_t>(count), 50);
        waits.push_back(last);
        return waits;
    };
    const auto concat = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const SliceCase cases[] = {
        {"no answer: twenty slices make the silence", {}, 0, slices(19, 50), 1000},
        {"a card 130 ms in: slices until it, then a silence of its own",
         {Reply(Card(u"02-00-00-00-00-01"), 130)},
         0,
         concat(slices(2, 50), slices(19, 50)),
         1130},
        {"events of 30 ms count towards the silence", {}, 30, slices(12, 40), 1000},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        FakeNetwork slow{log, {"192.0.2.1"}};
        slow.script["192.0.2.1"] = c.arrivals;
        window.on_events = [&] { slow.clock += std::chrono::milliseconds(c.events_ms); };

        RunScan(window, devices, heard_on, slow.AsNetwork());

        EXPECT_EQ(Waits(log), c.waits);
        EXPECT_TRUE(EventsBetweenWaits(log));
        EXPECT_EQ(slow.clock, std::chrono::milliseconds(c.ends_at_ms));
    }
}

struct QueuedCase {
    const char* name;
    int open_ms;                  // a modal window opened at the first events, open this long
    int answering;                // cards that answer while it is open
    std::vector<int> waits_after; // the first address's waits once it closed
};

// A modal window opened while a collection waits (help, a browser error) holds the scan past the
// silence or past the limit; the cards that answered meanwhile are listed when it closes.
TEST_F(ScanCycleTest, RepliesQueuedWhileEventsRanPastTheSilenceOrTheLimitAreRead) {
    const QueuedCase cases[] = {
        {"open 1.5 s, past the silence: a look, then a silence after the card", 1500, 1, {0}},
        {"open 15 s, past the limit: each queued card read, then a look finds none",
         15000,
         3,
         {0, 0, 0, 0}},
        {"open 15 s with no answer: one look ends the collection", 15000, 0, {0}},
    };
    for (const QueuedCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        FakeNetwork network{log, {"192.0.2.1", "198.51.100.1"}};
        network.script["198.51.100.1"] = {Reply(Card(u"02-00-00-00-0A-01"))};
        bool opened = false;
        window.on_events = [&] {
            if (std::exchange(opened, true))
                return;
            log.push_back("modal closed");
            network.clock += std::chrono::milliseconds(c.open_ms);
            for (int card = 1; card <= c.answering; ++card)
                network.script["192.0.2.1"].push_back(
                    Reply(Card(u"02-00-00-00-00-0" + Decimal(card))));
        };

        EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()),
                  static_cast<std::size_t>(c.answering) + 1);

        const auto closed = std::find(log.begin(), log.end(), "modal closed");
        const auto second = std::find(closed, log.end(), "bind 198.51.100.1");
        std::vector<int> waits_after = Waits(Log(closed, second));
        // Past the silence alone, the card read restarts the silence: twenty slices follow.
        if (c.open_ms < 10000)
            waits_after.resize(waits_after.size() - 20);
        EXPECT_EQ(waits_after, c.waits_after);
        EXPECT_EQ(devices[static_cast<std::size_t>(c.answering)].mac, u"02-00-00-00-0A-01")
            << "the next address was not served";
    }
}

// What is queued past the limit is read up to a bound: a sender that keeps the queue full cannot
// hold the scan, and the next address is still served.
TEST_F(ScanCycleTest, ReadsPastTheLimitAreBounded) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    network.script["198.51.100.1"] = {Reply(Card(u"02-00-00-00-0A-01"))};
    bool opened = false;
    window.on_events = [&] {
        if (std::exchange(opened, true))
            return;
        network.clock += std::chrono::milliseconds(15000);
        for (int i = 0; i < QUEUED_READS_PAST_LIMIT + 5; ++i)
            network.script["192.0.2.1"].push_back(Reply(u"not a card"));
    };

    EXPECT_EQ(RunScan(window, devices, heard_on, network.AsNetwork()), 1u);

    EXPECT_EQ(std::count(log.begin(), log.end(), "wait 0"), QUEUED_READS_PAST_LIMIT);
    EXPECT_EQ(network.script["192.0.2.1"].size(), 5u);
    EXPECT_EQ(heard_on, std::vector<std::string>{"198.51.100.1"});
}

} // namespace
} // namespace norvane
