#pragma once

#include "ConcurrentScan.h"
#include "Network.h"

#include <chrono>
#include <functional>
#include <stop_token>
#include <vector>

namespace norvane::commission {

// The networks that a commissioning run scans and sends on, and the outside world it needs: a
// window and a terminal each give their own.
struct Lan {
    std::vector<LocalInterface> locals; // the addresses to scan from
    EndpointFactory create_endpoint;
    int timeout_ms = 1000; // the silence that ends each address's collection
    // Every address of this computer, scanned or not: what no card may hold.
    std::function<std::vector<LocalInterface>()> own_addresses;
    // Waits `ms`, or less once `stop` is requested.
    std::function<void(int ms, std::stop_token stop)> pause = StoppablePause;
    ScanClock now = std::chrono::steady_clock::now; // what the wait after commands is timed by
    // When set, a scan collects on threads of its own while the calling thread calls this every
    // EVENT_SLICE_MS, and PauseLan pauses in slices as long with a call around each: a window
    // lets its events run, so that it answers throughout.
    std::function<void()> between_slices;
    std::size_t kept_bytes = SCAN_KEPT_BYTES; // what one scan keeps of its datagrams, in all

    // Sleeps on the steady clock until `ms` have passed or `stop` is requested.
    static void StoppablePause(int ms, std::stop_token stop);
};

// lan.pause for `ms`, cut into slices with between_slices, when set, before each and after the
// last.
void PauseLan(const Lan& lan, int ms, std::stop_token stop);

// One scan from every address at once (ScanAll), with this computer's addresses. A stop request
// ends it within one slice (see CollectFromAll), incomplete.
ScanResult ScanLan(const Lan& lan, std::stop_token stop = {});

} // namespace norvane::commission
