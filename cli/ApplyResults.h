#pragma once

#include "PlanChecks.h"
#include "Verification.h"

#include <ostream>
#include <vector>

namespace norvane::cli {

enum class ApplyResult { WouldChange, Unchanged, Applied, StillDifferent, Gone, Unchecked };

struct CardResult {
    const PlannedCard* planned = nullptr;
    ApplyResult result = ApplyResult::Unchanged;
    std::vector<FieldDifference> differences; // for StillDifferent
};

// One line per card (and one per change or difference below it), or one JSON array whose objects
// list "changes" for a dry run and "differences" otherwise. Fields are named by their plan columns.
void WriteResults(std::ostream& out, const std::vector<CardResult>& results, bool dry_run,
                  bool json);

// "applied 15, unchanged 5" for standard error: the counts that are not zero.
std::string CountResults(const std::vector<CardResult>& results);

} // namespace norvane::cli
