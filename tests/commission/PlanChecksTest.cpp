#include "PlanChecks.h"

#include "PlanReader.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

ScannedCard Seen(const std::u16string& mac, const std::u16string& ip,
                 const std::u16string& dhcp = u"OFF") {
    ScannedCard card;
    card.card.mac = mac;
    card.card.ip = ip;
    card.card.sn = u"255.255.255.0";
    card.card.gw = u"192.0.2.1";
    card.card.dhcp = dhcp;
    card.card.hn = u"cardsim";
    return card;
}

ScanResult Lan() {
    ScanResult scan;
    scan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"},
                   {"eth2", "198.51.100.1", "255.255.255.0"}};
    scan.own = scan.locals;
    // Listed in `own` but not in `locals`: an address of this computer on an interface that is not
    // scanned. A card planned onto it must still be refused.
    scan.own.push_back({"tun0", "10.8.0.2", "255.255.255.255"});
    scan.cards = {
        Seen(u"02-00-00-00-00-01", u"192.0.2.11"), Seen(u"02-00-00-00-00-02", u"192.0.2.12"),
        Seen(u"02-00-00-00-00-03", u"192.0.2.13"), Seen(u"02-00-00-00-00-04", u"192.0.2.14", u"ON"),
        Seen(u"02-00-00-00-00-05", u"0.0.0.0"),    Seen(u"02-00-00-00-00-06", u"N/A")};
    return scan;
}

// Keeps the order of the problems, so the cases also fix the order in which they are reported.
std::string Lines(const std::vector<PlanProblem>& problems) {
    std::string text;
    for (const PlanProblem& problem : problems)
        text += std::to_string(problem.line) + ": " + problem.message + "\n";
    return text;
}

std::string Problems(const PlanCheck& check) {
    return Lines(check.problems);
}

// The warnings but those of an address outside the subnet where the card was heard, which have
// a table of their own.
std::string AddressWarnings(const PlanCheck& check) {
    std::vector<PlanProblem> kept;
    for (const PlanProblem& warning : check.warnings)
        if (warning.message.find("where the card was heard") == std::string::npos)
            kept.push_back(warning);
    return Lines(kept);
}

struct Case {
    const char* name;
    std::string plan; // CSV rows after the header "mac,ip,mask,dhcp"
    // Compared in full, so an empty string asserts that nothing is refused.
    std::string problems;
    // Changes the scan before the plan is checked; left null, the case uses the scan from Lan() as
    // it is.
    std::function<void(ScanResult&)> arrange = nullptr;
    // Also compared in every case: one that leaves this empty fails if an unexpected warning
    // appears.
    std::string warnings = "";
};

TEST(PlanChecksTest, RefusesWhatThePlanWouldBreakAndWarnsOfWhatItLeaves) {
    const Case cases[] = {
        {"new addresses for two cards",
         "02-00-00-00-00-01,192.0.2.21,,\n"
         "02-00-00-00-00-02,192.0.2.22,,\n",
         ""},
        {"two cards swapping their addresses",
         "02-00-00-00-00-01,192.0.2.12,,\n"
         "02-00-00-00-00-02,192.0.2.11,,\n",
         ""},
        {"a MAC twice", "02-00-00-00-00-01,192.0.2.21,,\n02-00-00-00-00-01,192.0.2.22,,\n",
         "3: MAC 02-00-00-00-00-01 is planned again (first on line 2)\n"},
        {"a MAC no card reported", "02-00-00-00-00-99,192.0.2.21,,\n",
         "2: no card reported MAC 02-00-00-00-00-99\n"},
        {"a MAC in the wrong case, with the hint", "02-00-00-00-00-0a,,,\n",
         "2: no card reported MAC 02-00-00-00-00-0a (MACs are compared exactly: did you mean "
         "02-00-00-00-00-0A?)\n",
         [](ScanResult& scan) { scan.cards[0].card.mac = u"02-00-00-00-00-0A"; }},
        {"two planned cards on one address",
         "02-00-00-00-00-01,192.0.2.30,,\n"
         "02-00-00-00-00-02,192.0.2.30,,\n",
         "2: once the plan is applied, 192.0.2.30 is held by 02-00-00-00-00-01 and "
         "02-00-00-00-00-02\n"},
        {"a planned card on an untouched card's address", "02-00-00-00-00-01,192.0.2.13,,\n",
         "2: once the plan is applied, 192.0.2.13 is held by 02-00-00-00-00-01 and "
         "02-00-00-00-00-03\n"},
        {"untouched cards that already share an address are the scan's to report",
         "02-00-00-00-00-01,192.0.2.21,,\n", "",
         [](ScanResult& scan) { scan.cards[2].card.ip = u"192.0.2.12"; }},
        {"planned cards that share an address and stay as they are are warned about",
         "02-00-00-00-00-01,192.0.2.11,,\n02-00-00-00-00-02,192.0.2.12,,\n"
         "02-00-00-00-00-03,192.0.2.12,,\n",
         "", [](ScanResult& scan) { scan.cards[2].card.ip = u"192.0.2.12"; },
         "3: 192.0.2.12 is held by 02-00-00-00-00-02 and 02-00-00-00-00-03, and the plan leaves "
         "them as they are\n"},
        {"a changed card that keeps a shared address", "02-00-00-00-00-03,,255.255.0.0,\n",
         "2: once the plan is applied, 192.0.2.12 is held by 02-00-00-00-00-03 and "
         "02-00-00-00-00-02\n",
         [](ScanResult& scan) { scan.cards[2].card.ip = u"192.0.2.12"; }},
        {"an unchanged planned card on this computer's address is warned about",
         "02-00-00-00-00-02,,,\n", "",
         [](ScanResult& scan) { scan.cards[1].card.ip = u"192.0.2.1"; },
         "2: 192.0.2.1 is held by 02-00-00-00-00-02 and by this computer, and the plan leaves "
         "them as they are\n"},
        {"an unchanged planned card on its broadcast address is warned about",
         "02-00-00-00-00-01,192.0.2.255,,\n", "",
         [](ScanResult& scan) { scan.cards[0].card.ip = u"192.0.2.255"; },
         "2: 192.0.2.255 is the broadcast address of its mask 255.255.255.0\n"},
        {"a planned card on this computer's address", "02-00-00-00-00-01,198.51.100.1,,\n",
         "2: once the plan is applied, 198.51.100.1 is held by 02-00-00-00-00-01 and by this "
         "computer\n",
         [](ScanResult& scan) { scan.cards[0].card.gw = u"0.0.0.0"; }},
        {"a planned card on this computer's address that is not scanned",
         "02-00-00-00-00-01,10.8.0.2,,\n",
         "2: once the plan is applied, 10.8.0.2 is held by 02-00-00-00-00-01 and by this "
         "computer\n",
         [](ScanResult& scan) { scan.cards[0].card.gw = u"0.0.0.0"; }},
        {"an untouched card on this computer's address is left to scan to report",
         "02-00-00-00-00-01,,,\n", "",
         [](ScanResult& scan) { scan.cards[1].card.ip = u"192.0.2.1"; }},
        {"the network address of the planned mask", "02-00-00-00-00-01,10.1.0.0,255.255.0.0,\n",
         "2: 10.1.0.0 is the network address of its mask 255.255.0.0\n"},
        {"the broadcast address of the card's own mask", "02-00-00-00-00-01,192.0.2.255,,\n",
         "2: 192.0.2.255 is the broadcast address of its mask 255.255.255.0\n"},
        {"a /31 has no network or broadcast address",
         "02-00-00-00-00-01,10.0.0.0,255.255.255.254,\n"
         "02-00-00-00-00-02,10.0.0.1,255.255.255.254,\n",
         "",
         [](ScanResult& scan) {
             scan.cards[0].card.gw = u"0.0.0.0";
             scan.cards[1].card.gw = u"0.0.0.0";
         }},
        {"a planned address that leaves the card's gateway outside its subnet",
         "02-00-00-00-00-01,10.0.0.5,,\n",
         "2: the gateway 192.0.2.1 lies outside the subnet 10.0.0.0/255.255.255.0 of 10.0.0.5: "
         "the card could not reach it\n"},
        {"a planned mask that leaves the card's gateway outside its subnet",
         "02-00-00-00-00-01,192.0.2.200,255.255.255.128,\n",
         "2: the gateway 192.0.2.1 lies outside the subnet 192.0.2.128/255.255.255.128 of "
         "192.0.2.200: the card could not reach it\n"},
        {"a gateway of 0.0.0.0 is no gateway", "02-00-00-00-00-01,10.0.0.5,,\n", "",
         [](ScanResult& scan) { scan.cards[0].card.gw = u"0.0.0.0"; }},
        {"a card with DHCP on has its gateway from the DHCP server",
         "02-00-00-00-00-01,10.0.0.5,,on\n", ""},
        {"an unchanged card with its gateway outside its subnet is warned about",
         "02-00-00-00-00-01,,,\n", "",
         [](ScanResult& scan) { scan.cards[0].card.gw = u"10.0.0.1"; },
         "2: the gateway 10.0.0.1 lies outside the subnet 192.0.2.0/255.255.255.0 of 192.0.2.11: "
         "the card could not reach it\n"},
        {"a card with DHCP on takes part in no address check",
         "02-00-00-00-00-01,192.0.2.14,,on\n02-00-00-00-00-02,192.0.2.255,,on\n", ""},
        {"a card switched to DHCP off is checked", "02-00-00-00-00-04,192.0.2.11,,off\n",
         "2: once the plan is applied, 192.0.2.11 is held by 02-00-00-00-00-04 and "
         "02-00-00-00-00-01\n"},
        {"planned cards are named in the plan's order, on the first one's line",
         "02-00-00-00-00-03,192.0.2.30,,\n02-00-00-00-00-01,192.0.2.30,,\n",
         "2: once the plan is applied, 192.0.2.30 is held by 02-00-00-00-00-03 and "
         "02-00-00-00-00-01\n"},
        {"cards without an address conflict with nothing",
         "02-00-00-00-00-06,0.0.0.0,,\n"
         "02-00-00-00-00-01,,,\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanResult scan = Lan();
        if (c.arrange)
            c.arrange(scan);
        const auto rows = ReadPlan("mac,ip,mask,dhcp\n" + c.plan);
        const PlanCheck check = CheckPlan(rows, scan);
        EXPECT_EQ(Problems(check), c.problems);
        EXPECT_EQ(AddressWarnings(check), c.warnings);
    }
}

TEST(PlanChecksTest, WarnsOfAPlannedAddressOutsideTheSubnetWhereTheCardWasHeard) {
    const std::string outside = " is outside the subnet of 192.0.2.1/255.255.255.0, where the card "
                                "was heard: this computer needs an address there to reach it\n";
    const Case cases[] = {
        {"an address on another segment", "02-00-00-00-00-01,198.51.100.21,,\n", "", nullptr,
         "2: 198.51.100.21" + outside},
        {"an address the card holds already", "02-00-00-00-00-01,,,\n", "",
         [](ScanResult& scan) { scan.cards[0].card.ip = u"10.1.1.20"; }, "2: 10.1.1.20" + outside},
        {"an address in the subnet", "02-00-00-00-00-01,192.0.2.21,,\n", ""},
        {"an address in the subnet of the other segment, where the card was heard",
         "02-00-00-00-00-01,198.51.100.21,,\n", "",
         [](ScanResult& scan) { scan.cards[0].local_index = 1; }},
        {"DHCP on", "02-00-00-00-00-01,198.51.100.21,,on\n", ""},
        {"0.0.0.0, which is no address", "02-00-00-00-00-01,0.0.0.0,,\n", ""},
        {"a local address whose mask is not known", "02-00-00-00-00-01,198.51.100.21,,\n", "",
         [](ScanResult& scan) { scan.locals[0].netmask.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanResult scan = Lan();
        scan.cards[0].card.gw = u"0.0.0.0"; // no gateway to lose on another segment
        if (c.arrange)
            c.arrange(scan);
        const PlanCheck check = CheckPlan(ReadPlan("mac,ip,mask,dhcp\n" + c.plan), scan);
        EXPECT_EQ(Problems(check), "");
        EXPECT_EQ(Lines(check.warnings), c.warnings);
    }
}

// A cell counts as a change only if it is filled in and differs from what the card reported. A
// planned card without changes still has its entry, with an empty list.
TEST(PlanChecksTest, ListsOnlyTheSettingsThatDiffer) {
    const ScanResult scan = Lan();
    // The first row repeats the card's address and host name, and its "off" matches the reported
    // "OFF", so only the gateway is left as a change. The second repeats the address and leaves
    // the rest empty. The third switches DHCP from ON to off.
    const auto rows = ReadPlan("mac,ip,gateway,hostname,dhcp\n"
                               "02-00-00-00-00-01,192.0.2.11,192.0.2.254,cardsim,off\n"
                               "02-00-00-00-00-02,192.0.2.12,,,\n"
                               "02-00-00-00-00-04,,,,off\n");
    const PlanCheck check = CheckPlan(rows, scan);
    // Asserted rather than expected, since the lines below index into the list; the same holds for
    // the size checks on the changes.
    ASSERT_EQ(check.cards.size(), 3u) << Problems(check);
    ASSERT_EQ(check.cards[0].changes.size(), 1u);
    EXPECT_EQ(check.cards[0].changes[0].field->plan, "gateway");
    EXPECT_EQ(check.cards[0].changes[0].from, u"192.0.2.1");
    EXPECT_EQ(check.cards[0].changes[0].to, u"192.0.2.254");
    EXPECT_TRUE(check.cards[1].changes.empty()) << "already as planned";
    ASSERT_EQ(check.cards[2].changes.size(), 1u);
    EXPECT_EQ(check.cards[2].changes[0].from, u"ON");
}

} // namespace
} // namespace norvane::commission
