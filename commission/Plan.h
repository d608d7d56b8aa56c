#pragma once

#include "ReplyFields.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvane::commission {

// One setting a plan gives a card.
struct PlanCell {
    const ReplyField* field = nullptr; // a field with a plan column other than the MAC
    std::u16string value;              // as the command carries it; DHCP is "ON" or "OFF"
    std::size_t line = 0;              // where the value stands, 1-based
};

// One card's row: a cell left empty keeps the card's current value, so it is not listed.
struct PlanRow {
    std::size_t line = 0;
    std::u16string mac;
    std::vector<PlanCell> settings;
};

// The plan's columns in order: the MAC, then the settings in REPLY_FIELDS order.
std::vector<const ReplyField*> PlanColumns();

} // namespace norvane::commission
