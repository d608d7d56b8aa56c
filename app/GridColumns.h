#pragma once

#include "ScanCycle.h"

#include <array>
#include <string_view>

namespace norvane {

struct GridColumn {
    std::u16string_view header; // the text of row 0
    int width;                  // pixels at 96 dots per inch
};

// The main window's grid, in the order of the fields it shows (GRID_FIELDS).
inline constexpr std::array<GridColumn, GRID_FIELDS.size()> GRID_COLUMNS = {{
    {u"IP", 92},
    {u"SN", 92},
    {u"GW", 92},
    {u"DHCP", 69},
    {u"Version", 92},
    {u"Type", 72},
    {u"MAC", 137},
}};

// Every row, the header included, at 96 dots per inch.
inline constexpr int GRID_ROW_HEIGHT = 20;

} // namespace norvane
