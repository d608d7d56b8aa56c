#pragma once

#include "Anybus.h"

#include <string>

namespace norvane {

// The command that gives the card named by entry.mac its new settings. Values are inserted
// as they stand (no trimming, no escaping); new_password only while change_password is set.
std::u16string BuildConfigureCommand(const Anybus& entry);

} // namespace norvane
