/*
 * Checks how LatestScan builds a scan result from the cards, the address each one was heard on,
 * and two lists of interfaces. Cards and addresses are matched by position, and the cards keep
 * their order. Each card gets an index into the result's locals, which begin with the first list
 * of interfaces.
 */
#include "LatestScan.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(LatestScanTest, EachCardKeepsTheAddressItWasHeardOn) {
    struct Case {
        const char* proves;
        std::vector<std::string> heard_on;
        std::vector<std::size_t> local_index;
        std::vector<std::string> locals; // the scan's, in order
    };
    const Case cases[] = {
        {"cards on both segments",
         {"10.0.0.1", "192.0.2.1", "10.0.0.1"},
         {1, 0, 1},
         {"192.0.2.1", "10.0.0.1"}},
        {"an address gone since the scan is kept for its cards",
         {"198.51.100.1", "192.0.2.1"},
         {2, 0},
         {"192.0.2.1", "10.0.0.1", "198.51.100.1"}},
        {"no card", {}, {}, {"192.0.2.1", "10.0.0.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<Anybus> cards(c.heard_on.size());
        // One digit is appended per card, so the addresses stay distinct for up to ten cards.
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i].mac = u"00:30:11:00:00:0" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        const commission::ScanResult scan =
            LatestScan(cards, c.heard_on,
                       {{"eth0", "192.0.2.1", "255.255.255.0"}, {"eth1", "10.0.0.1", "255.0.0.0"}},
                       {{"lo", "127.0.0.1", "255.0.0.0"}});
        std::vector<std::size_t> local_index;
        for (std::size_t i = 0; i < scan.cards.size(); ++i) {
            EXPECT_EQ(scan.cards[i].card.mac, cards[i].mac);
            local_index.push_back(scan.cards[i].local_index);
        }
        EXPECT_EQ(local_index, c.local_index);
        std::vector<std::string> locals;
        for (const LocalInterface& local : scan.locals)
            locals.push_back(local.address);
        EXPECT_EQ(locals, c.locals);
        ASSERT_EQ(scan.own.size(), 1u);
    }
}

} // namespace
} // namespace norvane
