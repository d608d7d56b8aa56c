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

// The bytes a whole scan keeps of its datagrams, over all its addresses (as KeptSize counts
// them); datagrams past it are read and counted, not kept. A plant of 64 full /24 segments with
// every card heard on two addresses keeps 32,512 replies of about 1.2 kB each, 38 MB; this leaves
// room for three times as many, or for replies four times as long. A host that floods, on every
// address of a computer with many, then holds no more than this: when each address kept 4,096
// datagrams of up to 40 kB, a flood on each of 16 addresses could hold 2.6 GB.
inline constexpr std::size_t SCAN_KEPT_BYTES = std::size_t{128} << 20;

struct Collection {
    std::vector<Arrival> arrivals;   // the cards' replies, unordered: each address's appended
                                     // when it has ended
    std::vector<Rejection> rejected; // unordered as well
    std::vector<AddressFailure> failures;
    std::vector<CollectionOverrun> overruns; // in the order of the addresses
};

// What a kept arrival or rejection holds, in bytes: its own size and its text's.
std::size_t KeptSize(const Arrival& arrival);
std::size_t KeptSize(const Rejection& rejection);

// A datagram as an address's collection received it, read at once as a card's reply (unless
// oversized): the reading is done while the scan still waits for silence, not after it. A
// card's bytes are not kept once read.
Arrival ReadArrival(std::chrono::steady_clock::time_point time, std::size_t local_index,
                    Bytes bytes, bool oversized, std::string peer_address, std::uint16_t peer_port);

// Broadcasts the scan request from every address at once, one thread and endpoint each, and
// collects each address's datagrams until timeout_ms pass without one, or at the latest
// COLLECTION_LIMIT_SILENCES times timeout_ms after its request (on `now`, which every thread
// calls). An empty datagram does not end an address's collection: any host can send one.
// Of a rejected datagram only its Rejection is kept. What is kept comes to at most kept_bytes
// in all: half of it is shared out equally among the addresses, so that a flood on one
// cannot crowd out the cards that another hears, and the other half is drawn by whichever
// address needs it first. With a `stop` that can be requested, each wait is cut into slices of
// EVENT_SLICE_MS, and a request ends every collection within one: what it holds then is
// incomplete.
Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          const ScanClock& now = std::chrono::steady_clock::now,
                          std::stop_token stop = {}, std::size_t kept_bytes = SCAN_KEPT_BYTES);

// Admits the arrivals in the order they arrived, by exact MAC, first reply wins; no limit on
// the number of cards, and time in proportion to the arrivals. An arrival that is not a card's
// reply is rejected as the collection rejects it.
ScanResult MergeArrivals(std::vector<LocalInterface> locals, Collection collection);

inline ScanResult ScanAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          std::stop_token stop = {}, std::size_t kept_bytes = SCAN_KEPT_BYTES) {
    return MergeArrivals(locals, CollectFromAll(locals, create_endpoint, timeout_ms,
                                                std::chrono::steady_clock::now, std::move(stop),
                                                kept_bytes));
}

} // namespace norvane::commission
