#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvane::cardsim {

// What a configure command asks of the card it names.
struct ConfigureRequest {
    std::u16string mac;
    std::u16string password;
    std::optional<std::u16string> new_password; // present only when the command carries one
    std::u16string ip;
    std::u16string sn;
    std::u16string gw;
    std::u16string dhcp;
    std::u16string hn;
    std::u16string dns1;
    std::u16string dns2;

    bool operator==(const ConfigureRequest&) const = default;
};

// Reads a command in the exact form the program builds: "Configure: MAC;Password: P;", an
// optional "New Password = N;", then "IP = ", "SN = ", "GW = ", "DHCP = ", "HN = ", "DNS1 = " and
// "DNS2 = " segments in that order, every one ended by ";" and nothing after the last. Values are
// taken as they stand, untrimmed. Anything else gives nullopt, including a value holding ";",
// which cannot be told from a segment break. Defined for every input.
std::optional<ConfigureRequest> ReadConfigureCommand(std::u16string_view command);

} // namespace norvane::cardsim
