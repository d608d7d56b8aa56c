#pragma once

#include "PlanChecks.h"
#include "Verification.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

enum class ApplyResult {
    WouldChange,
    Unchanged,
    Applied,
    // The command changed only the password, which no scan shows: it went out, and the card
    // answered, but whether it took the password is not known.
    PasswordSent,
    NotSent, // this computer could not send the command: the card was not asked
    StillDifferent,
    Gone,
    Unchecked,
    NotHeardYet, // the wait was stopped before the card answered
};

struct CardResult {
    const PlannedCard* planned = nullptr;
    ApplyResult result = ApplyResult::Unchanged;
    std::vector<FieldDifference> differences; // for StillDifferent
    Words reason;                             // for NotSent
    // The card's first answer since its command, for Applied, PasswordSent and StillDifferent: what
    // it now reports, and the address that heard it.
    std::optional<ScannedCard> answer;
};

// The result as a person reads it: "applied", "still different", "not heard yet", ...
std::string_view ResultName(ApplyResult result);

} // namespace norvane::commission
