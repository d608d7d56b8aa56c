#pragma once

#include "Anybus.h"
#include "Plan.h"
#include "ScanResult.h"

#include <string>
#include <vector>

namespace norvane::cli {

struct SettingChange {
    const ReplyField* field = nullptr;
    std::u16string from; // as the card reports it
    std::u16string to;
};

// A row matched to the card that reported its MAC.
struct PlannedCard {
    const PlanRow* row = nullptr;
    const ScannedCard* card = nullptr;
    std::vector<SettingChange> changes; // empty: the card is already as planned
};

struct PlanProblem {
    std::size_t line = 0; // the row's line; 0 when the problem is not one row's
    std::string message;  // without the line
};

struct PlanCheck {
    std::vector<PlannedCard> cards; // in the plan's order
    std::vector<PlanProblem> problems;
};

// Everything that must hold before anything is sent: each MAC once and reported by a card (the
// hint names a card whose MAC differs in case only), no address held twice among all the cards
// seen once the plan is applied (untouched ones as they report themselves), and no planned card
// on one of this computer's addresses or on the network or broadcast address of its own mask. A
// card whose DHCP is on once the plan is applied takes part in no address check: its address
// comes from the DHCP server. Values were checked when the plan was read.
PlanCheck CheckPlan(const std::vector<PlanRow>& rows, const ScanResult& scan);

// The card's settings once the row is applied, as the card would report them.
Anybus PlannedSettings(const Anybus& card, const PlanRow& row);

} // namespace norvane::cli
