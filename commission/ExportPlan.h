#pragma once

#include "AddressConflicts.h"
#include "Plan.h"
#include "ScanResult.h"

#include <string>
#include <vector>

namespace norvane::commission {

// A card's value that cannot stand in a plan as it stands: its cell is left empty, so that
// applying the plan keeps it.
struct LeftEmpty {
    std::u16string mac;
    const ReplyField* column = nullptr;
    std::u16string value;
    std::string reason; // "is not an address", "contains ';'", ...
};

struct ExportedPlan {
    // One per card that a plan can name, in the scan's order, every plannable value given.
    std::vector<PlanRow> rows;
    std::vector<LeftEmpty> left_empty; // in the order of the rows and their columns
    std::vector<std::string> left_out; // LeftOutOfPlan's word for each card left out
    // Addresses that cards with DHCP off share: apply refuses the plan while it would change one
    // of them.
    std::vector<AddressConflict> shared;
};

// What the cards of a scan report, as a plan that applied as it stands changes nothing.
ExportedPlan ExportPlan(const ScanResult& scan);

} // namespace norvane::commission
