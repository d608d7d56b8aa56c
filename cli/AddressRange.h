#pragma once

#include "Network.h"
#include "ScanResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvane::cli {

struct RangeRequest {
    std::uint32_t first = 0;
    std::uint32_t last = 0;            // 0: up to the end of first's subnet, or 255 addresses
    std::optional<std::uint32_t> mask; // the planned mask, if any
    std::optional<std::uint32_t> gateway;
};

struct RangeHandout {
    std::vector<std::uint32_t>
        addresses;          // as many as asked, in order; fewer when the range ran out
    std::uint32_t last = 0; // the range's end as used
    std::map<std::uint32_t, std::string> skipped; // address in the range: why it was not handed out
};

// Hands out `count` consecutive addresses from the range, skipping those in use: an address that
// a card outside the plan reports (`held`, MAC by address), one of this computer's, the gateway,
// and the network and broadcast addresses of the mask (the planned one, else that of the local
// address whose subnet holds first). `locals` are all of this computer's addresses.
RangeHandout HandOutAddresses(const RangeRequest& request, std::size_t count,
                              const std::map<std::uint32_t, std::string>& held,
                              const std::vector<LocalInterface>& locals);

} // namespace norvane::cli
