#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norvane::commission {

// One code point appended to UTF-8 text.
void AppendUtf8(std::string& out, char32_t point);

// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; each byte that starts no well-formed character becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);

// The text as the cards' protocol can carry it, or nothing when a byte is outside 7-bit ASCII.
std::optional<std::u16string> WidenAscii(std::string_view text);

// Text given to the program (an argument, a line of a file) escaped as a card's text is for a
// terminal (EscapeForDisplay), each byte one unit.
std::string EscapeBytesForDisplay(std::string_view bytes);

// The count and the noun that agrees with it: "1 card", "0 cards", "2 cards".
std::string Counted(std::size_t count, std::string_view one, std::string_view many);

} // namespace norvane::commission
