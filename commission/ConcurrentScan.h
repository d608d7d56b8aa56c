#pragma once

#include "ScanResult.h"
#include "UdpEndpoint.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace norvane::commission {

using EndpointFactory = std::function<std::unique_ptr<UdpEndpoint>()>;
using ScanClock = std::function<std::chrono::steady_clock::time_point()>;

// The datagrams kept per address; later ones are read and counted, not kept. Far above what
// one address hears from real cards (254 on a /24; sixteen such segments on one flat network
// would still fit), it bounds the memory a host that floods an address can take: about 2 kB a
// datagram as cards answer, 40 kB at most (8 KiB read as a reply, its text and its fields).
inline constexpr std::size_t KEPT_DATAGRAMS_PER_ADDRESS = 4096;

struct Collection {
    std::vector<Arrival> arrivals; // unordered: each address's, appended when it has ended
    std::vector<AddressFailure> failures;
    std::vector<CollectionOverrun> overruns; // in the order of the addresses
};

// A datagram as an address's collection received it, read at once as a card's reply (unless
// oversized): the reading is done while the scan still waits for silence, not after it.
Arrival ReadArrival(std::chrono::steady_clock::time_point time, std::size_t local_index,
                    Bytes bytes, bool oversized, std::string peer_address, std::uint16_t peer_port);

// Broadcasts the scan request from every address at once, one thread and endpoint each, and
// collects each address's datagrams until timeout_ms pass without one, or at the latest
// COLLECTION_LIMIT_SILENCES times timeout_ms after its request (on `now`, which every thread
// calls), keeping at most KEPT_DATAGRAMS_PER_ADDRESS of them. An empty datagram does not end
// an address's collection: any host can send one. With a `stop` that can be requested, each
// wait is cut into slices of EVENT_SLICE_MS, and a request ends every collection within one:
// what it holds then is incomplete.
Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          const ScanClock& now = std::chrono::steady_clock::now,
                          std::stop_token stop = {});

// Admits the arrivals in the order they arrived, by exact MAC, first reply wins; no limit on
// the number of cards, and time in proportion to the arrivals.
ScanResult MergeArrivals(std::vector<LocalInterface> locals, Collection collection);

inline ScanResult ScanAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          std::stop_token stop = {}) {
    return MergeArrivals(locals, CollectFromAll(locals, create_endpoint, timeout_ms,
                                                std::chrono::steady_clock::now, std::move(stop)));
}

} // namespace norvane::commission
