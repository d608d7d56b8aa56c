#include "InterfaceSelection.h"

#include "UsageError.h"

#include <algorithm>

namespace norvane::cli {

std::vector<LocalInterface> OwnAddresses(const Environment& environment) {
    return OwnInterfaces(environment.read_interfaces());
}

std::vector<LocalInterface> SelectInterfaces(const Environment& environment,
                                             const std::vector<std::string>& wanted) {
    if (wanted.empty())
        return environment.list_interfaces();
    const std::vector<InterfaceAddress> all = environment.read_interfaces();
    std::vector<LocalInterface> selected;
    for (const std::string& address : wanted) {
        // A repeated address is skipped, so naming one twice gives one entry, at its first place.
        if (std::any_of(selected.begin(), selected.end(),
                        [&address](const LocalInterface& i) { return i.address == address; }))
            continue;
        const auto found = std::find_if(all.begin(), all.end(), [&address](const auto& a) {
            return a.local.address == address;
        });
        if (found != all.end() && found->up) {
            selected.push_back(found->local);
            continue;
        }
        if (found != all.end())
            throw UsageError("--address " + address + " is an address of " + found->local.name +
                             ", whose interface is down: bring it up first");
        // Lists only addresses that are up, since only those would be accepted instead.
        std::string known;
        for (const InterfaceAddress& own : all)
            if (own.up)
                known += (known.empty() ? "" : ", ") + own.local.address;
        throw UsageError("--address " + address + " is not an address of this computer (" +
                         (known.empty() ? "it has none that is up" : "it has " + known) + ")");
    }
    return selected;
}

} // namespace norvane::cli
