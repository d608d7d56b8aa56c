#include "ScanCycle.h"

#include "Admission.h"
#include "CollectionDeadline.h"
#include "Constants.h"
#include "SlicedWait.h"
#include "WireEncoding.h"

#include <functional>
#include <vector>

namespace norvane {
namespace {

void ShowRow(CycleWindow& window, int row, const Anybus& entry) {
    for (std::size_t column = 0; column < GRID_FIELDS.size(); ++column)
        window.SetGridCell(static_cast<int>(column), row, entry.*GRID_FIELDS[column]);
}

void EnterScanning(CycleWindow& window) {
    window.SetScanButtonVisible(false);
    window.SetViewButtonVisible(false);
    window.SetEditButtonVisible(false);
    window.ClearRowSelection();
    window.SetGridRowCount(2);
    ShowRow(window, 1, Anybus{});
    window.SetStatusTimerEnabled(true);
}

void ReturnToIdle(CycleWindow& window, std::size_t n) {
    if (n >= 1)
        window.SelectCell(0, 1);
    window.SetStatusTimerEnabled(false);
    window.HideProgressBar();
    window.SetScanButtonVisible(true);
}

// The datagrams for one local address, until silence or the collection's limit.
struct Collection {
    UdpEndpoint& endpoint;
    const std::string& address;
    const std::function<std::chrono::steady_clock::time_point()>& now;
    CollectionDeadline deadline;
    int reads_past_limit = 0;
};

// The collection's next datagram, waited for in slices with the window's events run between
// them; a time-out when the collection is over. When the silence or the limit passed while
// events ran (a modal window), what is queued is still read: a slice of 0 only looks.
Datagram NextDatagram(CycleWindow& window, Collection& collection,
                      std::vector<std::uint8_t>& buffer) {
    const SlicedWait wait(collection.deadline, collection.now(), REPLY_TIMEOUT_MS);
    for (;;) {
        const int slice_ms = wait.NextSliceMs(collection.now());
        if (slice_ms == 0 && collection.deadline.NextWaitMs(collection.now()) == 0) {
            if (collection.reads_past_limit == QUEUED_READS_PAST_LIMIT)
                return {};
            ++collection.reads_past_limit;
        }
        Datagram datagram = collection.endpoint.ReceiveBuffer(buffer, slice_ms);
        // A slice that watched the socket up to the silence's end or the limit ends the wait.
        if (datagram.outcome != ReceiveOutcome::TimedOut || slice_ms == 0 ||
            wait.NextSliceMs(collection.now()) == 0)
            return datagram;
        window.ProcessMessages();
    }
}

void CollectReplies(CycleWindow& window, DeviceTable& devices, std::vector<std::string>& heard_on,
                    std::size_t& n, Collection& collection, std::vector<std::uint8_t>& buffer) {
    const auto let_events_run = [&window] { window.ProcessMessages(); };
    for (;;) {
        const Datagram datagram = NextDatagram(window, collection, buffer);
        // An empty datagram ends the collection as a time-out does.
        if (datagram.outcome == ReceiveOutcome::TimedOut ||
            (datagram.outcome == ReceiveOutcome::Received && datagram.length == 0))
            return;
        // An oversized datagram is dropped like a rejected reply: a stray sender must not end
        // the scan. Once the table is full, replies are read and dropped.
        if (datagram.outcome == ReceiveOutcome::Received) {
            std::u16string text = DecodeWire({buffer.data(), datagram.length});
            if (AdmitReply(devices, n, std::move(text), let_events_run) == Admission::New) {
                heard_on.push_back(collection.address);
                window.SetGridRowCount(static_cast<int>(n) + 2);
                ShowRow(window, static_cast<int>(n) + 1, devices[n]);
                ++n;
            }
        }
        let_events_run();
    }
}

} // namespace

std::size_t RunScan(CycleWindow& window, DeviceTable& devices, std::vector<std::string>& heard_on,
                    const Network& network) {
    EnterScanning(window);
    heard_on.clear();
    std::size_t n = 0;
    std::vector<std::uint8_t> buffer(RECEIVE_BUFFER_SIZE);
    try {
        const std::vector<std::string> addresses = network.list_local_addresses();
        for (const std::string& address : addresses) {
            // Between the last slice of one address and the first of the next, as between two
            // slices of one.
            if (&address != &addresses.front())
                window.ProcessMessages();
            const std::unique_ptr<UdpEndpoint> endpoint = network.create_endpoint();
            endpoint->SetBoundIP(address);
            endpoint->Broadcast(SCAN_REQUEST, DISCOVERY_PORT);
            Collection collection{*endpoint, address, network.now,
                                  CollectionDeadline(network.now(), REPLY_TIMEOUT_MS)};
            CollectReplies(window, devices, heard_on, n, collection, buffer);
        }
    } catch (...) {
        ReturnToIdle(window, n);
        throw;
    }
    ReturnToIdle(window, n);
    return n;
}

} // namespace norvane
