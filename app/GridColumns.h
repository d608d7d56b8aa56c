#pragma once

#include "ColumnSample.h"
#include "ScanCycle.h"

#include <array>
#include <string_view>

namespace norvane {

struct GridColumn {
    std::u16string_view header; // the text of row 0
    int width;                  // pixels at 96 dots per inch, the least where a text needs more
    std::u16string_view sample; // ColumnSample.h
};

// The main window's grid, in the order of the fields it shows (GRID_FIELDS).
inline constexpr std::array<GridColumn, GRID_FIELDS.size()> GRID_COLUMNS = {{
    {u"IP", 92, ADDRESS_SAMPLE},
    {u"SN", 92, ADDRESS_SAMPLE},
    {u"GW", 92, ADDRESS_SAMPLE},
    {u"DHCP", 69, DHCP_SAMPLE},
    {u"Version", 92, u"0.00"},
    {u"Type", 72, u"EtherNet/IP"},
    {u"MAC", 137, MAC_SAMPLE},
}};

// Every row, the header included, at 96 dots per inch.
inline constexpr int GRID_ROW_HEIGHT = 20;

} // namespace norvane
