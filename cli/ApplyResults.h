#pragma once

#include "PlanChecks.h"
#include "Verification.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvane::cli {

enum class ApplyResult {
    WouldChange,
    Unchanged,
    Applied,
    NotSent, // this computer could not send the command: the card was not asked
    StillDifferent,
    Gone,
    Unchecked,
};

struct CardResult {
    const PlannedCard* planned = nullptr;
    ApplyResult result = ApplyResult::Unchanged;
    std::vector<FieldDifference> differences; // for StillDifferent
    std::string reason;                       // for NotSent
};

// One line per card (and one per change, difference or reason below it), or one JSON array whose
// objects list "changes" for a dry run and "differences" otherwise, and the "reason" of a card
// not sent. Fields are named by their plan columns; card values are escaped for display.
void WriteResults(std::ostream& out, const std::vector<CardResult>& results, bool dry_run,
                  bool json);

// "applied 15, unchanged 5" for standard error: the counts that are not zero.
std::string CountResults(const std::vector<CardResult>& results);

// For standard error after a real run: what happened to the plan, and what each result that is
// neither applied nor unchanged means.
void WriteSummary(std::ostream& err, const std::vector<CardResult>& results);

} // namespace norvane::cli
