#pragma once

#include "Network.h"

#include <string>
#include <vector>

namespace norvane::cli {

// The local addresses to scan from: all of them, or those asked for in the order asked, each
// once. Throws UsageError for an address that is not this computer's, naming the ones it has.
std::vector<LocalInterface> SelectInterfaces(const std::vector<LocalInterface>& all,
                                             const std::vector<std::string>& wanted);

} // namespace norvane::cli
