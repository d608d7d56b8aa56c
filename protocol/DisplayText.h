#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace norvane {

// Text that may come from any sender, made safe for a terminal, a log line or a one-token
// field: printable ASCII (U+0020..U+007E) stays as it is unless it is one of `also_escaped`;
// every other unit becomes \xHH up to U+00FF and \uHHHH above. The result is ASCII and can be
// read back unit for unit.
std::string EscapeForDisplay(std::u16string_view text, std::string_view also_escaped = {});

// The same for bytes, each byte one unit.
std::string EscapeForDisplay(std::span<const std::uint8_t> bytes,
                             std::string_view also_escaped = {});

} // namespace norvane
