#include "ConcurrentScan.h"

#include "CollectionDeadline.h"
#include "Constants.h"
#include "ReplyParser.h"
#include "SlicedWait.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_set>

namespace norvane::commission {
namespace {

// Each address's thread keeps its own arrivals and hands them over once, when its collection
// ends: a lock taken per datagram made the threads of a plant's burst wait for one another.
class SharedCollection {
public:
    void Add(std::vector<Arrival> arrivals, std::optional<AddressFailure> failure,
             const CollectionOverrun& overrun) {
        const std::lock_guard lock(mutex_);
        std::move(arrivals.begin(), arrivals.end(), std::back_inserter(collection_.arrivals));
        if (failure)
            collection_.failures.push_back(std::move(*failure));
        if (overrun.time_limit || overrun.not_kept > 0)
            collection_.overruns.push_back(overrun);
    }
    Collection Take() {
        const std::lock_guard lock(mutex_);
        return std::move(collection_);
    }

private:
    std::mutex mutex_;
    Collection collection_;
};

// One wait of wait_ms for a datagram; with a stop that can be requested, in slices that count
// down the wait (a slice that timed out waited its length), ending early on a request.
Datagram NextDatagram(UdpEndpoint& endpoint, std::span<std::uint8_t> buffer, int wait_ms,
                      const std::stop_token& stop) {
    if (!stop.stop_possible())
        return endpoint.ReceiveBuffer(buffer, wait_ms);
    for (int left = wait_ms; left > 0 && !stop.stop_requested(); left -= EVENT_SLICE_MS) {
        Datagram datagram = endpoint.ReceiveBuffer(buffer, std::min(left, EVENT_SLICE_MS));
        if (datagram.outcome != ReceiveOutcome::TimedOut)
            return datagram;
    }
    return {};
}

void CollectFrom(const LocalInterface& local, std::size_t index,
                 const EndpointFactory& create_endpoint, int timeout_ms, const ScanClock& now,
                 const std::stop_token& stop, SharedCollection& shared) {
    std::vector<Arrival> received;
    std::optional<AddressFailure> failure;
    CollectionOverrun overrun{index};
    try {
        const std::unique_ptr<UdpEndpoint> endpoint = create_endpoint();
        endpoint->SetBoundIP(local.address);
        endpoint->Broadcast(SCAN_REQUEST, DISCOVERY_PORT);
        const CollectionDeadline deadline(now(), timeout_ms);
        std::vector<std::uint8_t> buffer(RECEIVE_BUFFER_SIZE);
        for (;;) {
            const int wait_ms = deadline.NextWaitMs(now());
            if (wait_ms == 0) {
                overrun.time_limit = true;
                break;
            }
            Datagram datagram = NextDatagram(*endpoint, buffer, wait_ms, stop);
            if (stop.stop_requested())
                break;
            if (datagram.outcome == ReceiveOutcome::TimedOut) {
                // A wait shorter than the silence was cut by the limit: the last datagram came
                // less than a silence before it, and the collection ends there all the same.
                overrun.time_limit = wait_ms < timeout_ms;
                break;
            }
            if (received.size() == KEPT_DATAGRAMS_PER_ADDRESS) {
                ++overrun.not_kept;
                continue;
            }
            received.push_back(ReadArrival(now(), index,
                                           Bytes(buffer.begin(), buffer.begin() + datagram.length),
                                           datagram.outcome == ReceiveOutcome::Oversized,
                                           std::move(datagram.peer_address), datagram.peer_port));
        }
    } catch (const std::exception& error) {
        failure = AddressFailure{index, FailureReason(error)};
    }
    shared.Add(std::move(received), std::move(failure), overrun);
}

} // namespace

Arrival ReadArrival(std::chrono::steady_clock::time_point time, std::size_t local_index,
                    Bytes bytes, bool oversized, std::string peer_address,
                    std::uint16_t peer_port) {
    Arrival arrival{time,      local_index, std::move(bytes), oversized, std::move(peer_address),
                    peer_port, std::nullopt};
    if (oversized || arrival.bytes.empty())
        return arrival;
    Anybus card;
    card.reply = DecodeWire(arrival.bytes);
    if (ParseReply(card))
        arrival.card = std::move(card);
    return arrival;
}

Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          const ScanClock& now, std::stop_token stop) {
    SharedCollection shared;
    {
        std::vector<std::jthread> threads;
        threads.reserve(locals.size());
        for (std::size_t i = 0; i < locals.size(); ++i)
            threads.emplace_back(CollectFrom, std::cref(locals[i]), i, std::cref(create_endpoint),
                                 timeout_ms, std::cref(now), std::cref(stop), std::ref(shared));
    }
    Collection collection = shared.Take();
    const auto by_address = [](const auto& a, const auto& b) {
        return a.local_index < b.local_index;
    };
    std::sort(collection.failures.begin(), collection.failures.end(), by_address);
    std::sort(collection.overruns.begin(), collection.overruns.end(), by_address);
    return collection;
}

ScanResult MergeArrivals(std::vector<LocalInterface> locals, Collection collection) {
    ScanResult result;
    result.locals = std::move(locals);
    result.failures = std::move(collection.failures);
    result.overruns = std::move(collection.overruns);
    std::vector<Arrival>& arrivals = collection.arrivals;
    result.datagrams = arrivals.size();
    // Indices are sorted, not the arrivals, which each carry a whole card.
    std::vector<std::size_t> order(arrivals.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return arrivals[a].time < arrivals[b].time;
    });

    // A set of the admitted MACs: comparing each reply with every card listed before it
    // would cost time in the square of the cards, 130 million comparisons for a plant's 16,256.
    std::unordered_set<std::u16string> admitted;
    admitted.reserve(arrivals.size());
    result.cards.reserve(arrivals.size());
    for (const std::size_t i : order) {
        Arrival& arrival = arrivals[i];
        if (arrival.oversized || arrival.bytes.empty() || !arrival.card) {
            const auto reason = arrival.oversized       ? RejectReason::Oversized
                                : arrival.bytes.empty() ? RejectReason::Empty
                                                        : RejectReason::NotAReply;
            result.rejected.push_back({reason, std::move(arrival)});
            continue;
        }
        if (!admitted.insert(arrival.card->mac).second) {
            ++result.duplicates;
            continue;
        }
        result.cards.push_back({std::move(*arrival.card), arrival.local_index,
                                std::move(arrival.peer_address), arrival.peer_port});
    }
    return result;
}

} // namespace norvane::commission
