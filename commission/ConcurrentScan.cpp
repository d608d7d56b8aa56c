#include "ConcurrentScan.h"

#include "CollectionDeadline.h"
#include "Constants.h"
#include "ReplyFields.h"
#include "ReplyParser.h"
#include "SlicedWait.h"

#include <algorithm>
#include <atomic>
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
    void Add(std::vector<Arrival> arrivals, std::vector<Rejection> rejected,
             std::optional<AddressFailure> failure, const CollectionOverrun& overrun) {
        const std::lock_guard lock(mutex_);
        std::move(arrivals.begin(), arrivals.end(), std::back_inserter(collection_.arrivals));
        std::move(rejected.begin(), rejected.end(), std::back_inserter(collection_.rejected));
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

// The bytes one address's collection may still keep: its own share of the scan's, then what the
// addresses share. Each thread has its own; the shared part is taken without a lock.
class KeptBudget {
public:
    KeptBudget(std::size_t own, std::atomic<std::size_t>& shared) : own_(own), shared_(shared) {}

    bool Holds(std::size_t bytes) const { return bytes <= own_ || bytes <= shared_.load(); }

    // False, taking nothing, when neither part holds `bytes`.
    bool Take(std::size_t bytes) {
        if (bytes <= own_) {
            own_ -= bytes;
            return true;
        }
        std::size_t left = shared_.load();
        while (bytes <= left)
            if (shared_.compare_exchange_weak(left, left - bytes))
                return true;
        return false;
    }

private:
    std::size_t own_;
    std::atomic<std::size_t>& shared_;
};

std::size_t TextSize(const std::u16string& text) {
    return text.size() * sizeof(char16_t);
}

// The most KeptSize can give for a datagram of `length` bytes from `peer`, known before reading
// it: a reply's text has a unit per byte, and its fields are parts of that text.
std::size_t MostKeptSize(std::size_t length, const std::string& peer) {
    return sizeof(Arrival) + peer.size() + 2 * length * sizeof(char16_t);
}

Rejection Rejected(Arrival arrival) {
    const auto reason = arrival.oversized       ? RejectReason::Oversized
                        : arrival.bytes.empty() ? RejectReason::Empty
                                                : RejectReason::NotAReply;
    const std::size_t kept = std::min(arrival.bytes.size(), REJECTED_BYTES_KEPT);
    return {
        reason,
        arrival.time,
        arrival.local_index,
        std::move(arrival.peer_address),
        arrival.peer_port,
        arrival.bytes.size(),
        Bytes(arrival.bytes.begin(), arrival.bytes.begin() + static_cast<std::ptrdiff_t>(kept))};
}

void CollectFrom(const LocalInterface& local, std::size_t index,
                 const EndpointFactory& create_endpoint, int timeout_ms, const ScanClock& now,
                 const std::stop_token& stop, KeptBudget budget, SharedCollection& shared) {
    std::vector<Arrival> received;
    std::vector<Rejection> rejected;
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
            // A datagram that cannot fit is not even read: a flood past the budget costs little.
            if (!budget.Holds(MostKeptSize(datagram.length, datagram.peer_address))) {
                ++overrun.not_kept;
                continue;
            }
            Arrival arrival =
                ReadArrival(now(), index, Bytes(buffer.begin(), buffer.begin() + datagram.length),
                            datagram.outcome == ReceiveOutcome::Oversized,
                            std::move(datagram.peer_address), datagram.peer_port);
            if (arrival.card) {
                if (budget.Take(KeptSize(arrival)))
                    received.push_back(std::move(arrival));
                else
                    ++overrun.not_kept;
            } else if (Rejection rejection = Rejected(std::move(arrival));
                       budget.Take(KeptSize(rejection))) {
                rejected.push_back(std::move(rejection));
            } else {
                ++overrun.not_kept;
            }
        }
    } catch (const std::exception& error) {
        failure = AddressFailure{index, FailureReason(error)};
    }
    shared.Add(std::move(received), std::move(rejected), std::move(failure), overrun);
}

} // namespace

std::size_t KeptSize(const Arrival& arrival) {
    std::size_t size = sizeof(Arrival) + arrival.bytes.size() + arrival.peer_address.size();
    if (arrival.card) {
        size += TextSize(arrival.card->reply);
        for (const ReplyField& field : REPLY_FIELDS)
            size += TextSize((*arrival.card).*field.member);
    }
    return size;
}

std::size_t KeptSize(const Rejection& rejection) {
    return sizeof(Rejection) + rejection.peer_address.size() + rejection.first_bytes.size();
}

Arrival ReadArrival(std::chrono::steady_clock::time_point time, std::size_t local_index,
                    Bytes bytes, bool oversized, std::string peer_address,
                    std::uint16_t peer_port) {
    Arrival arrival{time,      local_index, std::move(bytes), oversized, std::move(peer_address),
                    peer_port, std::nullopt};
    if (oversized || arrival.bytes.empty())
        return arrival;
    Anybus card;
    card.reply = DecodeWire(arrival.bytes);
    if (ParseReply(card)) {
        arrival.card = std::move(card);
        arrival.bytes = {};
    }
    return arrival;
}

Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms,
                          const ScanClock& now, std::stop_token stop, std::size_t kept_bytes) {
    SharedCollection shared;
    const std::size_t own = locals.empty() ? 0 : kept_bytes / 2 / locals.size();
    std::atomic<std::size_t> shared_bytes = kept_bytes - own * locals.size();
    {
        std::vector<std::jthread> threads;
        threads.reserve(locals.size());
        for (std::size_t i = 0; i < locals.size(); ++i)
            threads.emplace_back(CollectFrom, std::cref(locals[i]), i, std::cref(create_endpoint),
                                 timeout_ms, std::cref(now), std::cref(stop),
                                 KeptBudget(own, shared_bytes), std::ref(shared));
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
    result.datagrams = arrivals.size() + collection.rejected.size();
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
    result.rejected = std::move(collection.rejected);
    for (const std::size_t i : order) {
        Arrival& arrival = arrivals[i];
        if (arrival.oversized || !arrival.card) {
            result.rejected.push_back(Rejected(std::move(arrival)));
            continue;
        }
        if (!admitted.insert(arrival.card->mac).second) {
            ++result.duplicates;
            continue;
        }
        result.cards.push_back({std::move(*arrival.card), arrival.local_index,
                                std::move(arrival.peer_address), arrival.peer_port});
    }
    std::stable_sort(result.rejected.begin(), result.rejected.end(),
                     [](const Rejection& a, const Rejection& b) { return a.time < b.time; });
    return result;
}

} // namespace norvane::commission
