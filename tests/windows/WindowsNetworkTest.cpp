// Runs under Wine in the pc namespace of a lab (scripts/netlab, scripts/winelab): Windows' own
// adapter list and Winsock sockets.
#include "ConfigureCycle.h"
#include "Constants.h"
#include "CycleFakes.h"
#include "ScanCycle.h"
#include "transport/WindowsErrorText.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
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

// The UDP sockets this process holds: Winsock's sockets are handles, multiples of 4.
std::set<SOCKET> OpenSockets() {
    std::set<SOCKET> sockets;
    for (SOCKET s = 4; s < 0x10000; s += 4) {
        int type = 0;
        int size = sizeof type;
        if (::getsockopt(s, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &size) == 0 &&
            type == SOCK_DGRAM)
            sockets.insert(s);
    }
    return sockets;
}

bool BroadcastAllowed(SOCKET s) {
    BOOL allowed = FALSE;
    int size = sizeof allowed;
    return ::getsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<char*>(&allowed), &size) ==
               0 &&
           allowed != FALSE;
}

// A socket on every address's discovery port, as a card has, with Winsock started for it;
// both undone however the test ends, so that the next test finds Winsock as it was.
class DiscoveryListener {
public:
    DiscoveryListener() {
        WSADATA data{};
        started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
        socket_ = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_port = ::htons(DISCOVERY_PORT);
        any.sin_addr.s_addr = ::htonl(INADDR_ANY);
        bound_ = socket_ != INVALID_SOCKET &&
                 ::bind(socket_, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
    }
    ~DiscoveryListener() {
        if (socket_ != INVALID_SOCKET)
            ::closesocket(socket_);
        if (started_)
            ::WSACleanup();
    }
    DiscoveryListener(const DiscoveryListener&) = delete;
    DiscoveryListener& operator=(const DiscoveryListener&) = delete;

    bool bound() const { return bound_; }

    // The next datagram's bytes; empty when none comes within 5 s.
    std::string Receive() {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket_, &readable);
        timeval wait{5, 0};
        if (::select(0, &readable, nullptr, nullptr, &wait) != 1)
            return {};
        char bytes[64];
        const int length = ::recv(socket_, bytes, sizeof bytes, 0);
        return length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
    }

private:
    bool started_ = false;
    SOCKET socket_ = INVALID_SOCKET;
    bool bound_ = false;
};

// What FormatMessageW gives, in UTF-8, less the full stop and line end.
std::string SystemText(DWORD code) {
    wchar_t* text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8(256, '\0');
    utf8.resize(static_cast<std::size_t>(
                    ::WideCharToMultiByte(CP_UTF8, 0, text != nullptr ? text : L"", -1, utf8.data(),
                                          static_cast<int>(utf8.size()), nullptr, nullptr)) -
                1);
    ::LocalFree(text);
    while (!utf8.empty() && std::string_view(" .\r\n").find(utf8.back()) != std::string::npos)
        utf8.pop_back();
    return utf8;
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
        std::vector<std::string> heard_on;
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

// The system's words whatever the ANSI code page can hold: under a Russian or Japanese Windows
// (a run of these tests has the Russian one) they are not the code page's.
TEST(WindowsNetwork, ErrorTextIsTheSystemsOwnTextInUtf8) {
    struct Case {
        const char* name;
        DWORD code;
    };
    const Case cases[] = {
        {"access denied", ERROR_ACCESS_DENIED},
        {"file not found", ERROR_FILE_NOT_FOUND},
        {"a Winsock error", WSAEMSGSIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string system = SystemText(c.code);
        EXPECT_EQ(WindowsErrorText(static_cast<int>(c.code)),
                  system.empty() ? "error " + std::to_string(c.code) : system);
    }
}

// Switched off after each send, the permission's change could fail after the datagram had left
// and report a delivered command as failed. It is on from the socket's opening to its close.
TEST(WindowsNetwork, BroadcastPermissionStaysOnForEverySendOfTheSocket) {
    const std::string pc_address = Env("NETLAB_PC_ADDR1");
    ASSERT_FALSE(pc_address.empty()) << "run me through scripts/netlab";
    DiscoveryListener listener;
    ASSERT_TRUE(listener.bound()) << ::WSAGetLastError();
    const std::set<SOCKET> before = OpenSockets();
    const std::unique_ptr<UdpEndpoint> endpoint = SystemNetwork().create_endpoint();
    endpoint->SetBoundIP(pc_address);
    for (const std::u16string_view text : {u"first", u"second"}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        endpoint->Broadcast(text, DISCOVERY_PORT);
        const std::set<SOCKET> sockets = OpenSockets();
        std::vector<SOCKET> opened;
        std::set_difference(sockets.begin(), sockets.end(), before.begin(), before.end(),
                            std::back_inserter(opened));
        ASSERT_EQ(opened.size(), 1u) << "one socket per endpoint";
        EXPECT_TRUE(BroadcastAllowed(opened[0]));
        // The pc hears its own broadcast: the datagram left.
        EXPECT_EQ(listener.Receive(), std::string(text.begin(), text.end()));
    }
}

TEST(WindowsNetwork, FailedCyclesLeakNoSocketAndStopWinsockAsOftenAsTheyStartIt) {
    const Network network = With({ABSENT_ADDRESS});
    Log log;
    FakeWindow window{log};
    DeviceTable devices;
    std::vector<std::string> heard_on;
    // Wine counts no handles at all; Windows counts the sockets too.
    const DWORD before = OpenHandles();

    for (int cycle = 0; cycle < 200; ++cycle) {
        EXPECT_THROW(RunScan(window, devices, heard_on, network), TransportError);
        EXPECT_THROW(RunConfigureCycle(window, Anybus{}, ABSENT_ADDRESS, network), TransportError);
    }

    EXPECT_EQ(OpenHandles(), before);
    // Started once too often, Winsock would take this stop as its last.
    EXPECT_EQ(::WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(::WSAGetLastError(), WSANOTINITIALISED);
}

} // namespace
} // namespace norvane
