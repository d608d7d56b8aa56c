#include "ConfigureCycle.h"

#include "ConfigureCommand.h"
#include "CycleFakes.h"

#include <chrono>
#include <gtest/gtest.h>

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

TEST(Pause, BlocksForAtLeastTheGivenTimeAndNotAtAllForNone) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Pause(0);
    Pause(-5);
    const auto after_none = Clock::now();
    Pause(30);
    const auto after_pause = Clock::now();

    EXPECT_GE(after_pause - after_none, std::chrono::milliseconds(30));
    EXPECT_LT(after_none - start, after_pause - after_none);
}

} // namespace
} // namespace norvane
