#include "ExportPlan.h"

#include "Ipv4.h"
#include "SendableText.h"
#include "TextConversion.h"

#include <optional>

namespace norvane::commission {
namespace {

// Why the card's value cannot stand in a plan as it stands, or nothing.
std::optional<std::string> WhyNotPlannable(const ReplyField& field, const std::u16string& value) {
    if (field.address)
        return ParseDottedQuad(std::u16string_view(value))
                   ? std::nullopt
                   : std::optional<std::string>("is not an address");
    if (field.member == &Anybus::dhcp)
        return value == u"ON" || value == u"OFF"
                   ? std::nullopt
                   : std::optional<std::string>("is neither ON nor OFF");
    // The host name is the one column of free text: a card would not keep what a plan refuses.
    return WhyNotHostName(ToUtf8(value));
}

PlanRow RowOf(const ScannedCard& scanned, std::vector<LeftEmpty>& left_empty) {
    const Anybus& card = scanned.card;
    PlanRow row{0, card.mac, {}};
    for (const ReplyField* column : PlanColumns()) {
        if (column->member == &Anybus::mac)
            continue;
        const std::u16string& value = card.*column->member;
        if (auto reason = WhyNotPlannable(*column, value))
            left_empty.push_back({card.mac, column, value, std::move(*reason)});
        else
            row.settings.push_back({column, value, 0});
    }
    return row;
}

std::vector<AddressConflict> SharedAddresses(const std::vector<PlanRow>& rows) {
    std::vector<AddressHolder> holders;
    for (const PlanRow& row : rows) {
        AddressHolder holder{row.mac, {}};
        bool dhcp = false;
        for (const PlanCell& cell : row.settings) {
            if (cell.field->member == &Anybus::ip)
                holder.ip = cell.value;
            dhcp = dhcp || (cell.field->member == &Anybus::dhcp && cell.value == u"ON");
        }
        if (!dhcp)
            holders.push_back(std::move(holder));
    }
    return FindAddressConflicts(holders, {});
}

} // namespace

ExportedPlan ExportPlan(const ScanResult& scan) {
    ExportedPlan plan;
    for (const ScannedCard& card : scan.cards)
        plan.rows.push_back(RowOf(card, plan.left_empty));
    plan.shared = SharedAddresses(plan.rows);
    return plan;
}

} // namespace norvane::commission
