#pragma once

#include "Environment.h"

#include <string>
#include <vector>

namespace norvane::cli {

// The local addresses to scan from: the environment's scan list, or those asked for in the
// order asked, each once, from every address it has. Throws UsageError for an address that is
// not this computer's, naming the ones it has.
std::vector<LocalInterface> SelectInterfaces(const Environment& environment,
                                             const std::vector<std::string>& wanted);

} // namespace norvane::cli
