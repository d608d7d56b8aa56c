#include "CardLookup.h"

#include "DisplayText.h"
#include "PhraseLists.h"
#include "Phrases.h"
#include "TextConversion.h"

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

CardLookup::CardLookup(const ScanResult& result) : result_(result) {
    exact_.reserve(result.cards.size());
    loosened_.reserve(result.cards.size());
    for (const ScannedCard& card : result.cards) {
        exact_.try_emplace(card.card.mac, &card);
        loosened_.try_emplace(Loosened(ToUtf8(card.card.mac)), &card);
    }
}

const ScannedCard* CardLookup::Find(std::u16string_view mac) const {
    const auto found = exact_.find(mac);
    return found == exact_.end() ? nullptr : found->second;
}

Phrase CardLookup::UnknownMacHintPhrase(std::string_view mac, bool list_cards) const {
    if (const std::string typed = Loosened(mac); !typed.empty())
        if (const auto found = loosened_.find(typed); found != loosened_.end())
            return Say(phrases::DID_YOU_MEAN, {Value(EscapeForDisplay(found->second->card.mac))});
    if (!list_cards || result_.cards.empty())
        return Value("");
    std::vector<Phrase> known;
    for (const ScannedCard& card : result_.cards)
        known.push_back(Value(EscapeForDisplay(card.card.mac)));
    return Say(phrases::CARDS_FOUND, {Enumerated(known)});
}

std::string CardLookup::UnknownMacHint(std::string_view mac, bool list_cards) const {
    return English(UnknownMacHintPhrase(mac, list_cards));
}

} // namespace norvane::commission
