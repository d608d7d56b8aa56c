#include "ApplyResults.h"

#include "Json.h"
#include "ReplyFields.h"
#include "Text.h"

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
    case ApplyResult::Unchanged:
        break;
    }
    return "unchanged";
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
        out << ToUtf8(result.planned->card->card.mac) << "  " << ResultName(result.result) << '\n';
        const bool change = result.result == ApplyResult::WouldChange;
        for (const Detail& detail : Details(result))
            out << "  " << detail.column << ": " << (change ? "" : "sent ") << ToUtf8(detail.first)
                << (change ? " -> " : ", card reports ") << ToUtf8(detail.second) << '\n';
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
            << (dry_run ? "changes" : "differences") << "\": [" << details << "]}"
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
    constexpr std::array ORDER = {ApplyResult::WouldChange, ApplyResult::Applied,
                                  ApplyResult::Unchanged,   ApplyResult::StillDifferent,
                                  ApplyResult::Gone,        ApplyResult::Unchecked};
    std::string counts;
    for (const ApplyResult kind : ORDER) {
        std::size_t count = 0;
        for (const CardResult& result : results)
            count += result.result == kind ? 1 : 0;
        if (count > 0)
            counts += (counts.empty() ? "" : ", ") + std::string(ResultName(kind)) + " " +
                      std::to_string(count);
    }
    return counts.empty() ? "no cards" : counts;
}

} // namespace norvane::cli
