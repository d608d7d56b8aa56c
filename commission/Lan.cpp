#include "Lan.h"

#include <condition_variable>
#include <mutex>

namespace norvane::commission {

void Lan::StoppablePause(int ms, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    woken.wait_for(lock, stop, std::chrono::milliseconds(ms), [] { return false; });
}

ScanResult ScanLan(const Lan& lan) {
    ScanResult result = ScanAll(lan.locals, lan.create_endpoint, lan.timeout_ms);
    result.own = lan.own_addresses();
    return result;
}

} // namespace norvane::commission
