#pragma once

#include "ReplyParser.h"
#include "ScanResult.h"
#include "WireEncoding.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvane::commission::testing {

// A value that a card's reply can carry in one item, as bytes on the wire. The reply's reader
// trims the ends, so what is to stay stands inside the value.
struct ReplyValue {
    const char* name;
    std::string bytes;
    bool names_a_card; // as a MAC, one that a plan can name the card by
};

inline const std::vector<ReplyValue>& ReplyValues() {
    static const std::vector<ReplyValue> values = {
        {"a MAC as cards write it", "02-00-00-00-0A-01", true},
        {"another form of MAC", "0200.000A.0102", true},
        {"a control character", "02-00\x01-0A", false},
        {"an escape sequence", "02\x1b[2J-0A", false},
        {"a NUL and ';' after it, which is then no separator", std::string("02\0;=1+1\t=2+2", 13),
         false},
        {"a tab inside", "02\t00", false},
        {"a line end inside", "02\r\n00", false},
        {"DEL",
         "02\x7f"
         "00",
         false},
        {"high bytes, which the reader reads as '?'", "02-\xe4\x9b-0A", true},
        {"a comma", "02,00", true},
        {"quotes and an apostrophe", "02\"00\"'", true},
        {"a formula", "=HYPERLINK(\"http://x\",\"y\")", true},
        {"formula starts after apostrophes", "''+1-2@3", true},
        {"'-' and '@' first", "-1@2", true},
        {"spaces inside", "02 00 0A", true},
        {"JSON escapes as text", "\\u0041\\\"\\/", true},
        {"an address", "192.0.2.77", true},
        {"an address that is no subnet mask", "255.0.255.0", true},
        {"an address with leading zeros", "192.000.002.077", true},
        {"N/A, as a reply without the item reads", "N/A", true},
        {"empty", "", false},
        {"spaces only, which the reader trims away", "   ", false},
        {"long", std::string(4000, 'A'), true},
    };
    return values;
}

// The reply's items with ordinary values, `key`'s item last with `value` in it: after a NUL a
// value takes the rest of the reply.
inline std::string ReplyWith(std::string_view mac, std::string_view ip, std::string_view key,
                             const std::string& value) {
    const std::array<std::pair<std::string_view, std::string>, 9> items = {{
        {"MAC", std::string(mac)},
        {"IP", std::string(ip)},
        {"SN", "255.255.255.0"},
        {"GW", "192.0.2.1"},
        {"DHCP", "OFF"},
        {"PSWD", "OFF"},
        {"HN", "press-7"},
        {"DNS1", "192.0.2.53"},
        {"DNS2", "0.0.0.0"},
    }};
    std::string reply = "Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02";
    for (const auto& [name, ordinary] : items)
        if (name != key)
            reply += ";" + std::string(name) + " = " + ordinary;
    return reply + ";" + std::string(key) + " = " + value;
}

// The card that the reply's bytes stand for, as a scan reads it, heard on the scan's first
// address from `peer`.
inline ScannedCard Heard(const std::string& reply, const std::string& peer = "192.0.2.9") {
    ScannedCard card;
    card.card.reply = DecodeWireText(reply);
    ParseReply(card.card);
    card.peer_address = peer;
    card.peer_port = 3250;
    return card;
}

} // namespace norvane::commission::testing
