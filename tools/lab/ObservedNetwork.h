#pragma once

#include "Network.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace norvane::lab {

// What one endpoint did: when it broadcast, what it read and how its reading ended.
struct Collection {
    using Clock = std::chrono::steady_clock;
    Clock::time_point broadcast;
    Clock::time_point last_datagram; // equal to `broadcast` while nothing came
    std::size_t datagrams = 0;       // every datagram read, oversized ones included
    std::size_t oversized = 0;
    bool ended_on_time_out = false; // the last read was a time-out
};

// The operating system's network, with every endpoint's broadcast and reads recorded.
class ObservedNetwork {
public:
    ObservedNetwork();
    const Network& network() const { return network_; }
    // One per endpoint created since the last Clear, in order of creation.
    const std::vector<Collection>& collections() const { return *collections_; }
    void Clear() { collections_->clear(); }

    std::size_t Datagrams() const;
    std::size_t Oversized() const;

private:
    std::shared_ptr<std::vector<Collection>> collections_;
    Network network_;
};

} // namespace norvane::lab
