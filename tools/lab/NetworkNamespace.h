#pragma once

#include <string>
#include <string_view>

namespace norvane::lab {

// True when this network namespace has no IPv4 default route, as a lab namespace has none and
// a machine's own namespace has one; false also when the routes cannot be read. Programs that
// broadcast refuse to start without it.
bool InLabNetworkNamespace();

// The line that `program` writes to standard error when it refuses to start for that reason.
std::string OutsideLabRefusal(std::string_view program);

} // namespace norvane::lab
