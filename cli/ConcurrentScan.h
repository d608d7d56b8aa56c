#pragma once

#include "ScanResult.h"
#include "UdpEndpoint.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace norvane::cli {

using EndpointFactory = std::function<std::unique_ptr<UdpEndpoint>()>;

struct Collection {
    std::vector<Arrival> arrivals; // unordered: each address's, appended when it has ended
    std::vector<AddressFailure> failures;
};

// A datagram as an address's collection received it, read at once as a card's reply (unless
// oversized): the reading is done while the scan still waits for silence, not after it.
Arrival ReadArrival(std::chrono::steady_clock::time_point time, std::size_t local_index,
                    Bytes bytes, bool oversized, std::string peer_address, std::uint16_t peer_port);

// Broadcasts the scan request from every address at once, one thread and endpoint each, and
// collects each address's datagrams until timeout_ms pass without one. An empty datagram does
// not end an address's collection: any host can send one.
Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms);

// Admits the arrivals in the order they arrived, by exact MAC, first reply wins; no limit on
// the number of cards, and time in proportion to the arrivals.
ScanResult MergeArrivals(std::vector<LocalInterface> locals, Collection collection);

inline ScanResult ScanAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms) {
    return MergeArrivals(locals, CollectFromAll(locals, create_endpoint, timeout_ms));
}

} // namespace norvane::cli
