#pragma once

#include "CommandLine.h"
#include "ScanResult.h"

#include <ostream>

namespace norvane::cli {

// Writes the cards of a scan to standard output's stream: an aligned table (nothing at all
// when no card answered), one JSON array of objects (one per line), or CSV with a header row.
// JSON and CSV carry every reply field under the same keys; control characters never reach a
// terminal raw from the table.
void WriteCards(std::ostream& out, const commission::ScanResult& result, OutputFormat format);

} // namespace norvane::cli
