#include "MakePlan.h"

#include "AddressRange.h"
#include "DisplayText.h"
#include "Ipv4.h"
#include "PhraseLists.h"
#include "Phrases.h"
#include "PlanChecks.h"
#include "SubnetRules.h"
#include "TextConversion.h"

#include <algorithm>

namespace norvane::commission {

MadePlan MakePlan(const ScanResult& scan, const std::vector<const ScannedCard*>& cards,
                  const PlanRequest& request) {
    MadePlan plan;
    std::map<std::uint32_t, Phrase> holders;
    std::map<std::uint32_t, std::string> held;
    for (const ScannedCard& card : scan.cards)
        if (std::find(cards.begin(), cards.end(), &card) == cards.end())
            if (const auto address = ParseDottedQuad(std::u16string_view(card.card.ip))) {
                const auto [holder, added] = holders.emplace(
                    *address, Say(phrases::HELD_BY_CARD, {Value(EscapeForDisplay(card.card.mac))}));
                if (added)
                    held.emplace(*address, English(holder->second));
            }
    RangeRequest range{request.first, request.last, std::nullopt, std::nullopt, request.step};
    if (request.mask)
        range.mask = ParseMask(*request.mask);
    if (request.gateway)
        range.gateway = ParseDottedQuad(std::u16string_view(*request.gateway));
    // Each card is judged by the mask it will hold, as apply judges it.
    std::vector<std::optional<std::uint32_t>> masks;
    for (const ScannedCard* card : cards)
        masks.push_back(range.mask ? range.mask : ParseMask(card->card.sn));
    RangeHandout handout = HandOutAddresses(range, masks, held, scan.own);
    plan.last = handout.last;
    plan.skipped = std::move(handout.skipped);
    // The range takes the cards' holds as text: each is said again as the phrase it was.
    for (auto& [address, why] : plan.skipped)
        if (const auto holder = holders.find(address); holder != holders.end())
            why = holder->second;
    if (handout.addresses.size() < cards.size()) {
        plan.shortfall = Say(
            phrases::RANGE_TOO_SMALL,
            {Value(FormatDottedQuad(request.first)), Value(FormatDottedQuad(plan.last)),
             Count(handout.addresses.size(), phrases::ONE_FREE_ADDRESS, phrases::FREE_ADDRESSES),
             Count(cards.size(), phrases::ONE_CARD, phrases::CARDS)});
        return plan;
    }
    std::vector<std::u16string> names;
    if (request.host_names) {
        try {
            names = request.host_names->Names(cards.size(), request.first_number);
        } catch (const PatternError& error) {
            plan.shortfall = error.phrase();
            return plan;
        }
    }

    for (std::size_t i = 0; i < cards.size(); ++i) {
        PlanRow row{i + 2, cards[i]->card.mac, {}};
        for (const ReplyField* column : PlanColumns()) {
            std::optional<std::u16string> value;
            if (column->member == &Anybus::ip)
                value = *WidenAscii(FormatDottedQuad(handout.addresses[i]));
            else if (column->member == &Anybus::sn)
                value = request.mask;
            else if (column->member == &Anybus::gw)
                value = request.gateway;
            else if (column->member == &Anybus::dhcp)
                value = u"OFF";
            else if (column->member == &Anybus::hn && !names.empty())
                value = names[i];
            if (value)
                row.settings.push_back({column, *value, 0});
        }
        plan.rows.push_back(std::move(row));
    }
    const PlanCheck check = CheckPlan(plan.rows, scan);
    const auto named = [&plan](const PlanProblem& problem) -> Words {
        if (problem.line < 2)
            return problem.message;
        return Say(phrases::ABOUT_CARD, {Value(EscapeForDisplay(plan.rows[problem.line - 2].mac)),
                                         problem.message.phrase()});
    };
    for (const PlanProblem& problem : check.problems)
        plan.refusals.push_back(named(problem));
    for (const PlanProblem& warning : check.warnings)
        plan.warnings.push_back(named(warning));
    return plan;
}

} // namespace norvane::commission
