#pragma once

namespace norvane::cardsim {

// True when this network namespace has no IPv4 default route, as a lab namespace has none and
// a machine's own namespace has one; false also when the routes cannot be read. Programs that
// broadcast refuse to start without it.
bool InLabNetworkNamespace();

} // namespace norvane::cardsim
