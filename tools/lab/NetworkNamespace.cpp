#include "NetworkNamespace.h"

#include <fstream>
#include <sstream>
#include <string>

namespace norvane::lab {

bool InLabNetworkNamespace() {
    // The kernel's IPv4 routes of the reader's own namespace: a header line, then one line per
    // route with the interface, destination, gateway, flags, ..., mask, all in hexadecimal. It is
    // empty, header and all, while no interface is up.
    std::ifstream routes("/proc/net/route");
    if (!routes)
        return false;
    std::string line;
    while (std::getline(routes, line)) {
        if (line.starts_with("Iface"))
            continue;
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags, refcnt, use, metric, mask;
        if (!(fields >> interface >> destination >> gateway >> flags >> refcnt >> use >> metric >>
              mask))
            return false;
        if (destination == "00000000" && mask == "00000000")
            return false;
    }
    return routes.eof();
}

std::string OutsideLabRefusal(std::string_view program) {
    return std::string(program) +
           ": refusing to run in the machine's own network namespace; start it in a lab "
           "namespace (scripts/netlab)";
}

} // namespace norvane::lab
