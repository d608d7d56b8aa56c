#pragma once

#include "CommandLine.h"
#include "Plan.h"

#include <ostream>
#include <vector>

namespace norvane::cli {

// Writes a plan with all its columns, as PlanReader reads it back: CSV with a header row, or
// (format Json) one JSON array with one object per line. A setting the row does not give is an
// empty cell; DHCP is written "on" or "off".
void WritePlan(std::ostream& out, const std::vector<PlanRow>& rows, OutputFormat format);

} // namespace norvane::cli
