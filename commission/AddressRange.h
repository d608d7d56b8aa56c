#pragma once

#include "Network.h"
#include "Phrase.h"
#include "ScanResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

struct RangeRequest {
    std::uint32_t first = 0;
    // 0: up to the end of first's subnet (a /32's is its one address, a /31's its two), or 255
    // addresses when no mask is known
    std::uint32_t last = 0;
    std::optional<std::uint32_t> mask = {}; // the planned mask, if any: where the range ends
    std::optional<std::uint32_t> gateway = {};
    std::uint32_t step = 1; // from one address tried to the next; 0 counts as 1
};

struct RangeHandout {
    std::vector<std::uint32_t>
        addresses;          // as many as asked, in order; fewer when the range ran out
    std::uint32_t last = 0; // the range's end as used
    std::map<std::uint32_t, Words> skipped; // address in the range: why it was not handed out
};

// Hands out one address to each card, in order: the next address tried (first, first + step,
// and so on to last) that is not in use and that the card can hold under its mask (`masks`, one
// per card: the mask it will hold, if one). In use: an address that a card outside the plan reports
// (`held`, why by address, said as it stands), one of this computer's, and the gateway; the card
// cannot hold its mask's network or broadcast address. `locals` are all of this computer's
// addresses.
RangeHandout HandOutAddresses(const RangeRequest& request,
                              const std::vector<std::optional<std::uint32_t>>& masks,
                              const std::map<std::uint32_t, std::string>& held,
                              const std::vector<LocalInterface>& locals);

} // namespace norvane::commission
