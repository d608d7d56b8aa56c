// Runs inside the lab's pc namespace (scripts/netlab): these tests use the system's sockets.
#include "ConfigureCycle.h"
#include "CycleFakes.h"
#include "LabProcess.h"
#include "NetworkNamespace.h"
#include "OpenDescriptors.h"
#include "ScanCycle.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace norvane {
namespace {

using e2e::OpenDescriptors;
using testing::FakeWindow;
using testing::Log;

// On no interface of the lab.
const std::string ABSENT_ADDRESS = "203.0.113.77";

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
};

TEST_F(EndpointErrorTest, AnAddressGoneBetweenListingAndBindingEndsTheScanIdle) {
    const std::string prefix = pc_address_ + "/24";
    bool removed = false;
    const Network network = With([&] {
        std::vector<std::string> addresses = ListLocalAddresses();
        removed = std::system(("ip address del " + prefix + " dev " + pc_interface_).c_str()) == 0;
        return addresses;
    });

    EXPECT_THROW(RunScan(window, devices, network), TransportError);

    ASSERT_TRUE(removed);
    EXPECT_EQ(std::system(("ip address add " + prefix + " dev " + pc_interface_).c_str()), 0);
    EXPECT_TRUE(EndsIdle());
}

TEST_F(EndpointErrorTest, FailedCyclesLeakNoDescriptor) {
    const Network network = With([] { return std::vector<std::string>{ABSENT_ADDRESS}; });
    const std::size_t before = OpenDescriptors();

    for (int cycle = 0; cycle < 200; ++cycle) {
        log.clear();
        EXPECT_THROW(RunScan(window, devices, network), TransportError);
        EXPECT_TRUE(EndsIdle());
        log.clear();
        EXPECT_THROW(RunConfigureCycle(window, Anybus{}, network), TransportError);
        // Nothing after the sends runs: no pause, no scan.
        EXPECT_EQ(std::count(log.begin(), log.end(), "scan"), 0);
    }

    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(EndpointErrorTest, TheErrorNamesTheAddress) {
    const Network network = With([] { return std::vector<std::string>{ABSENT_ADDRESS}; });
    try {
        RunScan(window, devices, network);
        FAIL() << "no error";
    } catch (const TransportError& error) {
        EXPECT_NE(std::string(error.what()).find(ABSENT_ADDRESS), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace norvane
