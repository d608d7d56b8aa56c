/*
 * Checks which settings CompareSettings compares between what was sent to a card and what the card
 * reports. Each case starts from two equal cards, changes one or both, and lists the keys that
 * must come out as different. A separate test checks that a difference carries the two values.
 */
#include "Verification.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// The baseline for both sides. DHCP is OFF and no address is empty, so all the addresses take part
// in the comparison until a case changes that.
Anybus Settings() {
    Anybus card;
    card.mac = u"02-00-00-00-00-01";
    card.ip = u"192.0.2.20";
    card.sn = u"255.255.255.0";
    card.gw = u"192.0.2.1";
    card.dhcp = u"OFF";
    card.pswd = u"ON";
    card.hn = u"press-7";
    card.dns1 = u"192.0.2.53";
    card.dns2 = u"0.0.0.0";
    return card;
}

// Keeps the order of the differences, so the expected lists must name the keys in the order
// CompareSettings gives them.
std::vector<std::string> Keys(const std::vector<FieldDifference>& differences) {
    std::vector<std::string> keys;
    for (const FieldDifference& difference : differences)
        keys.emplace_back(difference.key);
    return keys;
}

TEST(VerificationTest, ComparesTheSettingsThatWereSent) {
    struct Case {
        const char* name;
        std::function<void(Anybus& sent, Anybus& reported)> change;
        std::vector<std::string> differing;
    };
    // An address is skipped when it was sent empty or when DHCP is on, since the server then
    // chooses it. The host name has no such exception: sent empty and reported as press-7, it
    // differs. It is the DHCP value sent that counts: in the second case only the reported one is
    // ON, and the addresses are still compared.
    const Case cases[] = {
        {"the same settings", [](Anybus&, Anybus&) {}, {}},
        {"every setting differs",
         [](Anybus&, Anybus& r) {
             r.ip = r.sn = r.gw = r.dns1 = r.dns2 = u"N/A";
             r.dhcp = u"ON";
             r.hn = u"other";
         },
         {"ip", "sn", "gw", "dhcp", "hn", "dns1", "dns2"}},
        {"values compare exactly", [](Anybus&, Anybus& r) { r.hn = u"Press-7"; }, {"hn"}},
        {"an address sent empty is not compared", [](Anybus& s, Anybus&) { s.gw.clear(); }, {}},
        {"an empty host name is compared", [](Anybus& s, Anybus&) { s.hn.clear(); }, {"hn"}},
        {"with DHCP on the server gives the addresses",
         [](Anybus& s, Anybus& r) {
             s.dhcp = r.dhcp = u"ON";
             r.ip = u"198.51.100.7";
             r.dns1 = u"198.51.100.1";
         },
         {}},
        {"password state and the rest are not settings",
         [](Anybus&, Anybus& r) {
             r.pswd = u"OFF";
             r.module_version = u"9";
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cards are built anew for each case, so one case's changes cannot reach the next.
        Anybus sent = Settings();
        Anybus reported = Settings();
        c.change(sent, reported);
        EXPECT_EQ(Keys(CompareSettings(sent, reported)), c.differing);
    }
}

TEST(VerificationTest, ADifferenceCarriesBothValues) {
    Anybus reported = Settings();
    reported.ip = u"192.0.2.99";
    const auto differences = CompareSettings(Settings(), reported);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].sent, u"192.0.2.20");
    EXPECT_EQ(differences[0].reported, u"192.0.2.99");
}

} // namespace
} // namespace norvane::commission
