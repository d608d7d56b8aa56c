#pragma once

#include "Anybus.h"
#include "Phrase.h"

#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

// The settings a command gives in place of the card's, as the command carries them.
struct SettingsGiven {
    std::optional<std::u16string> ip;
    std::optional<std::u16string> mask;
    std::optional<std::u16string> gateway;
    std::optional<bool> dhcp;
    std::optional<std::u16string> hostname;
    std::optional<std::u16string> dns1;
    std::optional<std::u16string> dns2;
};

struct SettingsToSend {
    Anybus entry;                   // pswd, new_password and change_password still to be set
    std::vector<std::string> notes; // what was not kept as the card reported it, and why
    // Why no command can be made: the card's host name cannot go back into one and none was
    // given in its place.
    std::optional<Words> refusal;
};

// Starts from the card's reported settings and replaces those given, as the window's dialog
// does: an address that the card reports as something other than dotted decimal ("N/A") is
// sent empty, DHCP is "ON" only when the card reports exactly "ON", the host name is kept as it
// stands.
SettingsToSend MakeSettingsToSend(const Anybus& card, const SettingsGiven& given);

} // namespace norvane::commission
