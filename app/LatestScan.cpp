/*
 * Joins cards to the local interfaces they were heard on by address, storing positions in the
 * result's own interface list.
 */
#include "LatestScan.h"

#include <algorithm>
#include <iterator>

namespace norvane {

commission::ScanResult LatestScan(std::span<const Anybus> cards,
                                  const std::vector<std::string>& heard_on,
                                  std::vector<LocalInterface> locals,
                                  std::vector<LocalInterface> own) {
    commission::ScanResult scan;
    scan.locals = std::move(locals);
    scan.own = std::move(own);
    // Stops at the shorter list, so a card without a heard-on address is left out.
    for (std::size_t i = 0; i < heard_on.size() && i < cards.size(); ++i) {
        auto local =
            std::find_if(scan.locals.begin(), scan.locals.end(),
                         [&](const LocalInterface& l) { return l.address == heard_on[i]; });
        // Appending may reallocate and invalidate the iterator, so it is taken again; indices
        // already stored stay right because entries are only added at the end.
        if (local == scan.locals.end()) {
            scan.locals.push_back({"", heard_on[i], ""});
            local = std::prev(scan.locals.end());
        }
        scan.cards.push_back(
            {cards[i], static_cast<std::size_t>(std::distance(scan.locals.begin(), local)), "", 0});
    }
    return scan;
}

} // namespace norvane
