#pragma once

#include "ColumnSample.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace norvane {

// The columns of the "Commission Cards" list, in their order on screen.
enum class CommissionColumn { Tick, Mac, CurrentIp, NewIp, Mask, Gateway, Dhcp, HostName, Result };

struct CommissionColumnDesign {
    CommissionColumn column;
    std::u16string_view heading;
    std::u16string_view sample; // ColumnSample.h
};

inline constexpr std::array<CommissionColumnDesign, 9> COMMISSION_COLUMNS = {{
    {CommissionColumn::Tick, u"", u""},
    {CommissionColumn::Mac, u"MAC", MAC_SAMPLE},
    {CommissionColumn::CurrentIp, u"Current IP", ADDRESS_SAMPLE},
    {CommissionColumn::NewIp, u"New IP", ADDRESS_SAMPLE},
    {CommissionColumn::Mask, u"Mask", ADDRESS_SAMPLE},
    {CommissionColumn::Gateway, u"Gateway", ADDRESS_SAMPLE},
    {CommissionColumn::Dhcp, u"DHCP", DHCP_SAMPLE},
    // Room for a name as long as an address; a longer one is cut.
    {CommissionColumn::HostName, u"Host Name", ADDRESS_SAMPLE},
    // The last column takes what the others leave.
    {CommissionColumn::Result, u"Result", u""},
}};

// The settings a row plans, in their order on screen: the cells that are typed over.
inline constexpr std::array<CommissionColumn, 5> PLANNED_COLUMNS = {
    CommissionColumn::NewIp, CommissionColumn::Mask,     CommissionColumn::Gateway,
    CommissionColumn::Dhcp,  CommissionColumn::HostName,
};

constexpr bool IsPlanned(CommissionColumn column) {
    return std::find(PLANNED_COLUMNS.begin(), PLANNED_COLUMNS.end(), column) !=
           PLANNED_COLUMNS.end();
}

} // namespace norvane
