/*
 * Broadcasts a scan request from every local interface at once, one thread each, then turns the
 * pooled replies into a single result. The threads share one mutex-guarded collection, which is
 * read only after they have all been joined. Merging is a separate, single-threaded step that
 * replays the arrivals in time order, so which copy of a card's reply counts as the first does not
 * depend on thread scheduling.
 */
#include "ConcurrentScan.h"

#include "Admission.h"
#include "Constants.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

namespace norvane::cli {
namespace {

class SharedCollection {
public:
    void Add(Arrival arrival) {
        const std::lock_guard lock(mutex_);
        collection_.arrivals.push_back(std::move(arrival));
    }
    void Fail(std::size_t local_index, std::string message) {
        const std::lock_guard lock(mutex_);
        collection_.failures.push_back({local_index, std::move(message)});
    }
    Collection Take() {
        const std::lock_guard lock(mutex_);
        return std::move(collection_);
    }

private:
    std::mutex mutex_;
    Collection collection_;
};

void CollectFrom(const LocalInterface& local, std::size_t index,
                 const EndpointFactory& create_endpoint, int timeout_ms, SharedCollection& shared) {
    // An exception leaving a thread's function would terminate the program, so it becomes a
    // failure of this interface alone; arrivals already added stay.
    try {
        const std::unique_ptr<UdpEndpoint> endpoint = create_endpoint();
        endpoint->SetBoundIP(local.address);
        endpoint->Broadcast(SCAN_REQUEST, DISCOVERY_PORT);
        std::vector<std::uint8_t> buffer(RECEIVE_BUFFER_SIZE);
        for (;;) {
            // Each receive gets the full timeout again, so timeout_ms limits the silence after the
            // last datagram, not the whole scan.
            Datagram datagram = endpoint->ReceiveBuffer(buffer, timeout_ms);
            if (datagram.outcome == ReceiveOutcome::TimedOut)
                return;
            // The bytes are copied out because the next receive reuses the buffer.
            shared.Add({std::chrono::steady_clock::now(), index,
                        Bytes(buffer.begin(), buffer.begin() + datagram.length),
                        datagram.outcome == ReceiveOutcome::Oversized,
                        std::move(datagram.peer_address), datagram.peer_port});
        }
    } catch (const std::exception& error) {
        shared.Fail(index, error.what());
    }
}

} // namespace

Collection CollectFromAll(const std::vector<LocalInterface>& locals,
                          const EndpointFactory& create_endpoint, int timeout_ms) {
    SharedCollection shared;
    {
        // Leaving this block joins the threads, which hold references to shared, locals and
        // create_endpoint; Take must come after it.
        std::vector<std::jthread> threads;
        threads.reserve(locals.size());
        for (std::size_t i = 0; i < locals.size(); ++i)
            threads.emplace_back(CollectFrom, std::cref(locals[i]), i, std::cref(create_endpoint),
                                 timeout_ms, std::ref(shared));
    }
    Collection collection = shared.Take();
    std::sort(collection.failures.begin(), collection.failures.end(),
              [](const auto& a, const auto& b) { return a.local_index < b.local_index; });
    return collection;
}

ScanResult MergeArrivals(std::vector<LocalInterface> locals, Collection collection) {
    ScanResult result;
    result.locals = std::move(locals);
    result.failures = std::move(collection.failures);
    std::vector<Arrival>& arrivals = collection.arrivals;
    // Threads stamp the time before they wait for the lock, so the order of insertion can differ
    // from the order of arrival.
    std::stable_sort(arrivals.begin(), arrivals.end(),
                     [](const Arrival& a, const Arrival& b) { return a.time < b.time; });
    result.datagrams = arrivals.size();

    std::vector<Anybus> table;
    for (Arrival& arrival : arrivals) {
        if (arrival.oversized || arrival.bytes.empty()) {
            const auto reason = arrival.oversized ? RejectReason::Oversized : RejectReason::Empty;
            result.rejected.push_back({reason, std::move(arrival)});
            continue;
        }
        const std::size_t n = result.cards.size();
        // Keeps one slot past the admitted cards for the candidate: with 2 cards, n is 2 and the
        // table has 3 slots. Only New adds a card, so after any other outcome the same slot is
        // offered again.
        table.resize(n + 1);
        switch (AdmitReply(table, n, DecodeWire(arrival.bytes), {})) {
        case Admission::New:
            result.cards.push_back(
                {table[n], arrival.local_index, arrival.peer_address, arrival.peer_port});
            break;
        case Admission::Duplicate:
            ++result.duplicates;
            break;
        case Admission::Rejected:
        case Admission::NoRoom:
            result.rejected.push_back({RejectReason::NotAReply, std::move(arrival)});
            break;
        }
    }
    return result;
}

} // namespace norvane::cli
