#include "ExportPlan.h"

#include "Ipv4.h"
#include "PlanReader.h"
#include "ReadError.h"
#include "SendableText.h"
#include "TextConversion.h"

#include <optional>

namespace norvane::commission {
namespace {

// Why the card's value cannot stand in a plan as it stands, or nothing. The reader's own check
// decides, so that every value written reads back; the reason never quotes the value.
std::optional<std::string> WhyNotPlannable(const ReplyField& field, const std::u16string& value) {
    // The reader takes any case and gives "ON" or "OFF"; the plan keeps the card's exactly.
    if (field.member == &Anybus::dhcp)
        return value == u"ON" || value == u"OFF"
                   ? std::nullopt
                   : std::optional<std::string>("is neither ON nor OFF");
    try {
        ReadPlanValue(field, ToUtf8(value), 0);
        return std::nullopt;
    } catch (const ReadError&) {
    }
    if (field.member == &Anybus::sn && ParseDottedQuad(std::u16string_view(value)))
        return "is not a subnet mask";
    if (field.address)
        return "is not an address";
    return WhyNotSendableTrimmed(ToUtf8(value)).value_or("cannot be read back from a plan");
}

PlanRow RowOf(const ScannedCard& scanned, std::vector<LeftEmpty>& left_empty) {
    const Anybus& card = scanned.card;
    PlanRow row{0, card.mac, {}};
    for (const ReplyField* column : PlanColumns()) {
        if (column->member == &Anybus::mac)
            continue;
        const std::u16string& value = card.*column->member;
        // An empty cell keeps the card's value, and so reads back: no cell to give.
        if (value.empty())
            continue;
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
        // Decided after all cells are seen, so their order does not matter. A row with no DHCP
        // cell, because the card reported neither ON nor OFF, is counted as holding its address.
        if (!dhcp)
            holders.push_back(std::move(holder));
    }
    return FindAddressConflicts(holders, {});
}

} // namespace

ExportedPlan ExportPlan(const ScanResult& scan) {
    ExportedPlan plan;
    for (const ScannedCard& card : scan.cards) {
        if (auto word = LeftOutOfPlan(card.card.mac))
            plan.left_out.push_back(std::move(*word));
        else
            plan.rows.push_back(RowOf(card, plan.left_empty));
    }
    plan.shared = SharedAddresses(plan.rows);
    return plan;
}

} // namespace norvane::commission
