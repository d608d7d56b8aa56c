#include "SpreadsheetText.h"

#include <string_view>

namespace norvane::commission {
namespace {

constexpr char APOSTROPHE = '\'';

// Whether the text is apostrophes, `apostrophes` of them at least, and then a character that
// starts a formula.
bool StartsFormula(std::string_view text, std::size_t apostrophes) {
    const std::size_t first = text.find_first_not_of(APOSTROPHE);
    return first != std::string_view::npos && first >= apostrophes &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

} // namespace

std::string AsSpreadsheetText(const std::string& value) {
    return StartsFormula(value, 0) ? APOSTROPHE + value : value;
}

std::string FromSpreadsheetText(const std::string& cell) {
    return StartsFormula(cell, 1) ? cell.substr(1) : cell;
}

} // namespace norvane::commission
