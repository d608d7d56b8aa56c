#pragma once

#include "ScanResult.h"

#include <string>

namespace norvane::commission {

// The card that reported exactly this MAC, or nullptr.
const ScannedCard* FindCard(const ScanResult& result, const std::u16string& mac);

// " (MACs are compared exactly: did you mean X?)" when a card's MAC differs from mac only in
// letter case or in the separators between its bytes ('-', ':', '.' or none); otherwise, when
// list_cards, " (cards found: A, B)"; otherwise empty. The cards' MACs are escaped for display.
std::string UnknownMacHint(const ScanResult& result, const std::string& mac, bool list_cards);

} // namespace norvane::commission
