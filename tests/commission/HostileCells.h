#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text a card's reply can carry that a spreadsheet would run or split, what the CSV writer and a
// copied row make of it, and a spreadsheet's ways of reading a line to check those against.
namespace norvane::testing {

struct HostileCell {
    const char* name;
    std::string value;
    std::string csv;    // the CSV cell written for it
    std::string pasted; // its cell in a copied row
};

inline const std::vector<HostileCell>& HostileCells() {
    using namespace std::string_view_literals;
    static const std::vector<HostileCell> cells = {
        {"an equals sign", "=HYPERLINK(\"http://x\",\"y\")",
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"",
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"a plus sign", "+1", "\"'+1\"", "\"'+1\""},
        {"a minus sign", "-press", "\"'-press\"", "\"'-press\""},
        {"an at sign", "@SUM(A1)", "\"'@SUM(A1)\"", "\"'@SUM(A1)\""},
        {"a tab before a formula", "\t=1+1", "\"'\t'=1+1\"", "\" '=1+1\""},
        {"a CR before a formula", "\r=1+1", "\"'\r'=1+1\"", "\" '=1+1\""},
        {"an LF before a formula", "\n=1+1", "\"'\n'=1+1\"", "\" '=1+1\""},
        {"a NUL that hides separators, as a reply carries it", std::string("x\0;=1+1\t=2+2;"sv),
         std::string("\"x\0;'=1+1\t'=2+2;\""sv), "\"x ;'=1+1 '=2+2;\""},
        {"a NUL before a formula", std::string("\0=1"sv), std::string("\"'\0'=1\""sv), "\" '=1\""},
        {"semicolons, the separator of some locales", "a;=1+1;+2", "\"a;'=1+1;'+2\"",
         "\"a;'=1+1;'+2\""},
        {"a comma", "a,-1", "\"a,'-1\"", "\"a,'-1\""},
        {"a bar", "a|@x", "\"a|'@x\"", "\"a|'@x\""},
        {"quotes around a formula", "a\"=1\"", "\"a\"\"'=1\"\"\"", "\"a\"\"'=1\"\"\""},
        {"leading spaces before an equals sign", "  =1+1", "\"  '=1+1\"", "\"  '=1+1\""},
        {"a space before a formula", "line 2 -east", "\"line 2 '-east\"", "\"line 2 '-east\""},
        {"a tab inside a value", "a\tb", "\"a\tb\"", "\"a b\""},
        {"a line end inside a value", "a\r\nb", "\"a\r\nb\"", "\"a  b\""},
        {"an apostrophe before a formula", "'=1", "\"''=1\"", "\"''=1\""},
        {"apostrophes before a formula after a separator", "a;''-x", "\"a;'''-x\"", "\"a;'''-x\""},
        {"an apostrophe before plain text", "'quoted'", "\"'quoted'\"", "\"'quoted'\""},
        {"a formula sign later in a value", "a=1", "\"a=1\"", "\"a=1\""},
        {"text in another script",
         "Presse-\xC3\x9C"
         "berlauf",
         "\"Presse-\xC3\x9C"
         "berlauf\"",
         "\"Presse-\xC3\x9C"
         "berlauf\""},
        {"text in another script before a formula", "\xC3\x9C;=1", "\"\xC3\x9C;'=1\"",
         "\"\xC3\x9C;'=1\""},
        {"a C1 line end before a formula", "\xC2\x85=1", "\"'\xC2\x85'=1\"", "\" '=1\""},
        {"an address", "192.0.2.10", "192.0.2.10", "192.0.2.10"},
        {"a MAC", "02-00-00-00-00-01", "02-00-00-00-00-01", "02-00-00-00-00-01"},
        {"a plain name", "press-7", "press-7", "press-7"},
        {"a missing value", "N/A", "N/A", "N/A"},
        {"the empty value", "", "", ""},
    };
    return cells;
}

// A value of the table as a card's text: the table's text is ASCII and two-byte UTF-8.
inline std::u16string CardText(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80 || i + 1 == utf8.size()) {
            text += static_cast<char16_t>(byte);
            continue;
        }
        text += static_cast<char16_t>((byte & 0x1F) << 6 |
                                      (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    }
    return text;
}

// The cells a spreadsheet makes of `text` when it splits at `separator` and at line ends, with
// RFC 4180 quotes honoured or not.
inline std::vector<std::string> SpreadsheetCells(std::string_view text, char separator,
                                                 bool quotes) {
    std::vector<std::string> cells(1);
    std::size_t i = 0;
    bool cell_start = true;
    while (i < text.size()) {
        const char c = text[i];
        if (quotes && cell_start && c == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
                    ++i;
                else if (text[i] == '"')
                    break;
                cells.back() += text[i];
            }
            ++i;
            cell_start = false;
            continue;
        }
        if (c == separator || c == '\n' || c == '\r') {
            cells.emplace_back();
            cell_start = true;
        } else {
            cells.back() += c;
            cell_start = false;
        }
        ++i;
    }
    return cells;
}

// Whether a spreadsheet runs the cell: after the spaces and control characters it drops, it
// starts with a formula sign.
inline bool RunsAsFormula(std::string_view cell) {
    std::size_t first = 0;
    while (first < cell.size() && static_cast<unsigned char>(cell[first]) <= ' ')
        ++first;
    return first < cell.size() &&
           std::string_view("=+-@").find(cell[first]) != std::string_view::npos;
}

// The cells of `text` that would run, in any of the ways a spreadsheet opens a file or takes a
// paste: split at ',', ';', a tab, a space or '|', quotes honoured or not. Empty when none would.
inline std::vector<std::string> FormulasIn(std::string_view text) {
    std::vector<std::string> running;
    for (const char separator : {',', ';', '\t', ' ', '|'})
        for (const bool quotes : {true, false})
            for (const std::string& cell : SpreadsheetCells(text, separator, quotes))
                if (RunsAsFormula(cell))
                    running.push_back(std::string(1, separator) + (quotes ? " quoted: " : ": ") +
                                      cell);
    return running;
}

} // namespace norvane::testing
