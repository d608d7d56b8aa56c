#include "Network.h"

namespace norvane {

std::vector<LocalInterface> SelectScanInterfaces(const std::vector<InterfaceAddress>& all) {
    std::vector<LocalInterface> chosen;
    for (const InterfaceAddress& a : all)
        if (a.up && a.running && a.broadcast && !a.loopback && !a.point_to_point)
            chosen.push_back(a.local);
    if (!chosen.empty())
        return chosen;
    // One loopback address, as a computer without a network has: a second one would only add a
    // second of waiting on the same interface.
    for (const InterfaceAddress& a : all)
        if (a.up && a.loopback)
            return {a.local};
    return chosen;
}

std::vector<LocalInterface> ListLocalInterfaces() {
    return SelectScanInterfaces(ReadInterfaceAddresses());
}

std::vector<std::string> ListLocalAddresses() {
    std::vector<std::string> addresses;
    for (LocalInterface& local : ListLocalInterfaces())
        addresses.push_back(std::move(local.address));
    return addresses;
}

std::vector<LocalInterface> OwnInterfaces(const std::vector<InterfaceAddress>& all) {
    std::vector<LocalInterface> own;
    for (const InterfaceAddress& a : all)
        own.push_back(a.local);
    return own;
}

std::vector<LocalInterface> ListAllLocalInterfaces() {
    return OwnInterfaces(ReadInterfaceAddresses());
}

} // namespace norvane
