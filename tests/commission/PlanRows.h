#pragma once

#include "Plan.h"
#include "TextConversion.h"

#include <string>
#include <vector>

namespace norvane::commission::testing {

// "LINE MAC column=value ..." per row, one row a line.
inline std::string Describe(const std::vector<PlanRow>& rows) {
    std::string text;
    for (const PlanRow& row : rows) {
        text += std::to_string(row.line) + " " + ToUtf8(row.mac);
        for (const PlanCell& cell : row.settings)
            text += " " + std::string(cell.field->plan) + "=" + ToUtf8(cell.value);
        text += "\n";
    }
    return text;
}

} // namespace norvane::commission::testing
