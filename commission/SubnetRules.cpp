#include "SubnetRules.h"

#include "Ipv4.h"

namespace norvane::commission {

std::optional<std::uint32_t> ParseMask(std::u16string_view text) {
    const auto mask = ParseDottedQuad(text);
    return mask && IsContiguousMask(*mask) ? mask : std::nullopt;
}

std::optional<std::string_view> ReservedAddressOfMask(std::uint32_t address,
                                                      std::optional<std::uint32_t> mask) {
    if (!mask || ~*mask < 3)
        return std::nullopt;
    if ((address & ~*mask) == 0)
        return "network";
    if ((address & ~*mask) == ~*mask)
        return "broadcast";
    return std::nullopt;
}

std::optional<std::string> WhyGatewayUnreachable(std::uint32_t address,
                                                 std::optional<std::uint32_t> mask,
                                                 std::uint32_t gateway) {
    if (!mask || address == 0 || gateway == 0 || (address & *mask) == (gateway & *mask))
        return std::nullopt;
    return "the gateway " + FormatDottedQuad(gateway) + " lies outside the subnet " +
           FormatDottedQuad(address & *mask) + "/" + FormatDottedQuad(*mask) + " of " +
           FormatDottedQuad(address) + ": the card could not reach it";
}

std::optional<std::string> WhyOutsideHeardSubnet(std::uint32_t address,
                                                 const LocalInterface& local) {
    const auto local_address = ParseDottedQuad(std::string_view(local.address));
    const auto mask = ParseDottedQuad(std::string_view(local.netmask));
    if (address == 0 || !local_address || !mask || (address & *mask) == (*local_address & *mask))
        return std::nullopt;
    return FormatDottedQuad(address) + " is outside the subnet of " + local.address + "/" +
           local.netmask + ", where the card was heard: this computer needs an address there " +
           "to reach it";
}

} // namespace norvane::commission
