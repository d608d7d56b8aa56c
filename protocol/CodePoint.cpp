/*
 * Joins two units only when a high surrogate is directly followed by a low one.
 */
#include "CodePoint.h"

namespace norvane {

CodePoint CodePointAt(std::u16string_view text, std::size_t i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        return {0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00),
                2};
    return {unit, 1};
}

} // namespace norvane
