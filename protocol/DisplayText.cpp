/*
 * Turns UTF-16 units or raw bytes into printable ASCII, with the byte overload widening its input
 * and handing it to the UTF-16 one.
 */
#include "DisplayText.h"

namespace norvane {

std::string EscapeForDisplay(std::u16string_view text, std::string_view also_escaped) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit <= 0x7E &&
            also_escaped.find(static_cast<char>(unit)) == std::string_view::npos) {
            shown += static_cast<char>(unit);
            continue;
        }
        shown += unit <= 0xFF ? "\\x" : "\\u";
        for (int shift = unit <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
            shown += HEX[unit >> shift & 0xF];
    }
    return shown;
}

std::string EscapeForDisplay(std::span<const std::uint8_t> bytes, std::string_view also_escaped) {
    return EscapeForDisplay(std::u16string(bytes.begin(), bytes.end()), also_escaped);
}

} // namespace norvane
