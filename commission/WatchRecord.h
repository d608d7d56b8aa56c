#pragma once

#include "WatchEvent.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace norvane::commission {

// The columns a watch's record adds after the plan's: a plan reader passes over them, so that a
// record is a plan of what was handed out.
inline constexpr std::array<std::string_view, 4> RECORD_COLUMNS = {"old_ip", "result",
                                                                   "order_uncertain", "time"};

// Whether a column's name is one of RECORD_COLUMNS, in any letter case.
bool IsRecordColumn(std::string_view name);

// The record's header line and one assignment's line, each without its line end: the plan's CSV
// columns for its row, then the address it had, its result ("sent" while awaited), whether its
// order may not be its power-on order ("yes" or "no") and `time` in UTC (ISO 8601).
std::string RecordHeader();
std::string RecordLine(const Assignment& assignment, std::chrono::system_clock::time_point time);

// `time` in UTC as ISO 8601 to the millisecond: "2026-03-01T08:15:02.250Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time);

} // namespace norvane::commission
