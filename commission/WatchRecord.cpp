/*
 * Builds the CSV text of a watch's record by extending the plan writer's header and lines with
 * further columns. The header takes them from RECORD_COLUMNS, while RecordLine writes its fields
 * by hand, so a change to that array needs the same change there.
 */
#include "WatchRecord.h"

#include "Csv.h"
#include "PlanWriter.h"
#include "TextConversion.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace norvane::commission {

bool IsRecordColumn(std::string_view name) {
    return std::any_of(RECORD_COLUMNS.begin(), RECORD_COLUMNS.end(), [name](std::string_view c) {
        // Both ends are given, so a longer or shorter name fails; only `name` is lowered, as the
        // columns are already lower case.
        return std::equal(c.begin(), c.end(), name.begin(), name.end(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
    });
}

std::string RecordHeader() {
    std::string header = CsvPlanHeader();
    for (std::string_view column : RECORD_COLUMNS)
        header += "," + std::string(column);
    return header;
}

std::string RecordLine(const Assignment& assignment, std::chrono::system_clock::time_point time) {
    return CsvPlanLine(assignment.row) + "," + CsvField(ToUtf8(assignment.old_ip)) + "," +
           CsvField(assignment.result ? std::string(ResultName(*assignment.result)) : "sent") +
           "," + (assignment.order_uncertain ? "yes" : "no") + "," + UtcTimestamp(time);
}

std::string UtcTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Flooring keeps the clock part positive before 1970 too: 1 ms before the epoch gives
    // 1969-12-31T23:59:59.999Z.
    const auto ms = floor<milliseconds>(time);
    const auto day = floor<days>(ms);
    const year_month_day date(day);
    const hh_mm_ss clock(ms - day);
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

} // namespace norvane::commission
