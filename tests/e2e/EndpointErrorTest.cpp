// Runs inside the lab's pc namespace (scripts/netlab): these tests use the system's sockets.
#include "ConfigureCycle.h"
#include "Constants.h"
#include "CycleFakes.h"
#include "LabProcess.h"
#include "NetworkNamespace.h"
#include "OpenDescriptors.h"
#include "ScanCycle.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace norvane {
namespace {

using e2e::OpenDescriptors;
using testing::FakeWindow;
using testing::Log;

using namespace std::string_view_literals;

// On no interface of the lab.
const std::string ABSENT_ADDRESS = "203.0.113.77";

// The UDP sockets this process holds open now.
std::set<int> OpenSockets() {
    std::set<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        int type = 0;
        socklen_t size = sizeof type;
        if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_DGRAM)
            sockets.insert(fd);
    }
    return sockets;
}

bool BroadcastAllowed(int fd) {
    int allowed = 0;
    socklen_t size = sizeof allowed;
    return ::getsockopt(fd, SOL_SOCKET, SO_BROADCAST, &allowed, &size) == 0 && allowed != 0;
}

// A socket on every address's discovery port, as a card has: -1 when it cannot be made.
int ListenOnDiscoveryPort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(DISCOVERY_PORT);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The next datagram's bytes; empty when none comes in time.
std::string ReceiveWithin(int fd, std::chrono::milliseconds time) {
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(time.count())) != 1)
        return {};
    char bytes[64];
    const ssize_t length = ::recv(fd, bytes, sizeof bytes, 0);
    return length > 0 ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

class EndpointErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lab::InLabNetworkNamespace()) << lab::OutsideLabRefusal("e2e_endpoint_tests");
        ASSERT_FALSE(pc_address_.empty()) << "run me through scripts/netlab";
    }

    // The system's sockets, with local addresses that the test chooses.
    static Network With(std::function<std::vector<std::string>()> list) {
        Network network = SystemNetwork();
        network.list_local_addresses = std::move(list);
        return network;
    }

    bool EndsIdle() const {
        const auto shown = std::find(log.rbegin(), log.rend(), "show Scan");
        const auto timer_off = std::find(log.rbegin(), log.rend(), "timer off");
        const auto timer_on = std::find(log.rbegin(), log.rend(), "timer on");
        return shown == log.rbegin() && timer_off < timer_on;
    }

    const std::string pc_address_ = lab::LabVariable("NETLAB_PC_ADDR1");
    const std::string pc_interface_ = lab::LabVariable("NETLAB_PC_IF1");
    Log log;
    FakeWindow window{log};
    DeviceTable devices;
    std::vector<std::string> heard_on;
};

TEST_F(EndpointErrorTest, AnAddressGoneBetweenListingAndBindingEndsTheScanIdle) {
    const std::string prefix = pc_address_ + "/24";
    bool removed = false;
    const Network network = With([&] {
        std::vector<std::string> addresses = ListLocalAddresses();
        removed = std::system(("ip address del " + prefix + " dev " + pc_interface_).c_str()) == 0;
        return addresses;
    });

    EXPECT_THROW(RunScan(window, devices, heard_on, network), TransportError);

    ASSERT_TRUE(removed);
    EXPECT_EQ(std::system(("ip address add " + prefix + " dev " + pc_interface_).c_str()), 0);
    EXPECT_TRUE(EndsIdle());
}

TEST_F(EndpointErrorTest, FailedCyclesLeakNoDescriptor) {
    const Network network = With([] { return std::vector<std::string>{ABSENT_ADDRESS}; });
    const std::size_t before = OpenDescriptors();

    for (int cycle = 0; cycle < 200; ++cycle) {
        log.clear();
        EXPECT_THROW(RunScan(window, devices, heard_on, network), TransportError);
        EXPECT_TRUE(EndsIdle());
        log.clear();
        EXPECT_THROW(RunConfigureCycle(window, Anybus{}, ABSENT_ADDRESS, network), TransportError);
        // Nothing after the sends runs: no pause, no scan.
        EXPECT_EQ(std::count(log.begin(), log.end(), "scan"), 0);
    }

    EXPECT_EQ(OpenDescriptors(), before);
}

// Switched off after each send, the permission's change could fail after the datagram had left
// and report a delivered command as failed. It is on from the socket's opening to its close.
TEST_F(EndpointErrorTest, BroadcastPermissionStaysOnForEverySendOfTheSocket) {
    const int listener = ListenOnDiscoveryPort();
    ASSERT_GE(listener, 0) << std::strerror(errno);
    const std::unique_ptr<UdpEndpoint> endpoint = SystemNetwork().create_endpoint();
    endpoint->SetBoundIP(pc_address_);
    const std::set<int> before = OpenSockets();

    for (const std::u16string_view text : {u"first"sv, u"second"sv}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        endpoint->Broadcast(text, DISCOVERY_PORT);
        const std::set<int> sockets = OpenSockets();
        std::vector<int> opened;
        std::set_difference(sockets.begin(), sockets.end(), before.begin(), before.end(),
                            std::back_inserter(opened));
        ASSERT_EQ(opened.size(), 1u) << "one socket per endpoint";
        EXPECT_TRUE(BroadcastAllowed(opened[0]));
        // The pc hears its own broadcast: the datagram left.
        EXPECT_EQ(ReceiveWithin(listener, std::chrono::seconds(5)),
                  std::string(text.begin(), text.end()));
    }
    ::close(listener);
}

TEST_F(EndpointErrorTest, TheErrorNamesTheAddress) {
    const Network network = With([] { return std::vector<std::string>{ABSENT_ADDRESS}; });
    try {
        RunScan(window, devices, heard_on, network);
        FAIL() << "no error";
    } catch (const TransportError& error) {
        EXPECT_NE(std::string(error.what()).find(ABSENT_ADDRESS), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace norvane
