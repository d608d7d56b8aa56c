#pragma once

#include "Phrase.h"
#include "ReplyFields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// Why no plan can name a card by this MAC (UTF-8), or nothing. A plan names its card by the MAC
// exactly as the card reports it, so the MAC has to read back from the file as it was written
// and reach the card intact in a command: not empty, no ';', no control character (NUL among
// them), nothing outside 7-bit ASCII. The plan reader refuses such a MAC; every writer of plans
// leaves out a card that reports one (LeftOutOfPlan) and keeps every other MAC as it is.
std::optional<Phrase> WhyNoPlanCanName(std::string_view mac);

// "card X is left out of the plan: its MAC ..." (X escaped for display) for a card that no plan
// can name, or nothing.
std::optional<Words> LeftOutOfPlan(std::u16string_view mac);

} // namespace norvane::commission
