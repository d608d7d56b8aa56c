/*
 * Checks how a scanned card is found by its MAC and what hint is given for a MAC that no card
 * reported. Heard builds a scan from a list of MACs, and a CardLookup made from it is then asked.
 * Find compares exactly, while UnknownMacHint ignores letter case and separators to suggest a
 * card. Find returns a pointer into the scan's own list, so the scan has to outlive the lookup.
 */
#include "CardLookup.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// Cards with these MACs, in this order, each heard on the address of its position.
ScanResult Heard(const std::vector<std::u16string>& macs) {
    ScanResult result;
    for (std::size_t i = 0; i < macs.size(); ++i) {
        ScannedCard card;
        card.card.mac = macs[i];
        card.local_index = i;
        result.cards.push_back(card);
    }
    return result;
}

struct FindCase {
    const char* name;
    std::u16string mac;
    int found; // the position of the card found; -1: none
};

TEST(CardLookupTest, FindsOnlyTheExactMacAndTheFirstCardThatReportedIt) {
    // The MAC at position 0 comes again at position 3, and position 1 differs from it in letter
    // case alone.
    const ScanResult scan = Heard({u"02-00-00-00-00-0a", u"02-00-00-00-00-0A", u"02-00-00-00-00-01",
                                   u"02-00-00-00-00-0a", u"", u"02-00-00-00-00-0\x1b"});
    const CardLookup lookup(scan);
    const FindCase cases[] = {
        {"the MAC as reported", u"02-00-00-00-00-01", 2},
        {"letter case counts", u"02-00-00-00-00-0A", 1},
        {"a MAC reported twice is the first card's", u"02-00-00-00-00-0a", 0},
        {"separators count", u"02:00:00:00:00:01", -1},
        {"a prefix is not a match", u"02-00-00-00-00-0", -1},
        {"nor is a longer MAC", u"02-00-00-00-00-011", -1},
        {"an empty MAC is one a card may report", u"", 4},
        {"so is one with a control character", u"02-00-00-00-00-0\x1b", 5},
        {"a MAC nobody reported", u"02-00-00-00-00-99", -1},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScannedCard* card = lookup.Find(c.mac);
        // Compares addresses and not contents, so finding the later of two cards with the same MAC
        // would fail.
        EXPECT_EQ(card, c.found < 0 ? nullptr : &scan.cards[static_cast<std::size_t>(c.found)]);
    }
}

// 64 times 254 makes 16256 different MACs, enough to show any mix-up of positions.
TEST(CardLookupTest, EveryCardOfAPlantIsFoundAtItsOwnPlace) {
    std::vector<std::u16string> macs;
    for (int k = 0; k < 64; ++k)
        for (int i = 1; i <= 254; ++i) {
            char mac[32];
            std::snprintf(mac, sizeof mac, "02-00-00-00-%02X-%02X", k, i);
            // 17 is the length of a MAC in this form, six pairs and five dashes, so the
            // terminating zero is left out.
            macs.emplace_back(mac, mac + 17);
        }
    const ScanResult scan = Heard(macs);
    const CardLookup lookup(scan);
    for (std::size_t n = 0; n < macs.size(); ++n)
        ASSERT_EQ(lookup.Find(macs[n]), &scan.cards[n]) << "card " << n;
    EXPECT_EQ(CardLookup(ScanResult{}).Find(macs[0]), nullptr);
}

struct HintCase {
    const char* name;
    const char* typed;
    bool list_cards;
    const char* hint;
};

// The first two cards are the same MAC once case and separators are dropped, and the hint names
// the earlier one. The list of cards appears only when nothing matches loosely, even if it was
// asked for. Input made of separators alone has nothing left to compare, so it counts as no match.
TEST(CardLookupTest, AnUnknownMacIsHintedAtTheFirstCardItLooselyMatches) {
    const ScanResult scan = Heard({u"02-00-00-00-00-0A", u"02:00:00:00:00:0a", u"0\x1b"});
    const CardLookup lookup(scan);
    const HintCase cases[] = {
        {"lower case", "02-00-00-00-00-0a", false,
         " (MACs are compared exactly: did you mean 02-00-00-00-00-0A?)"},
        {"other separators, or none", "0200.0000.000A", true,
         " (MACs are compared exactly: did you mean 02-00-00-00-00-0A?)"},
        {"the card's MAC is escaped", "0\x1b", false,
         " (MACs are compared exactly: did you mean 0\\x1b?)"},
        {"no loose match, without the list", "02-00-00-00-00-99", false, ""},
        {"no loose match, with the list", "02-00-00-00-00-99", true,
         " (cards found: 02-00-00-00-00-0A, 02:00:00:00:00:0a, 0\\x1b)"},
        {"only separators match nothing", "--", true,
         " (cards found: 02-00-00-00-00-0A, 02:00:00:00:00:0a, 0\\x1b)"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookup.UnknownMacHint(c.typed, c.list_cards), c.hint);
    }
    EXPECT_EQ(CardLookup(ScanResult{}).UnknownMacHint("02-00-00-00-00-01", true), "")
        << "no cards, no list";
}

} // namespace
} // namespace norvane::commission
