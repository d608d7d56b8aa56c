#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// Strict dotted decimal: four parts of one to three digits, each 0..255, without leading zeros
// (which some readers take for octal). Host byte order.
std::optional<std::uint32_t> ParseDottedQuad(std::string_view text);
std::optional<std::uint32_t> ParseDottedQuad(std::u16string_view text);

// The address (host byte order) as dotted decimal, the form ParseDottedQuad reads.
std::string FormatDottedQuad(std::uint32_t address);

// True for a mask whose one bits are contiguous from the top (0.0.0.0 included).
bool IsContiguousMask(std::uint32_t mask);

enum class SubnetMatch { Inside, Outside, Unknown };

// Whether a card's address lies in the subnet of a local address and its mask; Unknown when
// either address is not dotted decimal (a card that reported "N/A", for instance).
SubnetMatch CheckSubnet(std::u16string_view card_ip, std::string_view local_address,
                        std::string_view local_netmask);

} // namespace norvane
