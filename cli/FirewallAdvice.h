#pragma once

#include <string_view>

namespace norvane::cli {

// The firewall's item of the list of what to check when no card answered: why the answers may
// be dropped and where this platform's rule that lets them in is given. Whole lines, each
// indented as the list's items are.
std::string_view FirewallAdvice();

} // namespace norvane::cli
