#include "SubnetRules.h"

#include "Ipv4.h"
#include "Phrases.h"

namespace norvane::commission {

std::optional<std::uint32_t> ParseMask(std::u16string_view text) {
    const auto mask = ParseDottedQuad(text);
    return mask && IsContiguousMask(*mask) ? mask : std::nullopt;
}

std::optional<ReservedAddress> ReservedAddressOfMask(std::uint32_t address,
                                                     std::optional<std::uint32_t> mask) {
    if (!mask || ~*mask < 3)
        return std::nullopt;
    if ((address & ~*mask) == 0)
        return ReservedAddress::Network;
    if ((address & ~*mask) == ~*mask)
        return ReservedAddress::Broadcast;
    return std::nullopt;
}

std::optional<Phrase> WhyGatewayUnreachable(std::uint32_t address,
                                            std::optional<std::uint32_t> mask,
                                            std::uint32_t gateway) {
    if (!mask || address == 0 || gateway == 0 || (address & *mask) == (gateway & *mask))
        return std::nullopt;
    return Say(phrases::GATEWAY_OUTSIDE,
               {Value(FormatDottedQuad(gateway)), Value(FormatDottedQuad(address & *mask)),
                Value(FormatDottedQuad(*mask)), Value(FormatDottedQuad(address))});
}

std::optional<Phrase> WhyOutsideHeardSubnet(std::uint32_t address, const LocalInterface& local) {
    const auto local_address = ParseDottedQuad(std::string_view(local.address));
    const auto mask = ParseDottedQuad(std::string_view(local.netmask));
    if (address == 0 || !local_address || !mask || (address & *mask) == (*local_address & *mask))
        return std::nullopt;
    return Say(phrases::OUTSIDE_HEARD_SUBNET,
               {Value(FormatDottedQuad(address)), Value(local.address), Value(local.netmask)});
}

} // namespace norvane::commission
