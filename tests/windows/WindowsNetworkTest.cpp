// Runs under Wine in the pc namespace of a lab (scripts/netlab, scripts/winelab): Windows' own
// adapter list and Winsock sockets.
#include "ConfigureCycle.h"
#include "CycleFakes.h"
#include "ScanCycle.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

namespace norvane {
namespace {

using testing::FakeWindow;
using testing::Log;

// On no interface of the lab.
const std::string ABSENT_ADDRESS = "203.0.113.77";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

Network With(std::vector<std::string> addresses) {
    Network network = SystemNetwork();
    network.list_local_addresses = [addresses] { return addresses; };
    return network;
}

DWORD OpenHandles() {
    DWORD count = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &count);
    return count;
}

TEST(WindowsNetwork, AdaptersMapOntoTheFlagsOfTheSharedRule) {
    const std::string pc_address = Env("NETLAB_PC_ADDR1");
    ASSERT_FALSE(pc_address.empty()) << "run me through scripts/netlab";
    const std::vector<InterfaceAddress> all = ReadInterfaceAddresses();
    const auto find = [&all](const std::string& address) {
        return std::find_if(all.begin(), all.end(), [&address](const InterfaceAddress& a) {
            return a.local.address == address;
        });
    };
    struct Expected {
        std::string address, netmask;
        bool loopback, broadcast;
    };
    for (const Expected& expected : {Expected{pc_address, "255.255.255.0", false, true},
                                     Expected{"127.0.0.1", "255.0.0.0", true, false}}) {
        SCOPED_TRACE(expected.address);
        const auto found = find(expected.address);
        ASSERT_NE(found, all.end());
        EXPECT_FALSE(found->local.name.empty());
        EXPECT_EQ(found->local.netmask, expected.netmask);
        EXPECT_TRUE(found->up && found->running);
        EXPECT_EQ(found->loopback, expected.loopback);
        EXPECT_EQ(found->broadcast, expected.broadcast);
        EXPECT_FALSE(found->point_to_point);
    }
    const std::vector<std::string> scanned = ListLocalAddresses();
    EXPECT_EQ(scanned, std::vector<std::string>{pc_address});
}

TEST(WindowsNetwork, AnAddressThatCannotBeUsedEndsTheCycleWithItsName) {
    struct Case {
        const char* name;
        std::string address;
        std::string words; // the end of the message; empty for the system's, whatever they are
    };
    const Case cases[] = {
        // Windows refuses the bind; Wine binds and refuses the send.
        {"not an address of this computer", ABSENT_ADDRESS, ""},
        {"not an IPv4 address", "192.0.2.300", "not an IPv4 address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        FakeWindow window{log};
        DeviceTable devices;
        try {
            RunScan(window, devices, heard_on, With({c.address}));
            ADD_FAILURE() << "no error";
        } catch (const TransportError& error) {
            const std::string what = error.what();
            const std::size_t named = what.find(c.address + ": ");
            ASSERT_NE(named, std::string::npos) << what;
            const std::string words = what.substr(named + c.address.size() + 2);
            if (c.words.empty())
                EXPECT_FALSE(words.empty()) << what;
            else
                EXPECT_EQ(words, c.words);
        }
        EXPECT_EQ(log.back(), "show Scan");
    }
}

TEST(WindowsNetwork, FailedCyclesLeakNoSocketAndStopWinsockAsOftenAsTheyStartIt) {
    const Network network = With({ABSENT_ADDRESS});
    Log log;
    FakeWindow window{log};
    DeviceTable devices;
    // Wine counts no handles at all; Windows counts the sockets too.
    const DWORD before = OpenHandles();

    for (int cycle = 0; cycle < 200; ++cycle) {
        EXPECT_THROW(RunScan(window, devices, heard_on, network), TransportError);
        EXPECT_THROW(RunConfigureCycle(window, Anybus{}, network), TransportError);
    }

    EXPECT_EQ(OpenHandles(), before);
    // Started once too often, Winsock would take this stop as its last.
    EXPECT_EQ(::WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(::WSAGetLastError(), WSANOTINITIALISED);
}

} // namespace
} // namespace norvane
