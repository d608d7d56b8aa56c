#pragma once

#include <string>
#include <string_view>

namespace norvane::commission {

// A quoted JSON string in plain ASCII: quotes, backslashes, control characters and everything
// above U+007E are escaped (astral characters as surrogate pairs, a lone surrogate as U+FFFD),
// so the output is valid whatever the card sent.
std::string JsonString(std::u16string_view text);
// JsonString(text) appended to `out`: one buffer for a whole document.
void AppendJsonString(std::string& out, std::u16string_view text);
// The same for text in 7-bit ASCII, such as keys and local addresses.
std::string JsonString(std::string_view ascii);

} // namespace norvane::commission
