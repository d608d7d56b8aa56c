#pragma once

#include "Anybus.h"
#include "CycleWindow.h"
#include "Network.h"

#include <string>

namespace norvane {

inline constexpr int SETTLE_PAUSE_MS = 1000;

// Broadcasts the configure command built from `entry` from the local addresses that
// CommandSources gives (every one, or only `heard_on` for a command with a password), then
// clears the selection, repaints, pauses SETTLE_PAUSE_MS and scans again. Nothing is read in
// answer. A TransportError ends the cycle with the endpoint released and nothing after the
// sends run; when a password's address is gone, nothing is sent at all.
void RunConfigureCycle(CycleWindow& window, const Anybus& entry, const std::string& heard_on,
                       const Network& network);

// Blocks for ms milliseconds on a steady clock, running no window events; returns at once
// when ms <= 0.
void Pause(int ms);

} // namespace norvane
