#include "PlanChecks.h"

#include "AddressConflicts.h"
#include "CardLookup.h"
#include "DisplayText.h"
#include "Ipv4.h"
#include "Phrases.h"
#include "SubnetRules.h"
#include "TextConversion.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace norvane::commission {
namespace {

// Compares the text exactly and lists only what differs, so a row that repeats the card's present
// values gives an empty list, which CheckAddresses reads as "left as it is".
std::vector<SettingChange> Changes(const Anybus& card, const PlanRow& row) {
    std::vector<SettingChange> changes;
    for (const PlanCell& cell : row.settings)
        if (card.*cell.field->member != cell.value)
            changes.push_back({cell.field, card.*cell.field->member, cell.value});
    return changes;
}

// Why the planned address, mask and gateway cannot be the card's, or nothing.
std::optional<Phrase> WhyUnusable(const Anybus& settings) {
    const auto ip = ParseDottedQuad(std::u16string_view(settings.ip));
    // 0.0.0.0 is no address at all.
    if (!ip || *ip == 0)
        return std::nullopt;
    const auto mask = ParseMask(settings.sn);
    if (const auto reserved = ReservedAddressOfMask(*ip, mask))
        return Say(*reserved == ReservedAddress::Network ? phrases::NETWORK_ADDRESS_OF_MASK
                                                         : phrases::BROADCAST_ADDRESS_OF_MASK,
                   {Value(ToUtf8(settings.ip)), Value(ToUtf8(settings.sn))});
    if (const auto gateway = ParseDottedQuad(std::u16string_view(settings.gw)))
        return WhyGatewayUnreachable(*ip, mask, *gateway);
    return std::nullopt;
}

void CheckAddresses(PlanCheck& check, const ScanResult& scan) {
    std::map<std::u16string, const PlannedCard*> planned;
    for (const PlannedCard& card : check.cards)
        planned[card.card->card.mac] = &card;
    // The planned cards first, in the plan's order, so that a conflict names them as the plan
    // does and on the first of their lines, whatever order the cards answered in.
    std::vector<AddressHolder> holders;
    for (const PlannedCard& card : check.cards) {
        const Anybus settings = PlannedSettings(card.card->card, *card.row);
        if (settings.dhcp == u"ON")
            continue;
        holders.push_back({settings.mac, settings.ip});
        if (const auto reason = WhyUnusable(settings))
            (card.changes.empty() ? check.warnings : check.problems)
                .push_back({card.row->line, *reason, {}});
    }
    for (const ScannedCard& card : scan.cards)
        if (!planned.contains(card.card.mac) && card.card.dhcp != u"ON")
            holders.push_back({card.card.mac, card.card.ip});
    for (const AddressConflict& conflict : FindAddressConflicts(holders, scan.own)) {
        std::size_t changed_line = 0;
        std::vector<std::size_t> planned_lines;
        for (const std::u16string& mac : conflict.macs)
            if (const auto found = planned.find(mac); found != planned.end()) {
                const std::size_t line = found->second->row->line;
                planned_lines.push_back(line);
                if (!found->second->changes.empty() && changed_line == 0)
                    changed_line = line;
            }
        const auto others = [&planned_lines](std::size_t line) {
            std::vector<std::size_t> also;
            std::copy_if(planned_lines.begin(), planned_lines.end(), std::back_inserter(also),
                         [line](std::size_t other) { return other != line; });
            return also;
        };
        if (changed_line != 0)
            check.problems.push_back({changed_line,
                                      Say(phrases::ONCE_APPLIED, {ConflictPhrase(conflict)}),
                                      others(changed_line)});
        else if (!planned_lines.empty())
            check.warnings.push_back({planned_lines.front(),
                                      Say(phrases::LEFT_AS_THEY_ARE, {ConflictPhrase(conflict)}),
                                      others(planned_lines.front())});
        // A conflict among cards the plan does not name is the scan's to report.
    }
    for (const PlannedCard& card : check.cards) {
        const Anybus settings = PlannedSettings(card.card->card, *card.row);
        const auto ip = ParseDottedQuad(std::u16string_view(settings.ip));
        if (settings.dhcp != u"ON" && ip)
            if (auto outside = WhyOutsideHeardSubnet(*ip, scan.locals[card.card->local_index]))
                check.warnings.push_back({card.row->line, std::move(*outside), {}});
    }
}

} // namespace

// Works on a copy, so the scan keeps what the card reported; fields without a cell stay as they
// were.
Anybus PlannedSettings(const Anybus& card, const PlanRow& row) {
    Anybus settings = card;
    for (const PlanCell& cell : row.settings)
        settings.*cell.field->member = cell.value;
    return settings;
}

std::map<std::size_t, PlanProblem> RepeatedMacs(const std::vector<PlanRow>& rows) {
    std::map<std::size_t, PlanProblem> repeated;
    std::map<std::u16string, std::size_t> first_line;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto [found, added] = first_line.try_emplace(rows[i].mac, rows[i].line); !added)
            repeated[i] = {rows[i].line,
                           Say(phrases::PLANNED_AGAIN, {Value(EscapeForDisplay(rows[i].mac)),
                                                        Value(std::to_string(found->second))}),
                           {}};
    return repeated;
}

PlanCheck CheckPlan(const std::vector<PlanRow>& rows, const ScanResult& scan) {
    PlanCheck check;
    const auto repeated = RepeatedMacs(rows);
    const CardLookup lookup(scan);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlanRow& row = rows[i];
        if (const auto found = repeated.find(i); found != repeated.end()) {
            check.problems.push_back(found->second);
            continue;
        }
        const std::string mac = EscapeForDisplay(row.mac);
        const ScannedCard* card = lookup.Find(row.mac);
        if (card == nullptr) {
            check.problems.push_back({row.line,
                                      Say(phrases::NO_CARD_REPORTED,
                                          {Value(mac), lookup.UnknownMacHintPhrase(mac, false)}),
                                      {}});
            continue;
        }
        check.cards.push_back({&row, card, Changes(card->card, row)});
    }
    CheckAddresses(check, scan);
    return check;
}

} // namespace norvane::commission
