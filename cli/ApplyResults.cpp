/*
 * Turns the per-card results of an apply or dry run into the report on one stream and a closing
 * summary on another. The text and JSON writers both take a card's settings from Details, so the
 * two formats list the same columns and values. The counts and the explanations both walk
 * RESULT_ORDER, so their order doesn't depend on the order of the cards. Every result must point
 * to its planned card, because both writers read the MAC through it. Nothing is kept between
 * calls.
 */
#include "ApplyResults.h"

#include "DisplayText.h"
#include "Json.h"
#include "ReplyFields.h"
#include "TextConversion.h"

#include <algorithm>
#include <array>

namespace norvane::cli {
namespace {

// What a result says of the card, for the summary; nothing for applied and unchanged.
const char* Meaning(commission::ApplyResult result) {
    // There is no default label, so a kind without a case reaches the null return and the summary
    // prints no explanation for it.
    switch (result) {
    case commission::ApplyResult::NotSent:
        return "this computer could not send the card its command (the reason is on its line): "
               "the card was left as it was";
    case commission::ApplyResult::StillDifferent:
        return "the card reports other settings than those sent: a wrong password, or a card "
               "that refused them";
    case commission::ApplyResult::Gone:
        return "the card no longer answers a scan: it may still be restarting (a longer "
               "--wait-ms gives it more time), or no longer be on these networks";
    case commission::ApplyResult::Unchecked:
        return "the check could not scan every address, so the card's settings are not known";
    case commission::ApplyResult::NotHeardYet:
        return "the wait was stopped before the card answered: it may still be restarting";
    case commission::ApplyResult::PasswordSent:
        return "the card's command changed only its password, which a scan cannot show: the "
               "card answered, but whether it took the new password is not known (with a wrong "
               "current password it keeps the old one)";
    case commission::ApplyResult::WouldChange:
    case commission::ApplyResult::Applied:
    case commission::ApplyResult::Unchanged:
        break;
    }
    return nullptr;
}

// The order in which kinds are counted and explained. A kind left out here would still have its
// cards listed by WriteResults, but would be missing from the counts and the explanations.
constexpr std::array RESULT_ORDER = {
    commission::ApplyResult::WouldChange,  commission::ApplyResult::Applied,
    commission::ApplyResult::PasswordSent, commission::ApplyResult::Unchanged,
    commission::ApplyResult::NotSent,      commission::ApplyResult::StillDifferent,
    commission::ApplyResult::Gone,         commission::ApplyResult::Unchecked,
    commission::ApplyResult::NotHeardYet};

bool Any(const std::vector<commission::CardResult>& results, commission::ApplyResult kind) {
    return std::any_of(
        results.begin(), results.end(),
        [kind](const commission::CardResult& result) { return result.result == kind; });
}

// Replies and plans name a setting differently, so the reply key is looked up in REPLY_FIELDS. A
// key with no entry comes back as it is, as a view of the caller's text, which must outlive the
// result.
std::string_view PlanColumnOf(std::string_view key) {
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.key == key)
            return field.plan;
    return key;
}

// What the line or object lists under the card: (column, first value, second value).
struct Detail {
    // Only a view: the text it points to must outlive the Detail, while the two values are copies
    // of its own.
    std::string_view column;
    std::u16string first;
    std::u16string second;
};

// Planned changes are read only for WouldChange, but differences are added for any kind. The
// writers choose one wording per card from its result, so a difference on a WouldChange card would
// read as a change.
std::vector<Detail> Details(const commission::CardResult& result) {
    std::vector<Detail> details;
    if (result.result == commission::ApplyResult::WouldChange)
        for (const commission::SettingChange& change : result.planned->changes)
            details.push_back({change.field->plan, change.from, change.to});
    for (const commission::FieldDifference& difference : result.differences)
        details.push_back({PlanColumnOf(difference.key), difference.sent, difference.reported});
    return details;
}

void WriteText(std::ostream& out, const std::vector<commission::CardResult>& results) {
    for (const commission::CardResult& result : results) {
        out << EscapeForDisplay(result.planned->card->card.mac) << "  "
            << commission::ResultName(result.result) << '\n';
        // One flag sets both the lead-in and the separator: "column: a -> b" for a planned change,
        // "column: sent a, card reports b" for a difference.
        const bool change = result.result == commission::ApplyResult::WouldChange;
        for (const Detail& detail : Details(result))
            out << "  " << detail.column << ": " << (change ? "" : "sent ")
                << EscapeForDisplay(detail.first) << (change ? " -> " : ", card reports ")
                << EscapeForDisplay(detail.second) << '\n';
        if (!result.reason.empty())
            out << "  " << result.reason << '\n';
    }
}

void WriteJson(std::ostream& out, const std::vector<commission::CardResult>& results,
               bool dry_run) {
    out << "[\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Two separate choices are made per object: dry_run names the list, while the card's own
        // result names the members inside it. An unchanged card in a dry run thus has an empty
        // "changes" list.
        const commission::CardResult& result = results[i];
        const bool change = result.result == commission::ApplyResult::WouldChange;
        std::string details;
        for (const Detail& detail : Details(result))
            details += std::string(details.empty() ? "" : ", ") +
                       "{\"column\": " + commission::JsonString(detail.column) +
                       (change ? ", \"from\": " : ", \"sent\": ") +
                       commission::JsonString(detail.first) +
                       (change ? ", \"to\": " : ", \"reported\": ") +
                       commission::JsonString(detail.second) + "}";
        // The comma depends on the position: with two results, i = 0 gives 1 < 2 and a comma, i =
        // 1 gives 2 < 2 and none. With no results the output is still a valid empty array.
        out << "  {\"mac\": " << commission::JsonString(result.planned->card->card.mac)
            << ", \"result\": "
            << commission::JsonString(std::string_view(commission::ResultName(result.result)))
            << ", \"" << (dry_run ? "changes" : "differences") << "\": [" << details << "]"
            << (result.reason.empty() ? ""
                                      : ", \"reason\": " + commission::JsonString(result.reason))
            << "}" << (i + 1 < results.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

} // namespace

void WriteResults(std::ostream& out, const std::vector<commission::CardResult>& results,
                  bool dry_run, bool json) {
    if (json)
        WriteJson(out, results, dry_run);
    else
        WriteText(out, results);
}

std::string CountResults(const std::vector<commission::CardResult>& results) {
    std::string counts;
    // One pass over the results per kind: for Unchanged, Applied, Unchanged the text gives Applied
    // with 1 first, then Unchanged with 2.
    for (const commission::ApplyResult kind : RESULT_ORDER) {
        std::size_t count = 0;
        for (const commission::CardResult& result : results)
            count += result.result == kind ? 1 : 0;
        if (count > 0)
            counts += (counts.empty() ? "" : ", ") + std::string(commission::ResultName(kind)) +
                      " " + std::to_string(count);
    }
    return counts.empty() ? "no cards" : counts;
}

void WriteSummary(std::ostream& err, const std::vector<commission::CardResult>& results) {
    // True for an empty list, so a plan without cards is reported as applied, with "no cards" as
    // its count.
    const auto all = [&results](auto known) {
        return std::all_of(results.begin(), results.end(), known);
    };
    const bool applied = all([](const commission::CardResult& result) {
        return result.result == commission::ApplyResult::Applied ||
               result.result == commission::ApplyResult::Unchanged;
    });
    // Holds whenever applied does, so applied has to be tested first below. One PasswordSent among
    // Applied cards makes only this one true; one Gone card makes both false, as would a
    // WouldChange from a dry run.
    const bool sent = all([](const commission::CardResult& result) {
        return result.result == commission::ApplyResult::Applied ||
               result.result == commission::ApplyResult::Unchanged ||
               result.result == commission::ApplyResult::PasswordSent;
    });
    err << (applied ? "Applied the plan: "
            : sent  ? "Sent the plan (a scan cannot check a password change): "
                    : "The plan was not wholly applied: ")
        << CountResults(results) << '\n';
    // Each explanation appears once, however many cards share the result. Kinds whose meaning is
    // null are passed over.
    for (const commission::ApplyResult kind : RESULT_ORDER)
        if (const char* meaning = Meaning(kind); meaning != nullptr && Any(results, kind))
            err << "  " << commission::ResultName(kind) << ": " << meaning << '\n';
}

} // namespace norvane::cli
