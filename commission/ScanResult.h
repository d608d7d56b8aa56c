#pragma once

#include "Anybus.h"
#include "Network.h"
#include "WireEncoding.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

// One datagram as a collecting thread received it.
struct Arrival {
    std::chrono::steady_clock::time_point time;
    std::size_t local_index = 0; // which scanned address heard it
    // For an oversized datagram, the part that fitted the buffer; none once read as a card.
    Bytes bytes;
    bool oversized = false;
    std::string peer_address;
    std::uint16_t peer_port = 0;
    std::optional<Anybus> card; // the bytes read as a card's reply; none when they are not one
};

// An address whose endpoint failed: bind, send, wait or read.
struct AddressFailure {
    std::size_t local_index = 0;
    std::string message; // why, in the system's words (FailureReason): the address is local_index
};

// An address whose collection met a limit, so that a card may be missing from it.
struct CollectionOverrun {
    std::size_t local_index = 0;
    bool time_limit = false;  // datagrams still came when the collection's time was up
    std::size_t not_kept = 0; // datagrams read once the scan's memory was spent, counted only
};

struct ScannedCard {
    Anybus card;
    std::size_t local_index = 0; // the address its first reply was heard on
    std::string peer_address;
    std::uint16_t peer_port = 0;
};

enum class RejectReason { NotAReply, Oversized, Empty };

// What a rejected datagram's report shows of its bytes; the rest is not kept.
inline constexpr std::size_t REJECTED_BYTES_KEPT = 24;

// A datagram that was not a card's reply, as much of it as its report needs.
struct Rejection {
    RejectReason reason = RejectReason::NotAReply;
    std::chrono::steady_clock::time_point time;
    std::size_t local_index = 0;
    std::string peer_address;
    std::uint16_t peer_port = 0;
    std::size_t length = 0; // for an oversized datagram, the part that fitted the buffer
    Bytes first_bytes;      // at most REJECTED_BYTES_KEPT
};

struct ScanResult {
    std::vector<LocalInterface> locals; // the scanned addresses
    // Every address of this computer, scanned or not (tunnels, loopback, interfaces without a
    // link): what a card must not hold.
    std::vector<LocalInterface> own;
    std::vector<ScannedCard> cards; // in the order their first replies arrived
    std::size_t datagrams = 0;
    std::size_t duplicates = 0;
    std::vector<Rejection> rejected;
    std::vector<AddressFailure> failures;
    std::vector<CollectionOverrun> overruns;
};

} // namespace norvane::commission
