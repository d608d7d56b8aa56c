#pragma once

#include "Environment.h"

#include <string>
#include <vector>

namespace norvane::cli {

// Every address of this computer, of interfaces up or down (OwnInterfaces): what no card may
// hold.
std::vector<LocalInterface> OwnAddresses(const Environment& environment);

// The local addresses to scan from: the environment's scan list, or those asked for in the
// order asked, each once, from the addresses of interfaces that are up. Throws UsageError for an
// address that is not one of them: one whose interface is down, or one this computer does not have
// (naming those it has).
std::vector<LocalInterface> SelectInterfaces(const Environment& environment,
                                             const std::vector<std::string>& wanted);

} // namespace norvane::cli
