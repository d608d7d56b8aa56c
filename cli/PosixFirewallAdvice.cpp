// FirewallAdvice where the manual pages give each firewall's rule.

#include "FirewallAdvice.h"

namespace norvane::cli {

std::string_view FirewallAdvice() {
    return "  - firewall: cards answer from UDP port 3250 to the port the scan came from,\n"
           "    by unicast or broadcast, and a default-deny firewall drops them: the\n"
           "    section FIREWALL of `man norvane-cli` gives the rule that lets them in\n";
}

} // namespace norvane::cli
