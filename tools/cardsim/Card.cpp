/*
 * Turns a card's settings into its scan reply text and lets a configure request change those same
 * settings, so the next reply built shows the change.
 */
#include "Card.h"

#include <string_view>
#include <utility>

namespace norvane::cardsim {

std::u16string BuildScanReply(const Card& card) {
    const std::pair<std::u16string_view, std::u16string_view> items[] = {
        {u"Protocol version = ", card.protocol_version},
        {u"FB type = ", card.fb_type},
        {u"Module version = ", card.module_version},
        {u"MAC = ", card.mac},
        {u"IP = ", card.ip},
        {u"SN = ", card.sn},
        {u"GW = ", card.gw},
        {u"DHCP = ", card.dhcp},
        {u"PSWD = ", card.password.empty() ? u"OFF" : u"ON"}, // never the password itself
        {u"HN = ", card.hn},
        {u"DNS1 = ", card.dns1},
        {u"DNS2 = ", card.dns2},
    };
    std::u16string reply;
    for (const auto& [key, value] : items) {
        if (!reply.empty())
            reply += u';';
        // An empty value still leaves its key, as in "HN = ", so the number of items stays the
        // same.
        reply += key;
        reply += value;
    }
    return reply;
}

ConfigureOutcome ApplyConfigure(Card& card, const ConfigureRequest& request) {
    // Compared exactly: a MAC in other letter case counts as another card's.
    if (request.mac != card.mac)
        return ConfigureOutcome::NotAddressed;
    if (!card.password.empty() && request.password != card.password)
        return ConfigureOutcome::WrongPassword;
    // Nothing is written before both checks have passed, so a refused request leaves the card as
    // it was.
    card.ip = request.ip;
    card.sn = request.sn;
    card.gw = request.gw;
    card.dhcp = request.dhcp;
    card.hn = request.hn;
    card.dns1 = request.dns1;
    card.dns2 = request.dns2;
    if (request.new_password)
        card.password = *request.new_password;
    return ConfigureOutcome::Applied;
}

} // namespace norvane::cardsim
