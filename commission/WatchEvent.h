#pragma once

#include "ApplyResult.h"
#include "Plan.h"
#include "ScanResult.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

// A setting a card now reports otherwise than when it was last heard.
struct FieldChange {
    std::string_view key; // as in REPLY_FIELDS
    std::u16string from;
    std::u16string to;
};

// What the watch has seen so far: what a status line shows.
struct WatchCounts {
    std::size_t rounds = 0;
    std::size_t watched = 0;  // cards seen and not gone
    std::size_t gone = 0;     // cards gone and not back
    std::size_t appeared = 0; // cards first heard after the first round
    std::size_t assigned = 0; // new cards handed a row
    std::size_t awaited = 0;  // of those, commands sent whose result is not known yet
    std::size_t applied = 0;
    std::size_t failed = 0; // results other than applied and unchanged, and refusals
};

// One new card's hand-out: the row it was given, as a plan holds it, and how it went.
struct Assignment {
    PlanRow row;           // line 0: it stands in no file
    std::u16string old_ip; // the address it reported when it appeared
    // It first answered in the same round as another card handed out with it: the two were
    // handed out in the order their answers arrived, which may not be the order they were
    // powered on.
    bool order_uncertain = false;
    std::map<std::uint32_t, Words> skipped;   // addresses passed over for it, and why
    std::optional<ApplyResult> result;        // none while its answer is awaited
    std::vector<FieldDifference> differences; // for StillDifferent
    Words reason;                             // for NotSent: why
};

struct WatchEvent {
    enum class Kind {
        Appeared, // a card was first heard: `card`, `local_address`, `initial` in the first round
        Changed,  // a card reports other settings: `card` as now, `changes`
        Gone,     // a card was not heard in the caller's number of rounds in a row: `card` as last
        Back,     // a gone card was heard again: `card`, `changes` since it was last heard
        AddressLeft,     // a local address is no longer among those scanned: `local_address`
        AddressReturned, // a local address that had left is scanned again: `local_address`
        Assigned, // a new card was handed a row and its command sent (or NotSent): `assignment`
        Checked,  // an assigned card's result is known: `assignment`
        Refused,  // a new card could not be handed a row: `card`, `reason`
        Round,    // a round has ended: `scan`
    };
    Kind kind = Kind::Round;
    std::chrono::system_clock::time_point time;
    Anybus card;
    std::string local_address; // where the card was (last) heard, or the address that moved
    bool initial = false;
    std::vector<FieldChange> changes;
    std::optional<Assignment> assignment;
    Words reason;
    const ScanResult* scan = nullptr; // good for the length of the call
    WatchCounts counts;               // after this event
};

// The event's kind as a word: "appeared", "address-left", ...
std::string_view EventName(WatchEvent::Kind kind);

} // namespace norvane::commission
