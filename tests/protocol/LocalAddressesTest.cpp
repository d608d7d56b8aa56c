/*
 * Pins which local addresses a scan uses, given interface descriptions built by hand so that no
 * real network card matters. An interface counts when it is up, running and able to broadcast, and
 * is neither loopback nor point-to-point. Loopback is the fallback when no such interface remains,
 * and then a single address of it is taken.
 */
#include "Network.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norvane {
namespace {

// Each value is its own bit, so flags combine with | and Describe can test them one by one.
enum Flag : unsigned { UP = 1, RUNNING = 2, BROADCAST = 4, LOOPBACK = 8, POINT_TO_POINT = 16 };

// The arguments are matched by position, so the order of the flags here must follow
// InterfaceAddress. The mask is the same for every description because selection does not depend
// on it in these cases.
InterfaceAddress Describe(std::string name, std::string address, unsigned flags) {
    return {{std::move(name), std::move(address), "255.255.255.0"},
            (flags & UP) != 0,
            (flags & RUNNING) != 0,
            (flags & BROADCAST) != 0,
            (flags & LOOPBACK) != 0,
            (flags & POINT_TO_POINT) != 0};
}

// These three must stay above CASES, which copies them during initialization; objects in one
// source file are initialized from top to bottom.
const InterfaceAddress LOOPBACK_UP = Describe("lo", "127.0.0.1", UP | RUNNING | LOOPBACK);
const InterfaceAddress ETHERNET = Describe("eth0", "192.0.2.1", UP | RUNNING | BROADCAST);
const InterfaceAddress WIRELESS = Describe("wlan0", "198.51.100.1", UP | RUNNING | BROADCAST);

struct SelectionCase {
    const char* name;
    std::vector<InterfaceAddress> all;
    std::vector<std::string> chosen;
};

const SelectionCase CASES[] = {
    {"loopback is left out when a network is there", {LOOPBACK_UP, ETHERNET}, {"192.0.2.1"}},
    {"the system's order is kept",
     {WIRELESS, LOOPBACK_UP, ETHERNET},
     {"198.51.100.1", "192.0.2.1"}},
    {"a point-to-point tunnel with carrier is left out",
     {ETHERNET, Describe("tun0", "10.8.0.2", UP | RUNNING | POINT_TO_POINT)},
     {"192.0.2.1"}},
    {"a WireGuard link (no broadcast flag) is left out",
     {Describe("wg0", "10.9.0.2", UP | RUNNING), ETHERNET},
     {"192.0.2.1"}},
    {"an interface without carrier is left out",
     {Describe("eth1", "203.0.113.1", UP | BROADCAST), ETHERNET},
     {"192.0.2.1"}},
    {"an interface that is down is left out",
     {Describe("eth1", "203.0.113.1", BROADCAST), ETHERNET},
     {"192.0.2.1"}},
    {"a link-local address stays",
     {Describe("eth0", "169.254.7.9", UP | RUNNING | BROADCAST)},
     {"169.254.7.9"}},
    {"two addresses of one interface both stay",
     {ETHERNET, Describe("eth0", "192.0.2.77", UP | RUNNING | BROADCAST)},
     {"192.0.2.1", "192.0.2.77"}},
    {"loopback only when nothing else is left",
     {LOOPBACK_UP, Describe("tun0", "10.8.0.2", UP | RUNNING | POINT_TO_POINT)},
     {"127.0.0.1"}},
    {"only the first loopback address when loopback has two",
     {LOOPBACK_UP, Describe("lo", "127.0.0.2", UP | RUNNING | LOOPBACK)},
     {"127.0.0.1"}},
    {"a loopback that is down gives nothing", {Describe("lo", "127.0.0.1", LOOPBACK)}, {}},
    {"no interfaces give nothing", {}, {}},
};

TEST(SelectScanInterfaces, FollowsTheRule) {
    for (const SelectionCase& c : CASES) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> chosen;
        for (const LocalInterface& local : SelectScanInterfaces(c.all))
            chosen.push_back(local.address);
        // Comparing whole vectors checks order and count too, so a duplicate or a swapped pair
        // fails.
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(SelectScanInterfaces, KeepsNameAndMask) {
    const auto chosen =
        SelectScanInterfaces({Describe("eth0", "192.0.2.1", UP | RUNNING | BROADCAST)});
    // ASSERT ends the test here on a wrong size, before chosen[0] would read past an empty vector.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].name, "eth0");
    EXPECT_EQ(chosen[0].netmask, "255.255.255.0");
}

} // namespace
} // namespace norvane
