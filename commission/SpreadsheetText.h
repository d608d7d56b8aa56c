#pragma once

#include <string>

namespace norvane::commission {

// A spreadsheet runs a cell as a formula when it starts with '=', '+', '-' or '@' (or a tab or CR
// before one of them, which it drops). A cell written for one starts with an apostrophe then:
// a value of any number of apostrophes followed by one of those characters gets one apostrophe
// more, and reading takes one away again. Every other value stands as it is, as files written
// before the rule have it.
std::string AsSpreadsheetText(const std::string& value);
std::string FromSpreadsheetText(const std::string& cell);

} // namespace norvane::commission
