/*
 * Reads an int in one left-to-right pass in which a single index moves past blanks, sign and base
 * prefix to the digits. DigitValue judges each remaining unit against the base chosen on the way.
 */
#include "IntegerText.h"

#include <cstdint>
#include <limits>

namespace norvane {

namespace {

// A letter gets its value before the base is checked, so 'a' is 10 and gives -1 in base 10.
int DigitValue(char16_t unit, int base) {
    int value = base;
    if (unit >= u'0' && unit <= u'9')
        value = unit - u'0';
    else if (unit >= u'a' && unit <= u'f')
        value = unit - u'a' + 10;
    else if (unit >= u'A' && unit <= u'F')
        value = unit - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::optional<int> IntegerFromText(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
        base = 16;
        i += 2;
    } else if (rest.starts_with(u'$') || rest.starts_with(u'x') || rest.starts_with(u'X')) {
        base = 16;
        i += 1;
    }
    // Without this, a lone "-" or "0x" would read as 0.
    if (i == text.size())
        return std::nullopt;
    // One beyond INT_MAX, so that INT_MIN can be read as well.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checking after each digit keeps the 64-bit value from overflowing: "2147483648" stops
        // here, "-2147483648" passes.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace norvane
