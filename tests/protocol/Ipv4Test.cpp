/*
 * Pins the IPv4 helpers that turn dotted text into a 32-bit number and back, test a mask, and
 * compare a card's address with a local one. Parsing is strict and yields no value on bad text,
 * which the subnet check reports as Unknown instead of Outside.
 */
#include "Ipv4.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(Ipv4Test, OnlyStrictDottedDecimalIsAnAddress) {
    struct Case {
        std::string_view text;
        std::optional<std::uint32_t> address;
    };
    const Case cases[] = {
        {"192.0.2.10", 0xC000020A},      {"0.0.0.0", 0},
        {"255.255.255.255", 0xFFFFFFFF}, {"256.0.0.1", std::nullopt},
        {"1.2.3", std::nullopt},         {"1.2.3.4.", std::nullopt},
        {"1..3.4", std::nullopt},        {"010.0.0.1", std::nullopt}, // read as octal by some
        {"1.2.3.4 ", std::nullopt},      {"+1.2.3.4", std::nullopt},
        {"1.2.3.0x4", std::nullopt},     {"1000.2.3.4", std::nullopt},
        {"N/A", std::nullopt},           {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDottedQuad(c.text), c.address);
        // Copying char by char makes valid UTF-16 here because the cases hold ASCII alone.
        EXPECT_EQ(ParseDottedQuad(std::u16string(c.text.begin(), c.text.end())), c.address);
    }
    // Unicode counts U+FF14 as a digit, so this fails if the parser asks for digits in general
    // instead of 0 to 9.
    EXPECT_EQ(ParseDottedQuad(u"1.2.3.\uFF14"), std::nullopt) << "a full-width digit";
}

TEST(Ipv4Test, FormattedAddressesReadBackAsTheSameNumber) {
    struct Case {
        std::uint32_t address;
        std::string text;
    };
    const Case cases[] = {
        {0xC000020A, "192.0.2.10"},
        {0, "0.0.0.0"},
        {0xFFFFFFFF, "255.255.255.255"},
        {0x0A00FF01, "10.0.255.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDottedQuad(c.address), c.text);
        EXPECT_EQ(ParseDottedQuad(c.text), c.address);
    }
}

TEST(Ipv4Test, MasksMustBeContiguous) {
    EXPECT_TRUE(IsContiguousMask(0xFFFFFF00));
    EXPECT_TRUE(IsContiguousMask(0xFFFFFFFF));
    // Zero passes because no one bit follows a zero bit.
    EXPECT_TRUE(IsContiguousMask(0));
    EXPECT_FALSE(IsContiguousMask(0xFF00FF00));
    EXPECT_FALSE(IsContiguousMask(0x00FFFFFF));
}

TEST(Ipv4Test, SubnetMatchComparesTheNetworkParts) {
    struct Case {
        const char* name;
        std::u16string card;
        const char* local;
        const char* mask;
        SubnetMatch match;
    };
    const Case cases[] = {
        {"same /24", u"192.0.2.77", "192.0.2.10", "255.255.255.0", SubnetMatch::Inside},
        {"next /24", u"192.0.3.77", "192.0.2.10", "255.255.255.0", SubnetMatch::Outside},
        {"inside a /23", u"192.0.3.77", "192.0.2.10", "255.255.254.0", SubnetMatch::Inside},
        {"loopback /8", u"127.9.9.9", "127.0.0.1", "255.0.0.0", SubnetMatch::Inside},
        {"a card still without address", u"0.0.0.0", "192.0.2.10", "255.255.255.0",
         SubnetMatch::Outside},
        {"a card that reported none", u"N/A", "192.0.2.10", "255.255.255.0", SubnetMatch::Unknown},
        {"a local address without mask", u"192.0.2.77", "192.0.2.10", "", SubnetMatch::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckSubnet(c.card, c.local, c.mask), c.match);
    }
}

} // namespace
} // namespace norvane
