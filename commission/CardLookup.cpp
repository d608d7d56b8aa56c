/*
 * Looks up a scan's cards by MAC. FindCard compares the text exactly and returns a pointer into
 * the result, valid only while its cards stay in place. UnknownMacHint helps after a miss by
 * comparing loosened forms.
 */
#include "CardLookup.h"

#include "DisplayText.h"
#include "TextConversion.h"

#include <algorithm>
#include <cctype>

namespace norvane::commission {
namespace {

// The MAC as a person may type it: any case, with '-', ':', '.' or nothing between the bytes.
std::string Loosened(std::string_view mac) {
    // "0A-1B:2C" and "0a1b2c" both become "0a1b2c". The cast to unsigned char matters because
    // tolower is undefined for a negative char, which UTF-8 text can contain.
    std::string loose;
    for (const char c : mac)
        if (c != '-' && c != ':' && c != '.')
            loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return loose;
}

} // namespace

const ScannedCard* FindCard(const ScanResult& result, const std::u16string& mac) {
    for (const ScannedCard& card : result.cards)
        if (card.card.mac == mac)
            return &card;
    return nullptr;
}

std::string UnknownMacHint(const ScanResult& result, const std::string& mac, bool list_cards) {
    const std::string typed = Loosened(mac);
    std::string known;
    for (const ScannedCard& card : result.cards) {
        const std::string shown = EscapeForDisplay(card.card.mac);
        // The empty check keeps input made only of separators from matching a card whose MAC
        // loosens to nothing.
        if (!typed.empty() && Loosened(ToUtf8(card.card.mac)) == typed)
            return " (MACs are compared exactly: did you mean " + shown + "?)";
        known += (known.empty() ? "" : ", ") + shown;
    }
    return list_cards && !known.empty() ? " (cards found: " + known + ")" : "";
}

} // namespace norvane::commission
