#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

// Text from the network as a spreadsheet cell: the one guard for every CSV cell and every copied
// cell, as OWASP's advice on CSV injection gives it.
// - A spreadsheet may start a cell at the value's start and after each break inside it: a space,
//   ',', ';', '|', '"' or a control character. Quotes keep a value whole only for the separator
//   the file was written with; one opened with ';' or a tab, or pasted, splits it at those. So
//   every such place that begins, after any apostrophes, with '=', '+', '-' or '@' gets one
//   apostrophe more, which makes the cell text; so does a value that begins with a control
//   character (a spreadsheet drops a leading tab or CR and runs what follows).
//   FromSpreadsheetText takes each of those apostrophes away again; every other apostrophe
//   stands, as files written before the rule have it.
// - The cell is then quoted as RFC 4180 quotes, unless it is empty or made only of ASCII letters,
//   digits and ". : _ - /" (addresses, MACs, versions, plain names).
// Text is UTF-8; the characters looked at are ASCII and the C1 controls.
std::string SpreadsheetCell(std::string_view value);

// A cell read back from what SpreadsheetCell wrote, its quotes already taken away.
std::string FromSpreadsheetText(std::string_view cell);

// A row to paste into a spreadsheet: each value a SpreadsheetCell, joined by tabs, no line end.
// Not every program that takes a paste keeps a quoted tab or line end inside its cell, so every
// control character in a value becomes a space first.
std::string PastedSpreadsheetRow(const std::vector<std::string>& values);

} // namespace norvane::commission
