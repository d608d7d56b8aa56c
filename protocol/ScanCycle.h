#pragma once

#include "Anybus.h"
#include "CycleWindow.h"
#include "Network.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace norvane {

// The fields shown in grid columns 0 to 6.
inline constexpr std::array<std::u16string Anybus::*, 7> GRID_FIELDS = {
    &Anybus::ip,      &Anybus::sn,  &Anybus::gw, &Anybus::dhcp, &Anybus::module_version,
    &Anybus::fb_type, &Anybus::mac,
};

// Broadcasts the scan request from every local address in turn and lists each card that
// answers, until REPLY_TIMEOUT_MS pass without a datagram on that address, or at the latest
// COLLECTION_LIMIT_SILENCES of them after its request (on network.now). Each wait is cut into
// slices of at most EVENT_SLICE_MS with the window's events run between them, and between two
// addresses; what is queued
// when events ran past the silence or the limit is still read (at most QUEUED_READS_PAST_LIMIT
// past the limit). Returns the number of cards n in `devices`. `heard_on` is cleared at the
// start and then holds, for each admitted entry i, the local address its first reply was heard
// on (heard_on[i]); at every event point and after an error it has exactly the admitted
// entries. A TransportError ends the scan, but the window is idle again and the endpoint
// released before it leaves.
std::size_t RunScan(CycleWindow& window, DeviceTable& devices, std::vector<std::string>& heard_on,
                    const Network& network);

} // namespace norvane
