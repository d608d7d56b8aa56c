#include "TextConversion.h"

#include "CodePoint.h"
#include "DisplayText.h"

#include <cstdint>
#include <span>

namespace norvane::commission {

std::string EscapeBytesForDisplay(std::string_view bytes) {
    return EscapeForDisplay(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The first byte tells the length, and each later one carries six bits: U+20AC becomes E2 82 AC.
// Surrogates are not filtered here, so ToUtf8 replaces them before the call.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // A starting size only; text beyond ASCII needs more bytes and grows the string.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint character = CodePointAt(text, i);
        AppendUtf8(out, IsSurrogate(character.value) ? 0xFFFD : character.value);
        i += character.units;
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool formed = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && i + length <= text.size());
        for (std::size_t k = 1; formed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            formed = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not characters.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        formed = formed && point >= least[length] && point <= 0x10FFFF && !IsSurrogate(point);
        if (!formed) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
        i += length;
    }
    return out;
}

std::optional<std::u16string> WidenAscii(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (const char byte : text) {
        // Where char is signed, byte 0xE9 would be negative and pass this test without the cast.
        if (static_cast<unsigned char>(byte) > 0x7F)
            return std::nullopt;
        wide += static_cast<char16_t>(byte);
    }
    return wide;
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace norvane::commission
