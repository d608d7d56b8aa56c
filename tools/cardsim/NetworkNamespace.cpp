#include "NetworkNamespace.h"

#include <fstream>
#include <sstream>
#include <string>

namespace norvane::cardsim {

bool InLabNetworkNamespace() {
    // The kernel's IPv4 routes of the reader's own namespace: a header line, then one line per
    // route with the interface, destination, gateway, flags, ..., mask, all in hexadecimal.
    std::ifstream routes("/proc/net/route");
    std::string line;
    if (!routes || !std::getline(routes, line))
        return false;
    while (std::getline(routes, line)) {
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

} // namespace norvane::cardsim
