/*
 * Converts IPv4 addresses between dotted decimal and host-order integers, and does mask arithmetic
 * on them. The UTF-16 parser narrows its text and leaves the rules to the char parser. The subnet
 * check parses its three texts first and compares only when all succeed.
 */
#include "Ipv4.h"

#include <string>

namespace norvane {

std::optional<std::uint32_t> ParseDottedQuad(std::string_view text) {
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.')
                return std::nullopt;
            text.remove_prefix(1);
        }
        std::size_t digits = 0;
        unsigned value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + static_cast<unsigned>(text[digits] - '0');
            ++digits;
        }
        // The digit count also covers wrap-around: a long run of digits may overflow value, but
        // more than three are refused whatever it holds.
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && text.front() == '0'))
            return std::nullopt;
        text.remove_prefix(digits);
        address = (address << 8) | value;
    }
    if (!text.empty())
        return std::nullopt;
    return address;
}

std::optional<std::uint32_t> ParseDottedQuad(std::u16string_view text) {
    std::string narrow;
    for (const char16_t unit : text) {
        // Checked before narrowing, since the cast keeps only the low byte: U+0131 would otherwise
        // pass as '1' (0x31).
        if (unit > 0x7F)
            return std::nullopt;
        narrow += static_cast<char>(unit);
    }
    return ParseDottedQuad(std::string_view(narrow));
}

std::string FormatDottedQuad(std::uint32_t address) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (!text.empty())
            text += '.';
        text += std::to_string(address >> shift & 0xFF);
    }
    return text;
}

bool IsContiguousMask(std::uint32_t mask) {
    const std::uint32_t hosts = ~mask;
    return (hosts & (hosts + 1)) == 0;
}

SubnetMatch CheckSubnet(std::u16string_view card_ip, std::string_view local_address,
                        std::string_view local_netmask) {
    const auto card = ParseDottedQuad(card_ip);
    const auto local = ParseDottedQuad(local_address);
    const auto mask = ParseDottedQuad(local_netmask);
    if (!card || !local || !mask)
        return SubnetMatch::Unknown;
    return (*card & *mask) == (*local & *mask) ? SubnetMatch::Inside : SubnetMatch::Outside;
}

} // namespace norvane
