#include "AddressRange.h"
#include "FakeLan.h"
#include "Ipv4.h"

#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

std::uint32_t A(const char* text) {
    return *ParseDottedQuad(std::string_view(text));
}

std::string Listed(const std::vector<std::uint32_t>& addresses) {
    std::string text;
    for (const std::uint32_t address : addresses)
        text += (text.empty() ? "" : " ") + FormatDottedQuad(address);
    return text;
}

TEST(AddressRangeTest, HandsOutConsecutiveAddressesSkippingThoseInUse) {
    const std::vector<LocalInterface> locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    struct Case {
        const char* name;
        RangeRequest request;
        std::size_t count;
        std::map<std::uint32_t, std::string> held;
        std::string addresses;
        std::string last;
    };
    const Case cases[] = {
        {"a free range",
         {A("192.0.2.100"), A("192.0.2.110"), {}, {}},
         3,
         {},
         "192.0.2.100 192.0.2.101 192.0.2.102",
         "192.0.2.110"},
        {"an address another card holds",
         {A("192.0.2.100"), A("192.0.2.110"), {}, {}},
         3,
         {{A("192.0.2.101"), "held by X"}},
         "192.0.2.100 192.0.2.102 192.0.2.103",
         "192.0.2.110"},
        {"this computer's address and the gateway",
         {A("192.0.2.1"), 0, {}, A("192.0.2.2")},
         2,
         {},
         "192.0.2.3 192.0.2.4",
         "192.0.2.255"},
        {"the network address of the local subnet",
         {A("192.0.2.0"), A("192.0.2.10"), {}, {}},
         1,
         {},
         "192.0.2.2",
         "192.0.2.10"},
        {"the end of the subnet without a last address",
         {A("192.0.2.253"), 0, {}, {}},
         5,
         {},
         "192.0.2.253 192.0.2.254",
         "192.0.2.255"},
        {"the planned mask's broadcast and network addresses across subnets",
         {A("10.0.0.253"), A("10.0.1.2"), A("255.255.255.0"), {}},
         9,
         {},
         "10.0.0.253 10.0.0.254 10.0.1.1 10.0.1.2",
         "10.0.1.2"},
        {"no mask known: 255 addresses", {A("10.0.0.1"), 0, {}, {}}, 1000, {}, "", "10.0.0.255"},
        {"the top of the address space",
         {A("255.255.255.254"), 0, {}, {}},
         5,
         {},
         "255.255.255.254 255.255.255.255",
         "255.255.255.255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeHandout handout = HandOutAddresses(c.request, c.count, c.held, locals);
        if (!c.addresses.empty())
            EXPECT_EQ(Listed(handout.addresses), c.addresses);
        else
            EXPECT_EQ(handout.addresses.size(), 255u);
        EXPECT_EQ(FormatDottedQuad(handout.last), c.last);
    }
}

class PlanVerbTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
        h.lan.cards = {SimulatorCard("02-00-00-00-00-03", "192.0.2.11", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-01", "192.0.2.12", "192.0.2.1"),
                       SimulatorCard("02-00-00-00-00-02", "192.0.2.101", "192.0.2.1")};
    }

    Harness h;
};

TEST_F(PlanVerbTest, GivesTheCardsConsecutiveFreeAddressesByMac) {
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100-192.0.2.120", "--mask",
                              "255.255.255.0", "--gateway", "192.0.2.102"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.100,255.255.255.0,192.0.2.102,off,,,\n"
                       "02-00-00-00-00-02,192.0.2.101,255.255.255.0,192.0.2.102,off,,,\n"
                       "02-00-00-00-00-03,192.0.2.103,255.255.255.0,192.0.2.102,off,,,\n")
        << "a card's own address is free for it; the gateway is skipped";
    EXPECT_NE(run.err.find("skipped 192.0.2.102: the gateway"), std::string::npos) << run.err;
    EXPECT_TRUE(h.lan.Commands().empty());
}

TEST_F(PlanVerbTest, OnlyAndScanOrderChooseTheCardsAndTheirOrder) {
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100", "--only", "02-00-00-00-00-01",
                              "--only", "02-00-00-00-00-03", "--order", "scan", "--json"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out,
              "[\n  {\"mac\": \"02-00-00-00-00-03\", \"ip\": \"192.0.2.100\", \"mask\": \"\", "
              "\"gateway\": \"\", \"dhcp\": \"off\", \"hostname\": \"\", \"dns1\": \"\", "
              "\"dns2\": \"\"},\n"
              "  {\"mac\": \"02-00-00-00-00-01\", \"ip\": \"192.0.2.102\", \"mask\": \"\", "
              "\"gateway\": \"\", \"dhcp\": \"off\", \"hostname\": \"\", \"dns1\": \"\", "
              "\"dns2\": \"\"}\n]\n")
        << "192.0.2.101 stays with the card left out";
}

TEST_F(PlanVerbTest, SkipsEveryAddressOfThisComputerScannedOrNot) {
    h.lan.others = {{"tun0", "192.0.2.102", "255.255.255.255"}};
    const CliRun run = h.Run({"plan", "--range", "192.0.2.100-192.0.2.120"});
    EXPECT_EQ(run.status, ExitStatus::Success) << run.err;
    EXPECT_EQ(run.out, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                       "02-00-00-00-00-01,192.0.2.100,,,off,,,\n"
                       "02-00-00-00-00-02,192.0.2.101,,,off,,,\n"
                       "02-00-00-00-00-03,192.0.2.103,,,off,,,\n");
    EXPECT_NE(run.err.find("skipped 192.0.2.102: this computer's"), std::string::npos) << run.err;
}

TEST_F(PlanVerbTest, RefusesWhatItCannotPlan) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a range too small",
         {"plan", "--range", "192.0.2.100-192.0.2.101"},
         "the range 192.0.2.100-192.0.2.101 has 2 free addresses for 3 cards"},
        {"an --only MAC no card reported",
         {"plan", "--range", "192.0.2.100", "--only", "02-00-00-00-00-0a"},
         "--only: no card reported MAC 02-00-00-00-00-0a"},
        {"no range", {"plan"}, "--range FIRST[-LAST] is needed"},
        {"a range backwards",
         {"plan", "--range", "192.0.2.100-192.0.2.99"},
         "192.0.2.99 comes before 192.0.2.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = h.Run(c.arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(ScanConflictTest, ScanFlagsCardsSharingAnAddressOrHoldingOneOfThisComputers) {
    Harness h;
    h.lan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    h.lan.others = {{"tun0", "10.8.0.2", "255.255.255.255"}};
    h.lan.cards = {SimulatorCard("02-00-00-00-00-01", "192.0.2.11", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-02", "192.0.2.11", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-03", "192.0.2.1", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-04", "0.0.0.0", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-05", "0.0.0.0", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-06", "192.0.2.16", "192.0.2.1"),
                   SimulatorCard("02-00-00-00-00-07", "10.8.0.2", "192.0.2.1")};
    const CliRun run = h.Run({"scan", "--json"});
    std::string flags;
    for (std::size_t at = run.out.find("\"conflict\": "); at != std::string::npos;
         at = run.out.find("\"conflict\": ", at + 1))
        flags += run.out[at + 12];
    EXPECT_EQ(flags, "tttffft") << "0.0.0.0 is no address: " << run.out;
    EXPECT_NE(run.err.find("address conflict: 192.0.2.11 is held by 02-00-00-00-00-01 and "
                           "02-00-00-00-00-02\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("address conflict: 192.0.2.1 is held by 02-00-00-00-00-03 and by "
                           "this computer\n"),
              std::string::npos);
    EXPECT_NE(run.err.find("address conflict: 10.8.0.2 is held by 02-00-00-00-00-07 and by "
                           "this computer\n"),
              std::string::npos)
        << "a tunnel's address is this computer's though it is not scanned";
}

} // namespace
} // namespace norvane::cli::testing
