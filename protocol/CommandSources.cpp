/*
 * Chooses the sending addresses by whether a password is in the command, and throws before
 * returning any when the one permitted address is gone.
 */
#include "CommandSources.h"

#include "UdpEndpoint.h"

#include <algorithm>

namespace norvane {

// An empty new password counts too, since change_password alone adds its segment to the command.
bool CarriesPassword(const Anybus& entry) {
    return !entry.pswd.empty() || entry.change_password;
}

std::vector<std::string> CommandSources(const Anybus& entry, const std::string& heard_on,
                                        const std::vector<std::string>& local_addresses) {
    if (!CarriesPassword(entry))
        return local_addresses;
    // Compared as exact text, so both sides must spell the address alike.
    if (std::find(local_addresses.begin(), local_addresses.end(), heard_on) ==
        local_addresses.end())
        throw TransportError("Nothing was sent: a command with a password goes out only from the "
                             "address the card was heard on, and " +
                             (heard_on.empty() ? "that is not known"
                                               : heard_on + " is no longer an address of this "
                                                            "computer") +
                             ". Scan again.");
    return {heard_on};
}

} // namespace norvane
