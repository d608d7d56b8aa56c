#include "MakePlan.h"

#include "Ipv4.h"
#include "PlanRows.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// The text must be a valid dotted quad, since the parse result is dereferenced unchecked.
std::uint32_t A(const char* text) {
    return *ParseDottedQuad(std::string_view(text));
}

ScannedCard Seen(const std::u16string& mac, const std::u16string& ip) {
    ScannedCard card;
    card.card.mac = mac;
    card.card.ip = ip;
    card.card.sn = u"255.255.255.0";
    card.card.gw = u"0.0.0.0";
    card.card.dhcp = u"OFF";
    return card;
}

ScanResult Lan() {
    ScanResult scan;
    scan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    scan.own = scan.locals;
    scan.cards = {Seen(u"02-00-00-00-00-01", u"192.0.2.11"),
                  Seen(u"02-00-00-00-00-02", u"192.0.2.12"),
                  Seen(u"02-00-00-00-00-03", u"192.0.2.102")};
    return scan;
}

// Without a last address the request carries 0, which leaves the range without a stated end.
PlanRequest Range(const char* first, const char* last = nullptr, std::uint32_t step = 1) {
    PlanRequest request;
    request.first = A(first);
    request.last = last ? A(last) : 0;
    request.step = step;
    return request;
}

// The request with the mask and gateway given.
PlanRequest Routed(PlanRequest request, const char16_t* mask, const char16_t* gateway) {
    request.mask = mask;
    request.gateway = gateway;
    return request;
}

PlanRequest Named(PlanRequest request, const std::string& pattern, std::size_t first_number) {
    request.host_names = HostNamePattern(pattern);
    request.first_number = first_number;
    return request;
}

using testing::Describe;

TEST(MakePlanTest, HandsOutAddressesAndHostNamesAsApplyWouldTakeThem) {
    struct Case {
        const char* name;
        PlanRequest request;
        std::size_t planned; // the first cards of the scan
        std::string rows;
        std::string shortfall = "";
        std::string refusals = "";
    };
    const Case cases[] = {
        {"addresses in order, the card left out keeping its own",
         Range("192.0.2.101", "192.0.2.110"), 2,
         "2 02-00-00-00-00-01 ip=192.0.2.101 dhcp=OFF\n"
         "3 02-00-00-00-00-02 ip=192.0.2.103 dhcp=OFF\n"},
        {"a step, the mask and gateway in every row",
         Routed(Range("192.0.2.100", nullptr, 4), u"255.255.255.0", u"192.0.2.1"), 3,
         "2 02-00-00-00-00-01 ip=192.0.2.100 mask=255.255.255.0 gateway=192.0.2.1 dhcp=OFF\n"
         "3 02-00-00-00-00-02 ip=192.0.2.104 mask=255.255.255.0 gateway=192.0.2.1 dhcp=OFF\n"
         "4 02-00-00-00-00-03 ip=192.0.2.108 mask=255.255.255.0 gateway=192.0.2.1 dhcp=OFF\n"},
        {"host names from a pattern, numbered from the first number",
         Named(Range("192.0.2.100"), "press-{n:02}", 9), 2,
         "2 02-00-00-00-00-01 ip=192.0.2.100 dhcp=OFF hostname=press-09\n"
         "3 02-00-00-00-00-02 ip=192.0.2.101 dhcp=OFF hostname=press-10\n"},
        {"a range too small", Range("192.0.2.100", "192.0.2.101"), 3, "",
         "the range 192.0.2.100-192.0.2.101 has 2 free addresses for 3 cards"},
        {"a host name too long", Named(Range("192.0.2.100"), std::string(62, 'a') + "{n}", 9), 2,
         "", "makes '" + std::string(62, 'a') + "10', which is 64 characters long"},
        {"a gateway outside the planned subnet",
         Routed(Range("192.0.2.100"), u"255.255.255.0", u"198.51.100.1"), 1,
         "2 02-00-00-00-00-01 ip=192.0.2.100 mask=255.255.255.0 gateway=198.51.100.1 dhcp=OFF\n",
         "",
         "card 02-00-00-00-00-01: the gateway 198.51.100.1 lies outside the subnet "
         "192.0.2.0/255.255.255.0 of 192.0.2.100: the card could not reach it\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScanResult scan = Lan();
        std::vector<const ScannedCard*> cards;
        for (std::size_t i = 0; i < c.planned; ++i)
            cards.push_back(&scan.cards[i]);
        const MadePlan plan = MakePlan(scan, cards, c.request);
        if (!c.shortfall.empty()) {
            ASSERT_TRUE(plan.shortfall);
            EXPECT_NE(plan.shortfall->find(c.shortfall), std::string::npos) << *plan.shortfall;
            continue;
        }
        EXPECT_FALSE(plan.shortfall) << *plan.shortfall;
        EXPECT_EQ(Describe(plan.rows), c.rows);
        std::string refusals;
        for (const std::string& refusal : plan.refusals)
            refusals += refusal + "\n";
        EXPECT_EQ(refusals, c.refusals);
    }
}

} // namespace
} // namespace norvane::commission
