#pragma once

#include <cstddef>
#include <string_view>

namespace norvane {

// One character of UTF-16 text and how many code units it takes.
struct CodePoint {
    char32_t value = 0;
    std::size_t units = 1;
};

// The character that starts at unit i (i < text.size()): a surrogate pair as the one
// character it stands for, any other unit, a lone surrogate included, as itself.
CodePoint CodePointAt(std::u16string_view text, std::size_t i);

inline bool IsSurrogate(char32_t value) {
    return value >= 0xD800 && value <= 0xDFFF;
}

} // namespace norvane
