#include "ApplyResults.h"

#include "DisplayText.h"
#include "Json.h"
#include "ReplyFields.h"
#include "Text.h"

#include <algorithm>
#include <array>

namespace norvane::cli {
namespace {

const char* ResultName(ApplyResult result) {
    switch (result) {
    case ApplyResult::WouldChange:
        return "would change";
    case ApplyResult::Applied:
        return "applied";
    case ApplyResult::StillDifferent:
        return "still different";
    case ApplyResult::Gone:
        return "gone";
    case ApplyResult::Unchecked:
        return "unchecked";
    case ApplyResult::NotSent:
        return "not sent";
    case ApplyResult::Unchanged:
        break;
    }
    return "unchanged";
}

// What a result says of the card, for the summary; nothing for applied and unchanged.
const char* Meaning(ApplyResult result) {
    switch (result) {
    case ApplyResult::NotSent:
        return "this computer could not send the card its command (the reason is on its line): "
               "the card was left as it was";
    case ApplyResult::StillDifferent:
        return "the card reports other settings than those sent: a wrong password, or a card "
               "that refused them";
    case ApplyResult::Gone:
        return "the card no longer answers a scan: it may be restarting, or no longer be on "
               "these networks";
    case ApplyResult::Unchecked:
        return "the check could not scan every address, so the card's settings are not known";
    case ApplyResult::WouldChange:
    case ApplyResult::Applied:
    case ApplyResult::Unchanged:
        break;
    }
    return nullptr;
}

constexpr std::array RESULT_ORDER = {
    ApplyResult::WouldChange,    ApplyResult::Applied, ApplyResult::Unchanged, ApplyResult::NotSent,
    ApplyResult::StillDifferent, ApplyResult::Gone,    ApplyResult::Unchecked};

bool Any(const std::vector<CardResult>& results, ApplyResult kind) {
    return std::any_of(results.begin(), results.end(),
                       [kind](const CardResult& result) { return result.result == kind; });
}

std::string_view PlanColumnOf(std::string_view key) {
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.key == key)
            return field.plan;
    return key;
}

// What the line or object lists under the card: (column, first value, second value).
struct Detail {
    std::string_view column;
    std::u16string first;
    std::u16string second;
};

std::vector<Detail> Details(const CardResult& result) {
    std::vector<Detail> details;
    if (result.result == ApplyResult::WouldChange)
        for (const SettingChange& change : result.planned->changes)
            details.push_back({change.field->plan, change.from, change.to});
    for (const FieldDifference& difference : result.differences)
        details.push_back({PlanColumnOf(difference.key), difference.sent, difference.reported});
    return details;
}

void WriteText(std::ostream& out, const std::vector<CardResult>& results) {
    for (const CardResult& result : results) {
        out << EscapeForDisplay(result.planned->card->card.mac) << "  " << ResultName(result.result)
            << '\n';
        const bool change = result.result == ApplyResult::WouldChange;
        for (const Detail& detail : Details(result))
            out << "  " << detail.column << ": " << (change ? "" : "sent ")
                << EscapeForDisplay(detail.first) << (change ? " -> " : ", card reports ")
                << EscapeForDisplay(detail.second) << '\n';
        if (!result.reason.empty())
            out << "  " << result.reason << '\n';
    }
}

void WriteJson(std::ostream& out, const std::vector<CardResult>& results, bool dry_run) {
    out << "[\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CardResult& result = results[i];
        const bool change = result.result == ApplyResult::WouldChange;
        std::string details;
        for (const Detail& detail : Details(result))
            details += std::string(details.empty() ? "" : ", ") +
                       "{\"column\": " + JsonString(detail.column) +
                       (change ? ", \"from\": " : ", \"sent\": ") + JsonString(detail.first) +
                       (change ? ", \"to\": " : ", \"reported\": ") + JsonString(detail.second) +
                       "}";
        out << "  {\"mac\": " << JsonString(result.planned->card->card.mac)
            << ", \"result\": " << JsonString(std::string_view(ResultName(result.result))) << ", \""
            << (dry_run ? "changes" : "differences") << "\": [" << details << "]"
            << (result.reason.empty() ? "" : ", \"reason\": " + JsonString(result.reason)) << "}"
            << (i + 1 < results.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

} // namespace

void WriteResults(std::ostream& out, const std::vector<CardResult>& results, bool dry_run,
                  bool json) {
    if (json)
        WriteJson(out, results, dry_run);
    else
        WriteText(out, results);
}

std::string CountResults(const std::vector<CardResult>& results) {
    std::string counts;
    for (const ApplyResult kind : RESULT_ORDER) {
        std::size_t count = 0;
        for (const CardResult& result : results)
            count += result.result == kind ? 1 : 0;
        if (count > 0)
            counts += (counts.empty() ? "" : ", ") + std::string(ResultName(kind)) + " " +
                      std::to_string(count);
    }
    return counts.empty() ? "no cards" : counts;
}

void WriteSummary(std::ostream& err, const std::vector<CardResult>& results) {
    const bool whole = std::all_of(results.begin(), results.end(), [](const CardResult& result) {
        return result.result == ApplyResult::Applied || result.result == ApplyResult::Unchanged;
    });
    err << (whole ? "Applied the plan: " : "The plan was not wholly applied: ")
        << CountResults(results) << '\n';
    for (const ApplyResult kind : RESULT_ORDER)
        if (const char* meaning = Meaning(kind); meaning != nullptr && Any(results, kind))
            err << "  " << ResultName(kind) << ": " << meaning << '\n';
}

} // namespace norvane::cli
