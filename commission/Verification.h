#pragma once

#include "Anybus.h"

#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

struct FieldDifference {
    std::string_view key; // as in REPLY_FIELDS
    std::u16string sent;
    std::u16string reported;
};

// The settings that the card reports otherwise than they were sent, compared exactly. A field
// sent empty is not compared (the card had no address there to keep), and with DHCP sent "ON"
// neither are the five addresses, which the DHCP server then gives. Passwords cannot be seen.
std::vector<FieldDifference> CompareSettings(const Anybus& sent, const Anybus& reported);

// Whether the command changes the card's password and nothing that a scan shows: then no answer
// tells whether the card took it (a card given a wrong current password keeps its old one and
// answers as before). `before` is the card as it reported itself when the command was made.
bool ChangesOnlyPassword(const Anybus& sent, const Anybus& before);

} // namespace norvane::commission
