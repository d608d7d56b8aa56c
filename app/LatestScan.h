#pragma once

#include "Anybus.h"
#include "Network.h"
#include "ScanResult.h"

#include <span>
#include <string>
#include <vector>

namespace norvane {

// A window's latest scan as the commissioning core takes it: the cards in the grid's order, each
// with the address it was heard on (`heard_on`, one per card) found among `locals`, where an
// address no longer listed is added without a netmask; and `own`, every address of this computer.
commission::ScanResult LatestScan(std::span<const Anybus> cards,
                                  const std::vector<std::string>& heard_on,
                                  std::vector<LocalInterface> locals,
                                  std::vector<LocalInterface> own);

} // namespace norvane
