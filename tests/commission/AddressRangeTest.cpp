/*
 * Checks how HandOutAddresses gives addresses to a list of cards. It takes a request, one optional
 * mask per card, the addresses already held and this computer's interfaces, and returns the
 * addresses in card order together with the last address of the range. The cases cover which
 * addresses are skipped, where a range without an end stops, and what happens when it runs out
 * before the cards do. Addresses are written as dotted quads and turned into numbers by A, then
 * back into text by Listed for comparison.
 */
#include "AddressRange.h"

#include "Ipv4.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid dotted quad.
std::uint32_t A(const char* text) {
    return *ParseDottedQuad(std::string_view(text));
}

std::string Listed(const std::vector<std::uint32_t>& addresses) {
    std::string text;
    for (const std::uint32_t address : addresses)
        text += (text.empty() ? "" : " ") + FormatDottedQuad(address);
    return text;
}

// As many cards as given, each to hold the same mask (or none).
std::vector<std::optional<std::uint32_t>> Cards(std::size_t count, const char* mask) {
    // A null mask gives COUNT empty entries, which stand for cards whose mask is not known, not
    // for a mask of 0.0.0.0.
    return std::vector<std::optional<std::uint32_t>>(
        count, mask ? std::optional<std::uint32_t>(A(mask)) : std::nullopt);
}

TEST(AddressRangeTest, HandsOutConsecutiveAddressesSkippingThoseInUse) {
    const std::vector<LocalInterface> locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    struct Case {
        const char* name;
        // In order: the first address, the last one (0 when none is given), the range's mask, the
        // gateway and the step.
        RangeRequest request;
        std::vector<std::optional<std::uint32_t>> masks;
        std::map<std::uint32_t, std::string> held;
        // Empty means that the list is too long to write out, and the loop checks for 255
        // addresses instead. It does not mean that none are expected.
        std::string addresses;
        std::string last;
    };
    const Case cases[] = {
        {"a free range",
         {A("192.0.2.100"), A("192.0.2.110"), {}, {}, 1},
         Cards(3, "255.255.255.0"),
         {},
         "192.0.2.100 192.0.2.101 192.0.2.102",
         "192.0.2.110"},
        {"an address another card holds",
         {A("192.0.2.100"), A("192.0.2.110"), {}, {}, 1},
         Cards(3, "255.255.255.0"),
         {{A("192.0.2.101"), "held by X"}},
         "192.0.2.100 192.0.2.102 192.0.2.103",
         "192.0.2.110"},
        {"this computer's address and the gateway",
         {A("192.0.2.1"), 0, {}, A("192.0.2.2"), 1},
         Cards(2, "255.255.255.0"),
         {},
         "192.0.2.3 192.0.2.4",
         "192.0.2.255"},
        {"the network address of the card's mask",
         {A("192.0.2.0"), A("192.0.2.10"), {}, {}, 1},
         Cards(1, "255.255.255.0"),
         {},
         "192.0.2.2",
         "192.0.2.10"},
        {"the end of the local subnet without a last address",
         {A("192.0.2.253"), 0, {}, {}, 1},
         Cards(5, "255.255.255.0"),
         {},
         "192.0.2.253 192.0.2.254",
         "192.0.2.255"},
        {"the broadcast and network addresses of the cards' mask across subnets",
         {A("10.0.0.253"), A("10.0.1.2"), A("255.255.255.0"), {}, 1},
         Cards(9, "255.255.255.0"),
         {},
         "10.0.0.253 10.0.0.254 10.0.1.1 10.0.1.2",
         "10.0.1.2"},
        {"each card judged by its own mask, not the local one",
         {A("192.0.2.254"), A("192.0.3.9"), {}, {}, 1},
         {A("255.255.255.0"), A("255.255.0.0"), A("255.255.255.0")},
         {},
         "192.0.2.254 192.0.2.255 192.0.3.1",
         "192.0.3.9"},
        {"a card without a mask skips no network or broadcast address",
         {A("192.0.2.254"), A("192.0.3.9"), {}, {}, 1},
         Cards(3, nullptr),
         {},
         "192.0.2.254 192.0.2.255 192.0.3.0",
         "192.0.3.9"},
        {"a step past the addresses in between, an address held among them",
         {A("192.0.2.100"), A("192.0.2.140"), {}, {}, 10},
         Cards(3, "255.255.255.0"),
         {{A("192.0.2.110"), "held by X"}},
         "192.0.2.100 192.0.2.120 192.0.2.130",
         "192.0.2.140"},
        {"a step onto a broadcast address skips it",
         {A("192.0.2.235"), 0, {}, {}, 10},
         Cards(3, "255.255.255.0"),
         {},
         "192.0.2.235 192.0.2.245",
         "192.0.2.255"},
        {"a /32 without a last address: its one address",
         {A("192.0.2.100"), 0, A("255.255.255.255"), {}, 1},
         Cards(2, "255.255.255.255"),
         {},
         "192.0.2.100",
         "192.0.2.100"},
        {"a /31 without a last address: its two addresses, neither reserved",
         {A("192.0.2.100"), 0, A("255.255.255.254"), {}, 1},
         Cards(3, "255.255.255.254"),
         {},
         "192.0.2.100 192.0.2.101",
         "192.0.2.101"},
        {"a /31 from its second address: that one alone",
         {A("192.0.2.101"), 0, A("255.255.255.254"), {}, 1},
         Cards(3, "255.255.255.254"),
         {},
         "192.0.2.101",
         "192.0.2.101"},
        {"no mask known: 255 addresses",
         {A("10.0.0.1"), 0, {}, {}, 1},
         Cards(1000, nullptr),
         {},
         "",
         "10.0.0.255"},
        {"the top of the address space",
         {A("255.255.255.254"), 0, {}, {}, 1},
         Cards(5, nullptr),
         {},
         "255.255.255.254 255.255.255.255",
         "255.255.255.255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeHandout handout = HandOutAddresses(c.request, c.masks, c.held, locals);
        if (!c.addresses.empty())
            EXPECT_EQ(Listed(handout.addresses), c.addresses);
        else
            EXPECT_EQ(handout.addresses.size(), 255u);
        EXPECT_EQ(FormatDottedQuad(handout.last), c.last);
    }
}

TEST(AddressRangeTest, ARangeWithoutAnEndStaysInTheSubnetOfALocalNarrowMask) {
    struct Case {
        const char* name;
        LocalInterface local;
        std::string addresses;
        std::string last;
    };
    const Case cases[] = {
        {"a local /32 holding first",
         {"tun0", "192.0.2.100", "255.255.255.255"},
         "",
         "192.0.2.100"},
        {"a local /31 holding first",
         {"eth1", "192.0.2.101", "255.255.255.254"},
         "192.0.2.100",
         "192.0.2.101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeHandout handout =
            HandOutAddresses({A("192.0.2.100"), 0, {}, {}, 1}, Cards(3, nullptr), {}, {c.local});
        EXPECT_EQ(Listed(handout.addresses), c.addresses);
        EXPECT_EQ(FormatDottedQuad(handout.last), c.last);
    }
}

} // namespace
} // namespace norvane::commission
