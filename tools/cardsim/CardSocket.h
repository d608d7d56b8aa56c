#pragma once

#include "Simulator.h"

#include <optional>
#include <string>

namespace norvane::cardsim {

struct SocketSettings {
    std::optional<int> lifetime_ms;
    std::string ready_file; // empty: none
};

// Binds 0.0.0.0 at the discovery port (address reuse on, so several simulators can share a
// namespace) and serves `simulator` until the lifetime ends or SIGINT or SIGTERM arrives. Throws
// std::runtime_error when the socket cannot be set up or read.
void ServeCards(Simulator& simulator, const SocketSettings& settings);

} // namespace norvane::cardsim
