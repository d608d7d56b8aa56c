#pragma once

#include "Phrase.h"
#include "ScanResult.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace norvane::commission {

// A scan's cards by MAC, indexed once, so that a plan's checks and the wait's matching cost time
// in proportion to rows plus cards, not rows times cards. It points into the scan, which must
// outlive it with its cards unchanged.
class CardLookup {
public:
    explicit CardLookup(const ScanResult& result);

    // The first card that reported exactly this MAC, or nullptr.
    const ScannedCard* Find(std::u16string_view mac) const;

    // " (MACs are compared exactly: did you mean X?)" when a card's MAC differs from mac only in
    // letter case or in the separators between its bytes ('-', ':', '.' or none); otherwise,
    // when list_cards, " (cards found: A, B)"; otherwise empty. The cards' MACs are escaped for
    // display.
    Phrase UnknownMacHintPhrase(std::string_view mac, bool list_cards) const;
    std::string UnknownMacHint(std::string_view mac, bool list_cards) const;

private:
    const ScanResult& result_;
    std::unordered_map<std::u16string_view, const ScannedCard*> exact_;
    std::unordered_map<std::string, const ScannedCard*> loosened_;
};

} // namespace norvane::commission
