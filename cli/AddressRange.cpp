/*
 * Walks a range of IPv4 addresses upwards and hands out the free ones until enough are found or
 * the range ends, recording a reason for each address it passes over. The mask, planned or
 * borrowed from a local interface, decides both where an open range ends and which addresses are
 * special. Addresses are host-order integers, so counting and masking are plain arithmetic.
 */
#include "AddressRange.h"

#include "Ipv4.h"

namespace norvane::cli {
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

RangeHandout HandOutAddresses(const RangeRequest& request, std::size_t count,
                              const std::map<std::uint32_t, std::string>& held,
                              const std::vector<LocalInterface>& locals) {
    const auto mask = MaskOf(request, locals);
    // emplace keeps an existing entry, so a card's MAC takes precedence over the later reasons for
    // the same address.
    std::map<std::uint32_t, std::string> in_use = held;
    for (const LocalInterface& local : locals)
        if (const auto address = ParseDottedQuad(std::string_view(local.address)))
            in_use.emplace(*address, "this computer's");
    if (request.gateway)
        in_use.emplace(*request.gateway, "the gateway");
    // A /31 or /32 has no network or broadcast address to avoid.
    const bool has_special = mask && ~*mask >= 3;

    RangeHandout handout;
    handout.last = request.last;
    if (handout.last == 0)
        handout.last = has_special                                 ? request.first | ~*mask
                       : request.first > UINT32_MAX - DEFAULT_SPAN ? UINT32_MAX
                                                                   : request.first + DEFAULT_SPAN;
    for (std::uint64_t address = request.first;
         address <= handout.last && handout.addresses.size() < count; ++address) {
        const auto value = static_cast<std::uint32_t>(address);
        const auto found = in_use.find(value);
        if (found != in_use.end())
            handout.skipped.emplace(value, found->second);
        else if (has_special && ((value & ~*mask) == 0 || (value & ~*mask) == ~*mask))
            handout.skipped.emplace(value, (value & ~*mask) == 0 ? "a network address"
                                                                 : "a broadcast address");
        else
            handout.addresses.push_back(value);
    }
    return handout;
}

} // namespace norvane::cli
