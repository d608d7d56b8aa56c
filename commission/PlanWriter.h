#pragma once

#include "Plan.h"

#include <string>
#include <vector>

namespace norvane::commission {

enum class PlanFormat { Csv, Json };

// A plan with all its columns, as PlanReader reads it back: CSV with a header row, or
// (format Json) one JSON array with one object per line. A setting the row does not give is an
// empty cell; DHCP is written "on" or "off".
std::string WritePlan(const std::vector<PlanRow>& rows, PlanFormat format);

// The CSV plan's header and one row's line, each without its line end: what WritePlan writes.
std::string CsvPlanHeader();
std::string CsvPlanLine(const PlanRow& row);

} // namespace norvane::commission
