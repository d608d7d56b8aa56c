#pragma once

#include "Anybus.h"

#include <string>
#include <string_view>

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
