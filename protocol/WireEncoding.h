#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

using Bytes = std::vector<std::uint8_t>;

// 7-bit ASCII, one byte per UTF-16 code unit: units above U+007F (each surrogate half too)
// become '?'. No terminator is added.
Bytes EncodeWire(std::u16string_view text);

// One character per byte: 0x00..0x7F keep their value (NUL is an ordinary character),
// 0x80..0xFF become U+FFFD.
std::u16string DecodeWire(std::span<const std::uint8_t> bytes);

// The same two for bytes held in a std::string, one char per byte.
std::string EncodeWireText(std::u16string_view text);
std::u16string DecodeWireText(std::string_view bytes);

} // namespace norvane
