#include "SpreadsheetText.h"

namespace norvane::commission {
namespace {

constexpr char APOSTROPHE = '\'';

// The length of the control character at `at`: a C0 control or DEL (one byte), a C1 control
// (two bytes of UTF-8), or 0 for any other character.
std::size_t ControlLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        return next >= 0x80 && next <= 0x9F ? 2 : 0;
    }
    return 0;
}

// The length of the break at `at` (a character after which a spreadsheet may start a cell), or 0.
std::size_t BreakLength(std::string_view text, std::size_t at) {
    return std::string_view(" ,;|\"").find(text[at]) != std::string_view::npos
               ? 1
               : ControlLength(text, at);
}

// Whether the place at `at` holds `apostrophes` apostrophes at least, then any more, and then a
// character that starts a formula; at the value's start a control character is one.
bool StartsFormula(std::string_view text, std::size_t at, std::size_t apostrophes) {
    const std::size_t first = text.find_first_not_of(APOSTROPHE, at);
    return first != std::string_view::npos && first - at >= apostrophes &&
           (std::string_view("=+-@").find(text[first]) != std::string_view::npos ||
            (at == 0 && ControlLength(text, first) > 0));
}

// The text with one apostrophe added at (`guard`) or taken from (not `guard`) every place that
// starts a formula.
std::string Guarded(std::string_view text, bool guard) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        if (StartsFormula(text, at, guard ? 0 : 1)) {
            if (guard)
                out += APOSTROPHE;
            else
                ++at;
        }
        std::size_t next = at;
        while (next < text.size() && BreakLength(text, next) == 0)
            ++next;
        if (next == text.size()) {
            out += text.substr(at);
            return out;
        }
        next += BreakLength(text, next);
        out += text.substr(at, next - at);
        at = next;
    }
}

bool StandsUnquoted(std::string_view text) {
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              std::string_view("._:-/").find(c) != std::string_view::npos))
            return false;
    return true;
}

} // namespace

std::string SpreadsheetCell(std::string_view value) {
    const std::string text = Guarded(value, true);
    if (StandsUnquoted(text))
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string FromSpreadsheetText(std::string_view cell) {
    return Guarded(cell, false);
}

std::string PastedSpreadsheetRow(const std::vector<std::string>& values) {
    std::string row;
    for (const std::string& value : values) {
        std::string shown;
        for (std::size_t i = 0; i < value.size();) {
            const std::size_t control = ControlLength(value, i);
            shown += control > 0 ? ' ' : value[i];
            i += control > 0 ? control : 1;
        }
        row += (&value == &values.front() ? "" : "\t") + SpreadsheetCell(shown);
    }
    return row;
}

} // namespace norvane::commission
