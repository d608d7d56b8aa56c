#include "ScanCycle.h"

#include "CycleFakes.h"

#include <gtest/gtest.h>
#include <set>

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

    // Events run after each comparison and after each datagram, never during a wait.
    EXPECT_EQ(log, Concat({ENTER_SCANNING,
                           {"create", "bind 192.0.2.1", "broadcast Module Scan. :3250", "wait 1000",
                            "rows 2", "events",                        // first card
                            "wait 1000", "events", "rows 3", "events", // second card
                            "wait 1000", "events", "events",           // duplicate of entry 0
                            "wait 1000", "release", "select 0,1", "timer off", "hide bar",
                            "show Scan"}}));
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

    EXPECT_EQ(std::count(log.begin(), log.end(), "wait 1000"), 4);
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
    int gap_ms;         // between the stranger's datagrams, each keeping the collection open
    Log waits;          // the first address's waits, in order
    std::size_t unread; // the stranger's datagrams left when the collection ended
};

// A stranger that answers the request more often than the silence holds the first address
// until the limit, and no longer: the card heard before it is listed, the next address served.
TEST_F(ScanCycleTest, ASenderThatNeverFallsSilentIsCutAtTheLimit) {
    const LimitCase cases[] = {
        {"every 500 ms: the limit falls on a datagram, and no wait follows it", 500,
         Concat({Log(20, "wait 1000"), {"wait 500"}}), 10},
        {"every 700 ms: the last waits are cut to what is left of the limit", 700,
         Concat({Log(14, "wait 1000"), {"wait 900", "wait 200"}}), 16},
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
        Log waits;
        std::copy_if(log.begin(), second, std::back_inserter(waits),
                     [](const std::string& entry) { return entry.starts_with("wait "); });
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(held.script["192.0.2.1"].size(), c.unread);
        // The next address has a limit of its own, counted from its own request.
        EXPECT_EQ(std::count(second, log.end(), "wait 1000"), 2);
        EXPECT_EQ(heard_on, (std::vector<std::string>{"192.0.2.1", "198.51.100.1"}));
        EXPECT_EQ(log.back(), "show Scan");
    }
}

} // namespace
} // namespace norvane
