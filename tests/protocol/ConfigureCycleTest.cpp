/*
 * Runs whole configure cycles against a fake window and network that write to one log, then
 * compares that log with the exact order expected. For each address used, the cycle creates and
 * binds an endpoint, runs events, broadcasts, runs events again and releases the endpoint. Only
 * after the last address does it clear the selection, refresh, pause and scan. The Pause tests at
 * the end use real time instead.
 */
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

// Has no password, so its command goes out from every local address unless a test adds one.
Anybus EditedEntry() {
    Anybus entry;
    entry.mac = u"02-00-00-00-00-01";
    entry.ip = u"192.0.2.10";
    entry.dhcp = u"OFF";
    return entry;
}

class ConfigureCycleTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the log comes before the fakes that hold a
    // reference to it, and entry before sent, which is made from it.
    Log log;
    FakeWindow window{log};
    FakeNetwork network{log};
    Anybus entry = EditedEntry();
    // Built once from the unedited entry, so later changes to entry do not alter it.
    const std::string sent = "broadcast " + EncodeWireText(BuildConfigureCommand(entry)) + " :3250";
};

TEST_F(ConfigureCycleTest, SendsOneCommandPerAddressThenPausesAndScans) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    // A selection made while events run must not change what the later address sends.
    window.on_events = [this] { entry.ip = u"203.0.113.7"; };

    // The first events run before the first broadcast and already change entry.ip, yet both sends
    // must carry 192.0.2.10. The command therefore has to be fixed before any events run.
    RunConfigureCycle(window, entry, "198.51.100.1", network.AsNetwork());

    EXPECT_EQ(log, (Log{"create", "bind 192.0.2.1", "events", sent, "events", "release", "create",
                        "bind 198.51.100.1", "events", sent, "events", "release", "clear selection",
                        "refresh", "pause 1000", "scan"}));
}

TEST_F(ConfigureCycleTest, NoLocalAddressesStillPausesAndScans) {
    RunConfigureCycle(window, entry, "192.0.2.1", network.AsNetwork());

    EXPECT_EQ(log, (Log{"clear selection", "refresh", "pause 1000", "scan"}));
}

TEST_F(ConfigureCycleTest, ASendErrorReleasesTheEndpointAndStopsTheCycle) {
    network.addresses = {"192.0.2.1", "198.51.100.1"};
    network.failing_broadcast = 1;

    EXPECT_THROW(RunConfigureCycle(window, entry, "192.0.2.1", network.AsNetwork()),
                 TransportError);

    // The failed broadcast leaves no line, because the fake throws before it logs. The final
    // release comes from the endpoint's destructor as the exception passes, and nothing after it
    // shows that the pause and scan were skipped.
    EXPECT_EQ(log, (Log{"create", "bind 192.0.2.1", "events", sent, "events", "release", "create",
                        "bind 198.51.100.1", "events", "release"}));
}

struct PasswordCase {
    const char* name;
    std::u16string pswd;
    bool change_password;
    bool from_every_address;
};

// A password goes out only where the card was heard, so that no other network sees it.
TEST_F(ConfigureCycleTest, ACommandWithAPasswordGoesOnlyFromTheAddressTheCardWasHeardOn) {
    const PasswordCase cases[] = {
        {"no password: every address", u"", false, true},
        {"the current password", u"secret", false, false},
        {"a new password", u"", true, false},
        {"both", u"secret", true, false},
    };
    // The address the card was heard on is in the middle, so a cycle that simply took the first or
    // the last one would fail.
    network.addresses = {"192.0.2.1", "198.51.100.1", "203.0.113.1"};
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        entry.pswd = c.pswd;
        entry.change_password = c.change_password;
        // Set in every case, also where change_password is false: a typed new password that is not
        // being sent must not restrict the addresses.
        entry.new_password = u"n3w";
        // The fixture's sent has no password in it, so the expected command is built again for
        // each case.
        const std::string command =
            "broadcast " + EncodeWireText(BuildConfigureCommand(entry)) + " :3250";

        RunConfigureCycle(window, entry, "198.51.100.1", network.AsNetwork());

        Log sends;
        if (c.from_every_address)
            sends = {"create", "bind 192.0.2.1",    "events", command, "events", "release",
                     "create", "bind 198.51.100.1", "events", command, "events", "release",
                     "create", "bind 203.0.113.1",  "events", command, "events", "release"};
        else
            sends = {"create", "bind 198.51.100.1", "events", command, "events", "release"};
        sends.insert(sends.end(), {"clear selection", "refresh", "pause 1000", "scan"});
        EXPECT_EQ(log, sends);
    }
}

// The check has to come before the first endpoint is created, as the empty log shows. The error
// must name the missing address but not repeat the password.
TEST_F(ConfigureCycleTest, APasswordWhoseAddressIsGoneIsNotSentAnywhere) {
    network.addresses = {"192.0.2.1", "203.0.113.1"};
    entry.pswd = u"secret";
    try {
        RunConfigureCycle(window, entry, "198.51.100.1", network.AsNetwork());
        FAIL() << "no error";
    } catch (const TransportError& error) {
        const std::string what = error.what();
        EXPECT_TRUE(what.starts_with("Nothing was sent")) << what;
        EXPECT_NE(what.find("198.51.100.1 is no longer an address of this computer"),
                  std::string::npos)
            << what;
        EXPECT_EQ(what.find("secret"), std::string::npos) << what;
    }
    // No endpoint, no event, no pause, no scan.
    EXPECT_EQ(log, Log{});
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

// Returning at all is the test. The smallest int is included because it has no positive
// counterpart, so code that negates the time would overflow.
TEST(Pause, ReturnsForNoTimeAndForANegativeTime) {
    for (const int ms : {0, -5, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(ms);
        Pause(ms);
    }
}

} // namespace
} // namespace norvane
