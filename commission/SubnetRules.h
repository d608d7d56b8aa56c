#pragma once

#include "Network.h"
#include "Phrase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvane::commission {

// What makes a card's planned address, mask and gateway unusable, judged the same way where a
// plan is made and where it is checked before it is sent. Addresses and masks are in host byte
// order.

// The mask as text, when it is a dotted-decimal mask with contiguous bits.
std::optional<std::uint32_t> ParseMask(std::u16string_view text);

enum class ReservedAddress { Network, Broadcast };

// Which address of the mask's subnet the address is, or nothing for an address a card can hold.
// Without a mask, and under a /31 or /32, there is neither.
std::optional<ReservedAddress> ReservedAddressOfMask(std::uint32_t address,
                                                     std::optional<std::uint32_t> mask);

// Why a card on address/mask cannot reach the gateway (it lies outside the card's subnet), or
// nothing. 0.0.0.0, as address or gateway, is none, and no mask makes no subnet to judge.
std::optional<Phrase> WhyGatewayUnreachable(std::uint32_t address,
                                            std::optional<std::uint32_t> mask,
                                            std::uint32_t gateway);

// Why a card heard on `local` would be out of this computer's reach at `address`: it lies outside
// the subnet of local's address and mask, where this computer has no address of its own to reach
// it. Nothing when it lies inside, when 0.0.0.0 is no address, or when local's mask is not known.
std::optional<Phrase> WhyOutsideHeardSubnet(std::uint32_t address, const LocalInterface& local);

} // namespace norvane::commission
