#pragma once

#include "ApplyResult.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvane::cli {

// One line per card (and one per change, difference or reason below it), or one JSON array whose
// objects list "changes" for a dry run and "differences" otherwise, and the "reason" of a card
// not sent. Fields are named by their plan columns; card values are escaped for display.
void WriteResults(std::ostream& out, const std::vector<commission::CardResult>& results,
                  bool dry_run, bool json);

// "applied 15, unchanged 5" for standard error: the counts that are not zero.
std::string CountResults(const std::vector<commission::CardResult>& results);

// For standard error after a real run: what happened to the plan, and what each result that is
// neither applied nor unchanged means.
void WriteSummary(std::ostream& err, const std::vector<commission::CardResult>& results);

} // namespace norvane::cli
