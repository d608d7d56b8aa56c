/*
 * Looks up a card by its exact MAC and words the hint for a MAC that no card has.
 */
#include "CardLookup.h"

#include "Text.h"

#include <algorithm>
#include <cctype>

namespace norvane::cli {

// Points into the scan's own list, so it holds only while that list is unchanged.
const ScannedCard* FindCard(const ScanResult& result, const std::u16string& mac) {
    for (const ScannedCard& card : result.cards)
        if (card.card.mac == mac)
            return &card;
    return nullptr;
}

// A MAC that differs only in case wins over the list of cards, which appears only if list_cards is
// set.
std::string UnknownMacHint(const ScanResult& result, const std::string& mac, bool list_cards) {
    const auto folded = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    std::string known;
    for (const ScannedCard& card : result.cards) {
        const std::string other = ToUtf8(card.card.mac);
        if (folded(other) == folded(mac))
            return " (MACs are compared exactly: did you mean " + other + "?)";
        known += (known.empty() ? "" : ", ") + other;
    }
    return list_cards && !known.empty() ? " (cards found: " + known + ")" : "";
}

} // namespace norvane::cli
