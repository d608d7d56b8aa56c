#pragma once

#include "Anybus.h"

#include <string>
#include <vector>

namespace norvane {

// Whether the configure command built from `entry` carries a password: a current one typed
// (`pswd` not empty) or a new one (`change_password`).
bool CarriesPassword(const Anybus& entry);

// The local addresses, dotted decimal, that the configure command for `entry` goes out from,
// in the order of `local_addresses` (the computer's addresses at send time). A command without
// a password goes from every one. A command with a password goes only from `heard_on`, the
// address the card's first reply was heard on in the scan that listed it, so that no other
// network sees the password; when that address is no longer among `local_addresses`, nothing
// may be sent and a TransportError says so.
std::vector<std::string> CommandSources(const Anybus& entry, const std::string& heard_on,
                                        const std::vector<std::string>& local_addresses);

} // namespace norvane
