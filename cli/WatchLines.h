#pragma once

#include "WatchEvent.h"

#include <string>

namespace norvane::cli {

// The line that `watch` prints for an event, without its line end: text for a person, or (json)
// one JSON object with the keys docs/cli.md lists. Card text is escaped for display in the text
// and escaped as JSON in the object. Empty for a round, which has no line of its own.
std::string WatchLine(const commission::WatchEvent& event, bool json);

// "12 rounds: 5 cards watched, 1 gone, 3 new, 3 assigned, 3 applied, 0 failed" for standard
// error at the end.
std::string WatchSummary(const commission::WatchCounts& counts);

} // namespace norvane::cli
