#pragma once

#include "Assigner.h"
#include "Lan.h"
#include "WatchEvent.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace norvane::commission {

struct WatchSettings {
    // The local addresses to scan from, read again before every round.
    std::function<std::vector<LocalInterface>()> list_locals;
    int interval_ms = 1000; // the pause between the end of one round and the next
    int gone_after = 3;     // the rounds in a row a card is not heard before it is gone
    std::function<std::chrono::system_clock::time_point()> clock =
        std::chrono::system_clock::now; // what the events are stamped with
    // Hands a row to each card that appears after the first round (Assigner).
    std::optional<HandOut> assign;
};

using WatchCallback = std::function<void(const WatchEvent&)>;

// Rounds of the concurrent scan (ScanLan, from settings.list_locals in place of lan.locals),
// each followed by a pause of interval_ms (PauseLan), until `stop` is requested: every card
// heard in the first round appears as `initial`, and from then on each change is an event,
// given to `on_event` on the calling thread as it happens. A stop ends a round or a pause within
// one slice; the round it cut is dropped, and every assignment still awaited is then Checked as
// NotHeardYet. Prints nothing. Returns the counts at the end.
WatchCounts RunWatch(Lan lan, const WatchSettings& settings, const WatchCallback& on_event,
                     std::stop_token stop);

} // namespace norvane::commission
