#pragma once

#include <optional>
#include <string_view>

namespace norvane {

// Reads a whole text as one integer: decimal digits after optional blanks and one "+" or "-",
// or hexadecimal digits after "$", "x", "X", "0x" or "0X" (blanks and sign allowed before
// them too). Empty text, anything after the digits and values outside int give nothing.
std::optional<int> IntegerFromText(std::u16string_view text);

} // namespace norvane
