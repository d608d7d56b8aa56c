#pragma once

#include "Phrase.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

// One cell of text from the network, guarded for a spreadsheet (SpreadsheetCell): quoted unless
// it is plain, so that a reader that splits on another separator or trims unquoted cells keeps it.
std::string CsvField(const std::string& value);

struct CsvRecord {
    std::size_t line = 0; // where the record starts, 1-based
    std::vector<std::string> cells;
};

// RFC 4180 records separated by ',' and ended by LF, CRLF or CR. A leading UTF-8 byte order mark
// is dropped, blank lines are skipped, quoted cells keep every byte (line ends included) and
// unquoted cells lose spaces and tabs at both ends; each cell is then read back from what CsvField
// wrote for a spreadsheet (FromSpreadsheetText). Throws ReadError for a quote that is never
// closed or stands inside an unquoted cell, and for anything but ',' or a line end after one.
std::vector<CsvRecord> ReadCsv(std::string_view text);

// A hint for text that did not read as cells separated by ',': "; cells are separated by ','"
// when it holds ';' or a tab (the separators of semicolon locales and of pasted cells), else
// nothing.
Phrase ForeignSeparatorHint(std::string_view text);

} // namespace norvane::commission
