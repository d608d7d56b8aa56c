#include "InterfaceSelection.h"

#include "UsageError.h"

#include <algorithm>

namespace norvane::cli {

std::vector<LocalInterface> SelectInterfaces(const Environment& environment,
                                             const std::vector<std::string>& wanted) {
    if (wanted.empty())
        return environment.list_interfaces();
    const std::vector<LocalInterface> all = environment.list_all_interfaces();
    std::vector<LocalInterface> selected;
    for (const std::string& address : wanted) {
        const auto has_address = [&address](const LocalInterface& i) {
            return i.address == address;
        };
        if (std::any_of(selected.begin(), selected.end(), has_address))
            continue;
        const auto found = std::find_if(all.begin(), all.end(), has_address);
        if (found == all.end()) {
            std::string known;
            for (const LocalInterface& local : all)
                known += (known.empty() ? "" : ", ") + local.address;
            throw UsageError("--address " + address + " is not an address of this computer (" +
                             (known.empty() ? "it has none that is up" : "it has " + known) + ")");
        }
        selected.push_back(*found);
    }
    return selected;
}

} // namespace norvane::cli
