#include "ExportVerb.h"

#include "AddressConflicts.h"
#include "DisplayText.h"
#include "InterfaceSelection.h"
#include "Ipv4.h"
#include "PlanWriter.h"
#include "ReportedScan.h"
#include "SendableText.h"
#include "Text.h"

namespace norvane::cli {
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
    return WhyNotSendableTrimmed(ToUtf8(value));
}

PlanRow RowOf(const ScannedCard& scanned, std::ostream& err) {
    const Anybus& card = scanned.card;
    PlanRow row{0, card.mac, {}};
    for (const ReplyField* column : PlanColumns()) {
        if (column->member == &Anybus::mac)
            continue;
        const std::u16string& value = card.*column->member;
        if (const auto reason = WhyNotPlannable(*column, value)) {
            err << "card " << EscapeForDisplay(card.mac) << " reports " << column->plan << " '"
                << EscapeForDisplay(value) << "', which " << *reason
                << ": left empty, so applying the plan keeps it\n";
            continue;
        }
        row.settings.push_back({column, value, 0});
    }
    return row;
}

// Apply refuses a conflict among the cards it changes: a plan that holds one restores it only
// to cards that still have it.
void WarnOfSharedAddresses(const std::vector<PlanRow>& rows, std::ostream& err) {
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
    for (const AddressConflict& conflict : FindAddressConflicts(holders, {}))
        err << "norvane-cli: warning: in this plan " << DescribeConflict(conflict)
            << "; apply refuses the plan while it would change one of them\n";
}

} // namespace

ExitStatus RunExportVerb(const ExportOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const ScanResult result =
        RunReportedScan(locals, options.scan, environment, [&](const ScanResult& scanned) {
            std::vector<PlanRow> rows;
            for (const ScannedCard& card : scanned.cards)
                rows.push_back(RowOf(card, environment.err));
            WarnOfSharedAddresses(rows, environment.err);
            WritePlan(environment.out, rows, options.format);
            environment.out.flush();
        });
    return result.cards.empty() || !result.failures.empty() ? ExitStatus::Failure
                                                            : ExitStatus::Success;
}

} // namespace norvane::cli
