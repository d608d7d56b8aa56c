#pragma once

#include "Anybus.h"
#include "CommandLine.h"

#include <string>
#include <vector>

namespace norvane::cli {

struct SettingsToSend {
    Anybus entry;                   // pswd, new_password and change_password still to be set
    std::vector<std::string> notes; // what was not kept as the card reported it, and why
};

// Starts from the card's reported settings and replaces those given, as the window's dialog
// does: an address that the card reports as something other than dotted decimal ("N/A") is
// sent empty, DHCP is "ON" only when the card reports exactly "ON", the host name is kept as it
// stands. Throws UsageError when the card's host name cannot go back into a command and no
// --hostname replaces it.
SettingsToSend MakeSettingsToSend(const Anybus& card, const ConfigureOptions& options);

} // namespace norvane::cli
