#pragma once

#include "Anybus.h"

#include <array>
#include <string>
#include <string_view>

namespace norvane::cli {

struct ReplyField {
    std::string_view key; // the reply item's name in snake_case: stable in JSON and CSV
    std::u16string Anybus::*member;
};

// The twelve reply fields, in the window grid's order and then the rest.
inline constexpr std::array<ReplyField, 12> REPLY_FIELDS = {{
    {"ip", &Anybus::ip},
    {"sn", &Anybus::sn},
    {"gw", &Anybus::gw},
    {"dhcp", &Anybus::dhcp},
    {"module_version", &Anybus::module_version},
    {"fb_type", &Anybus::fb_type},
    {"mac", &Anybus::mac},
    {"hn", &Anybus::hn},
    {"pswd", &Anybus::pswd},
    {"dns1", &Anybus::dns1},
    {"dns2", &Anybus::dns2},
    {"protocol_version", &Anybus::protocol_version},
}};

} // namespace norvane::cli
