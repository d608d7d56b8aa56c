#include "PlanVerb.h"

#include "AddressRange.h"
#include "CardLookup.h"
#include "DisplayText.h"
#include "InterfaceSelection.h"
#include "Ipv4.h"
#include "PlanChecks.h"
#include "PlanWriter.h"
#include "ReportedScan.h"
#include "SubnetRules.h"
#include "Text.h"
#include "UsageError.h"

#include <algorithm>

namespace norvane::cli {
namespace {

std::vector<const ScannedCard*> PlannedCards(const PlanOptions& options, const ScanResult& scan) {
    std::vector<const ScannedCard*> cards;
    if (options.only.empty()) {
        for (const ScannedCard& card : scan.cards)
            cards.push_back(&card);
    } else {
        for (const std::string& mac : options.only) {
            const auto wide = WidenAscii(mac);
            const ScannedCard* card = wide ? FindCard(scan, *wide) : nullptr;
            if (card == nullptr)
                throw UsageError("--only: no card reported MAC " + EscapeBytesForDisplay(mac) +
                                 UnknownMacHint(scan, mac, true));
            if (std::find(cards.begin(), cards.end(), card) == cards.end())
                cards.push_back(card);
        }
        // The cards lie in one vector in scan order: their addresses give that order back.
        std::sort(cards.begin(), cards.end());
    }
    if (options.order == PlanOrder::Mac)
        std::stable_sort(
            cards.begin(), cards.end(),
            [](const ScannedCard* a, const ScannedCard* b) { return a->card.mac < b->card.mac; });
    return cards;
}

} // namespace

ExitStatus RunPlanVerb(const PlanOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const ScanResult scan = RunReportedScan(locals, options.scan, environment);
    if (scan.cards.empty() || !scan.failures.empty()) {
        environment.err << "norvane-cli: no plan was written\n";
        return ExitStatus::Failure;
    }
    const auto cards = PlannedCards(options, scan);

    std::map<std::uint32_t, std::string> held;
    for (const ScannedCard& card : scan.cards)
        if (std::find(cards.begin(), cards.end(), &card) == cards.end())
            if (const auto address = ParseDottedQuad(std::u16string_view(card.card.ip)))
                held.emplace(*address, "held by " + EscapeForDisplay(card.card.mac));
    RangeRequest request{options.first, options.last, std::nullopt, std::nullopt};
    if (options.mask)
        request.mask = ParseDottedQuad(std::string_view(*options.mask));
    if (options.gateway)
        request.gateway = ParseDottedQuad(std::string_view(*options.gateway));
    // Each card is judged by the mask it will hold, as apply judges it.
    std::vector<std::optional<std::uint32_t>> masks;
    for (const ScannedCard* card : cards)
        masks.push_back(request.mask ? request.mask : ParseMask(card->card.sn));
    const RangeHandout handout = HandOutAddresses(request, masks, held, scan.own);
    const std::string range =
        FormatDottedQuad(options.first) + "-" + FormatDottedQuad(handout.last);
    for (const auto& [address, why] : handout.skipped)
        environment.err << "skipped " << FormatDottedQuad(address) << ": " << why << '\n';
    if (handout.addresses.size() < cards.size())
        throw UsageError("the range " + range + " has " + std::to_string(handout.addresses.size()) +
                         " free addresses for " + std::to_string(cards.size()) +
                         " cards; no plan was written");

    std::vector<PlanRow> rows;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The line each row will stand on in CSV, after the header.
        PlanRow row{i + 2, cards[i]->card.mac, {}};
        for (const ReplyField* column : PlanColumns()) {
            std::optional<std::u16string> value;
            if (column->member == &Anybus::ip)
                value = WidenAscii(FormatDottedQuad(handout.addresses[i]));
            else if (column->member == &Anybus::sn && options.mask)
                value = WidenAscii(*options.mask);
            else if (column->member == &Anybus::gw && options.gateway)
                value = WidenAscii(*options.gateway);
            else if (column->member == &Anybus::dhcp)
                value = u"OFF";
            if (value)
                row.settings.push_back({column, *value, 0});
        }
        rows.push_back(std::move(row));
    }
    const PlanCheck check = CheckPlan(rows, scan);
    for (const PlanProblem& problem : check.problems)
        environment.err << "norvane-cli: "
                        << (problem.line >= 2
                                ? "card " + EscapeForDisplay(rows[problem.line - 2].mac) + ": "
                                : std::string())
                        << problem.message << '\n';
    if (!check.problems.empty())
        throw UsageError("apply would refuse this plan; no plan was written");
    WritePlan(environment.out, rows, options.format);
    environment.err << "Planned " << cards.size() << (cards.size() == 1 ? " card" : " cards")
                    << " in " << range
                    << "; read the plan, then: norvane-cli apply PLAN --dry-run\n";
    return ExitStatus::Success;
}

} // namespace norvane::cli
