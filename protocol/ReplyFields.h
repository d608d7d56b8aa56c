#pragma once

#include "Anybus.h"

#include <array>
#include <string>
#include <string_view>

namespace norvane {

// One reply field as every output, check and plan of the programs names it.
struct ReplyField {
    std::string_view key;     // the reply item's name in snake_case: stable in JSON and CSV
    std::string_view heading; // the table's column heading; empty: left out of the table
    std::u16string Anybus::*member;
    bool address;          // dotted decimal: an IPv4 address or a mask
    bool setting;          // written by a configure command, so compared when checking one
    std::string_view plan; // the column of a plan (export, plan, apply); empty: not in a plan
};

// The twelve reply fields, in the window grid's order and then the rest.
inline constexpr std::array<ReplyField, 12> REPLY_FIELDS = {{
    {"ip", "IP", &Anybus::ip, true, true, "ip"},
    {"sn", "MASK", &Anybus::sn, true, true, "mask"},
    {"gw", "GATEWAY", &Anybus::gw, true, true, "gateway"},
    {"dhcp", "DHCP", &Anybus::dhcp, false, true, "dhcp"},
    {"module_version", "VERSION", &Anybus::module_version, false, false, ""},
    {"fb_type", "TYPE", &Anybus::fb_type, false, false, ""},
    {"mac", "MAC", &Anybus::mac, false, false, "mac"},
    {"hn", "HOST NAME", &Anybus::hn, false, true, "hostname"},
    {"pswd", "PASSWORD", &Anybus::pswd, false, false, ""},
    {"dns1", "", &Anybus::dns1, true, true, "dns1"},
    {"dns2", "", &Anybus::dns2, true, true, "dns2"},
    {"protocol_version", "", &Anybus::protocol_version, false, false, ""},
}};

} // namespace norvane
