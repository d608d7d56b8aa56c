#pragma once

#include "Anybus.h"
#include "Phrase.h"
#include "Plan.h"
#include "ScanResult.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace norvane::commission {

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
    Words message;        // without the line
    // The other planned rows it concerns, such as the further cards of an address conflict: a
    // window shows it on each of them; a terminal names it once, on `line`.
    std::vector<std::size_t> also_lines;
};

struct PlanCheck {
    std::vector<PlannedCard> cards; // in the plan's order
    std::vector<PlanProblem> problems;
    std::vector<PlanProblem> warnings; // what stays as it is, but is wrong
};

// Everything that must hold before anything is sent: each MAC once and reported by a card (the
// hint names a card whose MAC differs in case or separators only), no address that a card the
// plan changes shares, once the plan is applied, with another card seen (planned ones with their
// planned settings, the others as they report themselves) or with this computer, and no planned
// card on the network or broadcast address of its own mask. Such a conflict among cards the plan
// names but leaves as they are is a warning: the plan neither makes nor could mend it. A card
// whose DHCP is on once the plan is applied takes part in no address check: its address comes
// from the DHCP server. A planned address outside the subnet of the address its card was heard on
// is a warning (WhyOutsideHeardSubnet): the plan may mean to move the card to another network.
// Values were checked when the plan was read.
PlanCheck CheckPlan(const std::vector<PlanRow>& rows, const ScanResult& scan);

// The rows that name a MAC an earlier row names, by their index in `rows`, each with its problem:
// what CheckPlan refuses them with, and what a window that shows one row per card refuses to open.
std::map<std::size_t, PlanProblem> RepeatedMacs(const std::vector<PlanRow>& rows);

// The card's settings once the row is applied, as the card would report them.
Anybus PlannedSettings(const Anybus& card, const PlanRow& row);

} // namespace norvane::commission
