#pragma once

#include "Anybus.h"
#include "HostileCells.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The cards that the window tests of the shared layer and of the Qt windows use.
namespace norvane::testing {

// The MAC of card `number` (1 to 9).
inline std::u16string CardMac(int number) {
    return u"02-00-00-00-00-0" + std::u16string(1, static_cast<char16_t>(u'0' + number));
}

// The scan reply of card `number`.
inline std::u16string CardReply(int number, std::u16string_view ip = u"192.0.2.10") {
    return u"Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02;MAC = " +
           CardMac(number) + u";IP = " + std::u16string(ip) +
           u";SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF";
}

// The scan reply of card `number` (1 to 255, MAC 02-00-00-00-01-XX) whose Type is `fb_type`: its
// last field, where a NUL keeps a ';' after it.
inline std::u16string CardReplyWithType(int number, std::u16string_view fb_type) {
    static constexpr char16_t HEX[] = u"0123456789ABCDEF";
    return u"Protocol version = 1.1;Module version = 3.02;MAC = 02-00-00-00-01-" +
           std::u16string{HEX[number >> 4 & 0xF], HEX[number & 0xF]} +
           u";IP = 192.0.2.10;SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;FB type = " +
           std::u16string(fb_type);
}

// The hostile cells that a reply's last field carries as they are: ASCII (a reply has one byte a
// character), nothing at either end that the reading trims, no ';' before a NUL.
inline std::vector<HostileCell> HostileCellsInReplies() {
    std::vector<HostileCell> carried;
    for (const HostileCell& c : HostileCells()) {
        const std::string& v = c.value;
        const bool ascii = std::all_of(
            v.begin(), v.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        const bool untrimmed = v.empty() || (static_cast<unsigned char>(v.front()) > ' ' &&
                                             static_cast<unsigned char>(v.back()) > ' ');
        const bool whole = v.substr(0, v.find('\0')).find(';') == std::string::npos;
        if (ascii && untrimmed && whole)
            carried.push_back(c);
    }
    return carried;
}

// Four cards, 192.0.2.11 to 192.0.2.14, and a row clicked while a scan lists them (0 for none)
// before "Edit" or "View": the cases that prove the highlighted row is the card they act on.
enum class Act { Edit, View };

struct ClickDuringScan {
    const char* name;
    int clicked;
    Act act;
};

inline constexpr ClickDuringScan CLICKS_DURING_SCAN[] = {
    {"no row clicked, Edit", 0, Act::Edit},   {"no row clicked, View", 0, Act::View},
    {"row 1 clicked, Edit", 1, Act::Edit},    {"row 1 clicked, View", 1, Act::View},
    {"row 2 clicked, Edit", 2, Act::Edit},    {"row 2 clicked, View", 2, Act::View},
    {"last row clicked, Edit", 4, Act::Edit}, {"last row clicked, View", 4, Act::View},
};

inline std::vector<std::u16string> FourCards() {
    return {CardReply(1, u"192.0.2.11"), CardReply(2, u"192.0.2.12"), CardReply(3, u"192.0.2.13"),
            CardReply(4, u"192.0.2.14")};
}

// The entry the configure dialog is opened on: every field set, an address missing ("N/A"), a
// new password from before.
inline Anybus DialogCard() {
    Anybus card;
    card.reply = u"Protocol version = 1.1;MAC = 02-00-00-0A-3F-C2";
    card.protocol_version = u"1.1";
    card.fb_type = u"PROFINET IO";
    card.module_version = u"2.04";
    card.mac = u"02-00-00-0A-3F-C2";
    card.ip = u"192.168.0.50";
    card.old_ip = u"192.168.0.7";
    card.sn = u"255.255.255.0";
    card.gw = u"192.168.0.1";
    card.dhcp = u"OFF";
    card.pswd = u"ON";
    card.hn = u"press-line-3";
    card.dns1 = u"192.168.0.1";
    card.dns2 = u"N/A";
    card.new_password = u"previous";
    return card;
}

} // namespace norvane::testing
