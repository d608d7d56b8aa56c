#include "Lan.h"

#include "SlicedWait.h"

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>

namespace norvane::commission {

void Lan::StoppablePause(int ms, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    // Nothing notifies and the predicate stays false, so only the timeout or a stop request ends
    // the wait.
    woken.wait_for(lock, stop, std::chrono::milliseconds(ms), [] { return false; });
}

void PauseLan(const Lan& lan, int ms, std::stop_token stop) {
    if (!lan.between_slices)
        return lan.pause(ms, stop);
    for (int left = ms; left > 0 && !stop.stop_requested(); left -= EVENT_SLICE_MS) {
        lan.between_slices();
        lan.pause(std::min(left, EVENT_SLICE_MS), stop);
    }
    // And once after the last: the scan that follows lets them run only after its first slice.
    if (!stop.stop_requested())
        lan.between_slices();
}

ScanResult ScanLan(const Lan& lan, std::stop_token stop) {
    const auto scan = [&lan, &stop] {
        return ScanAll(lan.locals, lan.create_endpoint, lan.timeout_ms, stop, lan.kept_bytes);
    };
    ScanResult result;
    if (lan.between_slices) {
        auto collected = std::async(std::launch::async, scan);
        while (collected.wait_for(std::chrono::milliseconds(EVENT_SLICE_MS)) !=
               std::future_status::ready)
            lan.between_slices();
        result = collected.get();
    } else {
        result = scan();
    }
    result.own = lan.own_addresses();
    return result;
}

} // namespace norvane::commission
