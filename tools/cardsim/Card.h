#pragma once

#include "ConfigureRequest.h"

#include <string>

namespace norvane::cardsim {

// The settings one simulated card reports and lets a configure command change.
struct Card {
    std::u16string protocol_version;
    std::u16string fb_type;
    std::u16string module_version;
    std::u16string mac;
    std::u16string ip;
    std::u16string sn;
    std::u16string gw;
    std::u16string dhcp;
    std::u16string hn;
    std::u16string dns1;
    std::u16string dns2;
    std::u16string password; // empty: the card has none
};

// All twelve items, ";"-separated, none trailing. PSWD tells only whether a password is set.
std::u16string BuildScanReply(const Card& card);

enum class ConfigureOutcome {
    Applied,
    NotAddressed,  // the command names another MAC
    WrongPassword, // the card has a password and the command's differs
};

// A card without a password accepts any. An empty new password removes the card's password.
ConfigureOutcome ApplyConfigure(Card& card, const ConfigureRequest& request);

} // namespace norvane::cardsim
