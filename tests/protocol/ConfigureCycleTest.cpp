#include "ConfigureCycle.h"

#include "ConfigureCommand.h"
#include "CycleFakes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>

namespace norvane {
namespace {

using testing::FakeNetwork;
using testing::FakeWindow;
using testing::Log;

Anybus EditedEntry() {
    Anybus entry;
    entry.mac = u"02-00-00-00-00-01";
    entry.ip = u"192.0.2.10";
    entry.dhcp = u"OFF";
    return entry;
}

class ConfigureCycleTest : public ::testing::Test {
protected:
    Log log;
    FakeWindow window{log};
    FakeNetwork network{log};
    Anybus entry = EditedEntry();
    const std::string sent = "broadcast " + EncodeWireText(BuildConfigureCommand(entry)) + " :3250";
};

TEST_F(ConfigureCycleTest, SendsOneCommandPerAddressThenPausesAndScans) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    // A selection made while events run must not change what the later address sends.
    window.on_events = [this] { entry.ip = u"203.0.113.7"; };

    RunConfigureCycle(window, entry, network.AsNetwork());

    EXPECT_EQ(log, (Log{"create", "bind 192.0.2.1", "events", sent, "events", "release", "create",
                        "bind 198.51.100.1", "events", sent, "events", "release", "clear selection",
                        "refresh", "pause 1000", "scan"}));
}

TEST_F(ConfigureCycleTest, NoLocalAddressesStillPausesAndScans) {
    RunConfigureCycle(window, entry, network.AsNetwork());

    EXPECT_EQ(log, (Log{"clear selection", "refresh", "pause 1000", "scan"}));
}

TEST_F(ConfigureCycleTest, ASendErrorReleasesTheEndpointAndStopsTheCycle) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    network.failing_broadcast = 1;

    EXPECT_THROW(RunConfigureCycle(window, entry, network.AsNetwork()), TransportError);

    EXPECT_EQ(log, (Log{"create", "bind 192.0.2.1", "events", sent, "events", "release", "create",
                        "bind 198.51.100.1", "events", "release"}));
}

// A busy machine can only lengthen a pause, so the bounds are lower ones; a pause that does not
// return fails by the test's time-out.
TEST(Pause, BlocksForAtLeastTheGivenTime) {
    for (const int ms : {1, 30}) {
        SCOPED_TRACE(ms);
        const auto start = std::chrono::steady_clock::now();
        Pause(ms);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms));
    }
}

TEST(Pause, ReturnsForNoTimeAndForANegativeTime) {
    for (const int ms : {0, -5, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(ms);
        Pause(ms);
    }
}

} // namespace
} // namespace norvane
