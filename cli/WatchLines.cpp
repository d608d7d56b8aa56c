/*
 * Turns each watch event into the one line printed for it, as a JSON object or as text for a
 * person, and the final counts into a summary. WatchLine picks the form; JsonLine and TextLine
 * each write the parts shared by several kinds first, then switch on the kind for the rest. Both
 * take planned values from PlanValue, so DHCP reads the same in either form. REPLY_FIELDS gives
 * the keys and order of a card's fields and the names used in text. Nothing is kept between calls.
 */
#include "WatchLines.h"

#include "DisplayText.h"
#include "Ipv4.h"
#include "Json.h"
#include "ReplyFields.h"
#include "WatchRecord.h"

namespace norvane::cli {
namespace {

using commission::WatchEvent;
using Kind = WatchEvent::Kind;

// A field as a person reads it: its plan column when it has one ("mask"), its key otherwise.
std::string_view Named(std::string_view key) {
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.key == key)
            return field.plan.empty() ? field.key : field.plan;
    // A key that REPLY_FIELDS does not list is shown as it stands. This view points into the
    // caller's text, so it must be used while that text lives.
    return key;
}

// Only the key is escaped here: json must already be JSON text, such as a JsonString result, true,
// null or a finished array.
std::string Quoted(const std::string& key, const std::string& json) {
    return commission::JsonString(std::string_view(key)) + ": " + json;
}

// Each field of REPLY_FIELDS is written, empty or not, so card objects have the same keys in the
// same order.
std::string CardObject(const Anybus& card) {
    std::string object;
    for (const ReplyField& field : REPLY_FIELDS)
        object += (object.empty() ? "" : ", ") +
                  Quoted(std::string(field.key), commission::JsonString(card.*field.member));
    return "{" + object + "}";
}

// A planned value as a plan file writes it: DHCP on or off.
std::u16string PlanValue(const commission::PlanCell& cell) {
    // The DHCP cell is recognised by the member it fills, not by its name. Exactly ON becomes on;
    // other values become off.
    if (cell.field->member == &Anybus::dhcp)
        return cell.value == u"ON" ? u"on" : u"off";
    return cell.value;
}

std::string JsonLine(const WatchEvent& event) {
    std::string line = Quoted("event", commission::JsonString(commission::EventName(event.kind))) +
                       ", " +
                       Quoted("time", commission::JsonString(commission::UtcTimestamp(event.time)));
    // event and time are already in the line, so a comma can go before each member added without
    // testing for the first.
    const auto add = [&line](const std::string& key, const std::string& json) {
        line += ", " + Quoted(key, json);
    };
    // These two kinds tell of a local address alone: no mac is written and the object ends with
    // local_address.
    if (event.kind != Kind::AddressLeft && event.kind != Kind::AddressReturned)
        add("mac", commission::JsonString(event.card.mac));
    add("local_address", commission::JsonString(std::string_view(event.local_address)));
    switch (event.kind) {
    case Kind::Appeared:
        add("initial", event.initial ? "true" : "false");
        // An appeared card is then written whole, as a gone one is.
        [[fallthrough]];
    case Kind::Gone:
        add("card", CardObject(event.card));
        break;
    case Kind::Changed:
    case Kind::Back: {
        std::string changes;
        // The separator is wrapped in std::string because the choice between two literals is a
        // plain pointer, to which "{" cannot be added.
        for (const commission::FieldChange& change : event.changes)
            changes += std::string(changes.empty() ? "" : ", ") + "{" +
                       Quoted("field", commission::JsonString(change.key)) + ", " +
                       Quoted("from", commission::JsonString(change.from)) + ", " +
                       Quoted("to", commission::JsonString(change.to)) + "}";
        add("changes", "[" + changes + "]");
        add("card", CardObject(event.card));
        break;
    }
    case Kind::Assigned:
    case Kind::Checked: {
        // Precondition for both kinds: event.assignment is set.
        const commission::Assignment& assignment = *event.assignment;
        std::string plan;
        // The keys here are plan column names, while the card object uses the reply keys.
        for (const commission::PlanCell& cell : assignment.row.settings)
            plan += (plan.empty() ? "" : ", ") +
                    Quoted(std::string(cell.field->plan), commission::JsonString(PlanValue(cell)));
        add("plan", "{" + plan + "}");
        add("old_ip", commission::JsonString(assignment.old_ip));
        add("order_uncertain", assignment.order_uncertain ? "true" : "false");
        // An assignment without a result yet gives null, so the key is there either way.
        add("result", assignment.result
                          ? commission::JsonString(commission::ResultName(*assignment.result))
                          : "null");
        // With nothing skipped this ends as [], not as a missing key; differences below works the
        // same way.
        std::string skipped;
        for (const auto& [address, why] : assignment.skipped)
            skipped += std::string(skipped.empty() ? "" : ", ") + "{" +
                       Quoted("address", commission::JsonString(FormatDottedQuad(address))) + ", " +
                       Quoted("why", commission::JsonString(std::string_view(why))) + "}";
        add("skipped", "[" + skipped + "]");
        std::string differences;
        for (const commission::FieldDifference& difference : assignment.differences)
            differences += std::string(differences.empty() ? "" : ", ") + "{" +
                           Quoted("field", commission::JsonString(difference.key)) + ", " +
                           Quoted("sent", commission::JsonString(difference.sent)) + ", " +
                           Quoted("reported", commission::JsonString(difference.reported)) + "}";
        add("differences", "[" + differences + "]");
        add("reason", commission::JsonString(std::string_view(assignment.reason)));
        break;
    }
    case Kind::Refused:
        add("reason", commission::JsonString(std::string_view(event.reason)));
        break;
    case Kind::AddressLeft:
    case Kind::AddressReturned:
    case Kind::Round:
        break;
    }
    return "{" + line + "}";
}

std::string Settings(const commission::PlanRow& row) {
    std::string text;
    for (const commission::PlanCell& cell : row.settings)
        text += " " + std::string(cell.field->plan) + " " + EscapeForDisplay(PlanValue(cell));
    return text;
}

std::string TextLine(const WatchEvent& event) {
    std::string line =
        commission::UtcTimestamp(event.time) + " " + std::string(commission::EventName(event.kind));
    // Returns before the MAC is added, since these lines name only the local address.
    if (event.kind == Kind::AddressLeft || event.kind == Kind::AddressReturned)
        return line + " " + event.local_address;
    line += " " + EscapeForDisplay(event.card.mac);
    switch (event.kind) {
    case Kind::Appeared:
        return line + " ip " + EscapeForDisplay(event.card.ip) + " hostname " +
               EscapeForDisplay(event.card.hn) + " on " + event.local_address +
               (event.initial ? " (listed at start)" : "");
    case Kind::Gone:
        return line + " (last heard on " + event.local_address + ")";
    case Kind::Changed:
    case Kind::Back: {
        line += " on " + event.local_address;
        for (std::size_t i = 0; i < event.changes.size(); ++i)
            line += std::string(i ? ", " : ": ") + std::string(Named(event.changes[i].key)) + " " +
                    EscapeForDisplay(event.changes[i].from) + " -> " +
                    EscapeForDisplay(event.changes[i].to);
        return line;
    }
    case Kind::Assigned:
    case Kind::Checked: {
        const commission::Assignment& assignment = *event.assignment;
        // The row and the old address are shown only when the card is assigned; a Checked line
        // goes from the MAC straight to the outcome.
        if (event.kind == Kind::Assigned)
            line += Settings(assignment.row) + " (was " + EscapeForDisplay(assignment.old_ip) + ")";
        if (assignment.result)
            line += ": " + std::string(commission::ResultName(*assignment.result));
        if (!assignment.reason.empty())
            line += " (" + assignment.reason + ")";
        for (const commission::FieldDifference& difference : assignment.differences)
            line += "; " + std::string(Named(difference.key)) + " sent " +
                    EscapeForDisplay(difference.sent) + ", reported " +
                    EscapeForDisplay(difference.reported);
        // The text gives this warning on the Assigned line only, while the JSON form carries
        // order_uncertain for both kinds.
        if (event.kind == Kind::Assigned && assignment.order_uncertain)
            line += "; answered in the same round as another new card: the order may not be the "
                    "order they were powered on";
        return line;
    }
    case Kind::Refused:
        return line + ": " + event.reason;
    case Kind::AddressLeft:
    case Kind::AddressReturned:
    case Kind::Round:
        break;
    }
    return line;
}

} // namespace

std::string WatchLine(const WatchEvent& event, bool json) {
    // Tested before the form is chosen, so a round gives an empty string in JSON too, not an
    // object.
    if (event.kind == Kind::Round)
        return {};
    return json ? JsonLine(event) : TextLine(event);
}

std::string WatchSummary(const commission::WatchCounts& counts) {
    // Only the word "round" follows its number: one round with one card starts "1 round: 1 cards
    // watched, 0 gone".
    return std::to_string(counts.rounds) + (counts.rounds == 1 ? " round: " : " rounds: ") +
           std::to_string(counts.watched) + " cards watched, " + std::to_string(counts.gone) +
           " gone, " + std::to_string(counts.appeared) + " new, " +
           std::to_string(counts.assigned) + " assigned, " + std::to_string(counts.applied) +
           " applied, " + std::to_string(counts.awaited) + " awaited, " +
           std::to_string(counts.failed) + " failed";
}

} // namespace norvane::cli
