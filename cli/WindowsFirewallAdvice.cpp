// FirewallAdvice on Windows, whose own firewall drops the answers unless a rule lets them in.

#include "FirewallAdvice.h"

namespace norvane::cli {

std::string_view FirewallAdvice() {
    return "  - Windows Defender Firewall: cards answer from UDP port 3250 to the port the\n"
           "    scan came from, by unicast or broadcast, and the firewall drops them unless\n"
           "    a rule lets them in: the installer adds one; without it, README.txt beside\n"
           "    norvane-cli.exe gives the command that adds it\n";
}

} // namespace norvane::cli
