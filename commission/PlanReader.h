#pragma once

#include "Plan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

// Reads a plan: JSON when its first character after any byte order mark and blanks is '[' or '{'
// (an object alone is refused: a plan is an array), CSV with a header row otherwise; column
// names in any letter case. Every value is checked as the command would carry it: addresses
// in strict dotted decimal, a contiguous mask, DHCP on or off (any case), a host name that the
// card would keep as given. Throws ReadError at the first fault, naming its line and column.
// Reads text only: no file or stream is touched.
std::vector<PlanRow> ReadPlan(std::string_view text);

// One value of the column `field` as the command carries it, checked as ReadPlan checks it;
// throws ReadError naming `line` and the column.
std::u16string ReadPlanValue(const ReplyField& field, const std::string& value, std::size_t line);

} // namespace norvane::commission
