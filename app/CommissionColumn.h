#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace norvane {

// The columns of the "Commission Cards" list, in their order on screen.
enum class CommissionColumn { Tick, Mac, CurrentIp, NewIp, Mask, Gateway, Dhcp, HostName, Result };

struct CommissionColumnDesign {
    CommissionColumn column;
    std::u16string_view heading;
};

inline constexpr std::array<CommissionColumnDesign, 9> COMMISSION_COLUMNS = {{
    {CommissionColumn::Tick, u""},
    {CommissionColumn::Mac, u"MAC"},
    {CommissionColumn::CurrentIp, u"Current IP"},
    {CommissionColumn::NewIp, u"New IP"},
    {CommissionColumn::Mask, u"Mask"},
    {CommissionColumn::Gateway, u"Gateway"},
    {CommissionColumn::Dhcp, u"DHCP"},
    {CommissionColumn::HostName, u"Host Name"},
    {CommissionColumn::Result, u"Result"},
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
