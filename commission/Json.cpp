/*
 * Writes UTF-16 text as quoted JSON strings, one code unit at a time, into a buffer the caller can
 * go on filling. The other two forms end in the same appending function, so the escaping rules
 * stand in one place.
 */
#include "Json.h"

#include <cstdio>

namespace norvane::commission {
namespace {

void AppendEscape(std::string& out, char16_t unit) {
    // Holds the six characters of an escape and the terminating null.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
    out += escape;
}

bool IsSurrogate(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

} // namespace

std::string JsonString(std::u16string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

void AppendJsonString(std::string& out, std::u16string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        switch (unit) {
        case u'"':
            out += "\\\"";
            // Goes on with the next character of the loop, past the general escaping below the
            // switch.
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else if (IsSurrogate(unit, 0xD800, 0xDBFF) && i + 1 < text.size() &&
                   IsSurrogate(text[i + 1], 0xDC00, 0xDFFF)) {
            AppendEscape(out, unit);
            AppendEscape(out, text[++i]);
        } else if (IsSurrogate(unit, 0xD800, 0xDFFF)) {
            AppendEscape(out, 0xFFFD);
        } else {
            AppendEscape(out, unit);
        }
    }
    out += '"';
}

std::string JsonString(std::string_view ascii) {
    // Widens byte by byte without decoding, which is right only for 7-bit input.
    return JsonString(std::u16string(ascii.begin(), ascii.end()));
}

} // namespace norvane::commission
