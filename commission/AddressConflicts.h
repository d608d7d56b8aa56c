#pragma once

#include "Network.h"
#include "Phrase.h"
#include "ScanResult.h"

#include <string>
#include <vector>

namespace norvane::commission {

// A card's MAC and the IP address it holds (or will hold), as text.
struct AddressHolder {
    std::u16string mac;
    std::u16string ip;
};

struct AddressConflict {
    std::string address;
    std::vector<std::u16string> macs; // the cards holding it, in the order given
    bool local = false;               // it is also one of this computer's addresses
};

// Every address held by two cards or more, or by a card and this computer, in the order the
// address first appears. An address that is not dotted decimal ("N/A") and 0.0.0.0, which a card
// without an address reports, conflict with nothing.
std::vector<AddressConflict> FindAddressConflicts(const std::vector<AddressHolder>& holders,
                                                  const std::vector<LocalInterface>& locals);

// The conflicts among the cards of a scan, as they report their addresses.
std::vector<AddressConflict> FindAddressConflicts(const ScanResult& result);

// "192.0.2.20 is held by A and B" or "... by A and by this computer", the MACs escaped for
// display.
Phrase ConflictPhrase(const AddressConflict& conflict);
std::string DescribeConflict(const AddressConflict& conflict);

} // namespace norvane::commission
