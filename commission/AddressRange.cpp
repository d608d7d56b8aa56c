/*
 * Walks a range of addresses and gives each card the next one that is free and valid under that
 * card's mask. Addresses in use are gathered first with their reasons, then the end of the range
 * is settled, then the walk fills either addresses or skipped. It stops when each card has one or
 * the range runs out.
 */
#include "AddressRange.h"

#include "Ipv4.h"
#include "Phrases.h"
#include "SubnetRules.h"

#include <algorithm>

namespace norvane::commission {
namespace {

// Without a mask and a last address: 255 addresses from the first.
constexpr std::uint32_t DEFAULT_SPAN = 254;

std::optional<std::uint32_t> MaskOf(const RangeRequest& request,
                                    const std::vector<LocalInterface>& locals) {
    if (request.mask)
        return request.mask;
    for (const LocalInterface& local : locals) {
        const auto address = ParseDottedQuad(std::string_view(local.address));
        const auto mask = ParseDottedQuad(std::string_view(local.netmask));
        if (address && mask && IsContiguousMask(*mask) &&
            (*address & *mask) == (request.first & *mask))
            return mask;
    }
    return std::nullopt;
}

} // namespace

RangeHandout HandOutAddresses(const RangeRequest& request,
                              const std::vector<std::optional<std::uint32_t>>& masks,
                              const std::map<std::uint32_t, std::string>& held,
                              const std::vector<LocalInterface>& locals) {
    const auto range_mask = MaskOf(request, locals);
    std::map<std::uint32_t, Words> in_use;
    // emplace keeps the entry already there, so the order decides the reason given: a holding
    // card, then this computer, then the gateway.
    for (const auto& [address, why] : held)
        in_use.emplace(address, Value(why));
    for (const LocalInterface& local : locals)
        if (const auto address = ParseDottedQuad(std::string_view(local.address)))
            in_use.emplace(*address, Say(phrases::THIS_COMPUTERS));
    if (request.gateway)
        in_use.emplace(*request.gateway, Say(phrases::THE_GATEWAY));

    RangeHandout handout;
    handout.last = request.last;
    // A /32's subnet is its one address and a /31's its two (RFC 3021): first's subnet is
    // first | ~mask under every mask.
    if (handout.last == 0)
        handout.last = range_mask                                  ? request.first | ~*range_mask
                       : request.first > UINT32_MAX - DEFAULT_SPAN ? UINT32_MAX
                                                                   : request.first + DEFAULT_SPAN;
    // The counter has 64 bits so that it can pass a last of UINT32_MAX; in 32 bits it would wrap
    // to 0 and go on.
    for (std::uint64_t address = request.first;
         address <= handout.last && handout.addresses.size() < masks.size();
         address += std::max<std::uint32_t>(request.step, 1)) {
        const auto value = static_cast<std::uint32_t>(address);
        // The mask tested is that of the next card to be served, so a skipped address does not use
        // up a card.
        const auto found = in_use.find(value);
        if (found != in_use.end())
            handout.skipped.emplace(value, found->second);
        else if (const auto reserved =
                     ReservedAddressOfMask(value, masks[handout.addresses.size()]))
            handout.skipped.emplace(value, Say(*reserved == ReservedAddress::Network
                                                   ? phrases::A_NETWORK_ADDRESS
                                                   : phrases::A_BROADCAST_ADDRESS));
        else
            handout.addresses.push_back(value);
    }
    return handout;
}

} // namespace norvane::commission
