#pragma once

#include "HostNamePattern.h"
#include "Phrase.h"
#include "Plan.h"
#include "ScanResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

// What a plan hands out to its cards.
struct PlanRequest {
    std::uint32_t first = 0; // the range, host byte order
    std::uint32_t last = 0;  // 0: up to the end of first's subnet, or 255 addresses
    std::uint32_t step = 1;  // from one address handed out or skipped to the next tried
    std::optional<std::u16string> mask = {};    // dotted decimal, a contiguous mask
    std::optional<std::u16string> gateway = {}; // dotted decimal
    std::optional<HostNamePattern> host_names = {};
    std::size_t first_number = 1; // the number the first card's host name gets
};

struct MadePlan {
    // One row per card in the order given: its address, DHCP off, and the mask, gateway and
    // host name when asked for; each row's line is the one it takes in CSV after the header.
    std::vector<PlanRow> rows;
    std::uint32_t last = 0;                 // the range's end as used
    std::map<std::uint32_t, Words> skipped; // address in the range: why it was not handed out
    // Why there are no rows, when there are none: the range is too small, or a name the pattern
    // makes cannot serve.
    std::optional<Words> shortfall;
    // What apply's checks would refuse in the plan, each naming its card: the rows are not to be
    // written or sent then.
    std::vector<Words> refusals;
    // What those checks warn of, each naming its card: the plan may still be written.
    std::vector<Words> warnings;
};

// Hands out addresses from the range (HandOutAddresses) to `cards`, which are cards of `scan`:
// an address that a card left out reports is taken, a planned card's own is free for it, and
// each card can hold no network or broadcast address of the mask it will hold (the request's,
// else its own). The plan is then checked as apply checks it (CheckPlan), so that a plan made
// here is one that apply takes.
MadePlan MakePlan(const ScanResult& scan, const std::vector<const ScannedCard*>& cards,
                  const PlanRequest& request);

} // namespace norvane::commission
