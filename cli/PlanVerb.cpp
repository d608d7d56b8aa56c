#include "PlanVerb.h"

#include "CardLookup.h"
#include "InterfaceSelection.h"
#include "Ipv4.h"
#include "MakePlan.h"
#include "PlanWriter.h"
#include "ReportedScan.h"
#include "TextConversion.h"
#include "UsageError.h"

#include <algorithm>

namespace norvane::cli {
namespace {

std::vector<const commission::ScannedCard*> PlannedCards(const PlanOptions& options,
                                                         const commission::ScanResult& scan) {
    std::vector<const commission::ScannedCard*> cards;
    if (options.only.empty()) {
        for (const commission::ScannedCard& card : scan.cards)
            cards.push_back(&card);
    } else {
        const commission::CardLookup lookup(scan);
        for (const std::string& mac : options.only) {
            const auto wide = commission::WidenAscii(mac);
            const commission::ScannedCard* card = wide ? lookup.Find(*wide) : nullptr;
            if (card == nullptr)
                throw UsageError("--only: no card reported MAC " +
                                 commission::EscapeBytesForDisplay(mac) +
                                 lookup.UnknownMacHint(mac, true));
            if (std::find(cards.begin(), cards.end(), card) == cards.end())
                cards.push_back(card);
        }
        // The cards lie in one vector in scan order: their addresses give that order back.
        std::sort(cards.begin(), cards.end());
    }
    if (options.order == PlanOrder::Mac)
        std::stable_sort(cards.begin(), cards.end(),
                         [](const commission::ScannedCard* a, const commission::ScannedCard* b) {
                             return a->card.mac < b->card.mac;
                         });
    return cards;
}

} // namespace

commission::PlanRequest HandOutRequest(const HandOutOptions& options) {
    commission::PlanRequest request;
    request.first = options.first;
    request.last = options.last;
    request.step = static_cast<std::uint32_t>(options.step);
    if (options.mask)
        request.mask = commission::WidenAscii(*options.mask);
    if (options.gateway)
        request.gateway = commission::WidenAscii(*options.gateway);
    request.host_names = options.hostname;
    return request;
}

ExitStatus RunPlanVerb(const PlanOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const commission::ScanResult scan = RunReportedScan(locals, options.scan, environment);
    if (scan.cards.empty() || !scan.failures.empty()) {
        environment.err << "norvane-cli: no plan was written\n";
        return ExitStatus::Failure;
    }
    std::vector<const commission::ScannedCard*> cards;
    for (const commission::ScannedCard* card : PlannedCards(options, scan)) {
        if (const auto word = commission::LeftOutOfPlan(card->card.mac))
            environment.err << *word << '\n';
        else
            cards.push_back(card);
    }
    if (cards.empty()) {
        environment.err << "norvane-cli: no card can be named in a plan; no plan was written\n";
        return ExitStatus::Failure;
    }

    const commission::MadePlan plan = commission::MakePlan(scan, cards, HandOutRequest(options));
    const std::string range = FormatDottedQuad(options.first) + "-" + FormatDottedQuad(plan.last);
    for (const auto& [address, why] : plan.skipped)
        environment.err << "skipped " << FormatDottedQuad(address) << ": " << why << '\n';
    if (plan.shortfall)
        throw UsageError(*plan.shortfall + "; no plan was written");
    for (const std::string& warning : plan.warnings)
        environment.err << "norvane-cli: warning: " << warning << '\n';
    for (const std::string& refusal : plan.refusals)
        environment.err << "norvane-cli: " << refusal << '\n';
    if (!plan.refusals.empty())
        throw UsageError("apply would refuse this plan; no plan was written");
    environment.out << commission::WritePlan(plan.rows, PlanFormatOf(options.format));
    environment.err << "Planned " << commission::Counted(cards.size(), "card", "cards") << " in "
                    << range << "; read the plan, then: norvane-cli apply PLAN --dry-run\n";
    return ExitStatus::Success;
}

} // namespace norvane::cli
