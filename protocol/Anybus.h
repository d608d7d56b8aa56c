#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace norvane {

// One card as the program knows it. Every value stays text: it is shown, compared and
// sent back exactly as the card wrote it.
struct Anybus {
    std::u16string reply; // the decoded datagram, kept verbatim
    std::u16string protocol_version;
    std::u16string fb_type;
    std::u16string module_version;
    std::u16string mac; // the card's identity within a scan, compared exactly
    std::u16string ip;
    std::u16string old_ip; // `ip` as it was when the dialog last confirmed "Set"
    std::u16string sn;
    std::u16string gw;
    std::u16string dhcp;
    std::u16string pswd; // from a reply: "OFF" or another state; after "Set": the typed password
    std::u16string hn;
    std::u16string dns1;
    std::u16string dns2;
    std::u16string new_password;
    bool change_password = false;

    bool operator==(const Anybus&) const = default;
};

inline constexpr std::size_t DEVICE_TABLE_SIZE = 254;

// Fixed-size table: a scan's running count says how many entries are valid.
using DeviceTable = std::array<Anybus, DEVICE_TABLE_SIZE>;

} // namespace norvane
