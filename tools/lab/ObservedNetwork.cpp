/*
 * Wraps the system's network so that each endpoint it creates records its broadcast and reads.
 * ObservedNetwork replaces only the endpoint factory; the address list is the system's own. Each
 * new endpoint appends one Collection to a shared list and updates it as calls pass through to the
 * real endpoint. The totals are summed from that list on request.
 */
#include "ObservedNetwork.h"

namespace norvane::lab {
namespace {

class ObservedEndpoint final : public UdpEndpoint {
public:
    ObservedEndpoint(std::unique_ptr<UdpEndpoint> real,
                     std::shared_ptr<std::vector<Collection>> collections)
        : real_(std::move(real)), collections_(std::move(collections)),
          index_(collections_->size()) {
        collections_->emplace_back();
    }

    void SetBoundIP(const std::string& address) override { real_->SetBoundIP(address); }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        real_->Broadcast(text, port);
        // Both times come from one clock reading, so they stay exactly equal until a datagram
        // arrives.
        Mine().broadcast = Mine().last_datagram = Collection::Clock::now();
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        const Datagram datagram = real_->ReceiveBuffer(buffer, timeout_ms);
        Collection& mine = Mine();
        mine.ended_on_time_out = datagram.outcome == ReceiveOutcome::TimedOut;
        // Every outcome but a time-out counts as a datagram, so an oversized one raises both
        // counters.
        if (!mine.ended_on_time_out) {
            mine.last_datagram = Collection::Clock::now();
            ++mine.datagrams;
        }
        if (datagram.outcome == ReceiveOutcome::Oversized)
            ++mine.oversized;
        return datagram;
    }

private:
    // By index: the list may grow while this endpoint lives.
    Collection& Mine() { return (*collections_)[index_]; }

    std::unique_ptr<UdpEndpoint> real_;
    std::shared_ptr<std::vector<Collection>> collections_;
    // Must stay declared after `collections_`: members are initialised in that order, and the
    // index is the list's size before this endpoint's entry is added.
    std::size_t index_;
};

} // namespace

ObservedNetwork::ObservedNetwork() : collections_(std::make_shared<std::vector<Collection>>()) {
    const Network system = SystemNetwork();
    network_.list_local_addresses = system.list_local_addresses;
    // The factory holds its own share of the list, so the list outlives this object if a copy of
    // the network is still in use.
    network_.create_endpoint = [system, collections = collections_] {
        return std::unique_ptr<UdpEndpoint>(
            std::make_unique<ObservedEndpoint>(system.create_endpoint(), collections));
    };
}

std::size_t ObservedNetwork::Datagrams() const {
    std::size_t total = 0;
    for (const Collection& c : *collections_)
        total += c.datagrams;
    return total;
}

std::size_t ObservedNetwork::Oversized() const {
    std::size_t total = 0;
    for (const Collection& c : *collections_)
        total += c.oversized;
    return total;
}

} // namespace norvane::lab
