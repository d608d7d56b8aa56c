/*
 * Writes the cards of a scan as a table, JSON or CSV from one shared list of columns. Each column
 * yields a typed CellValue for a card, and each format has its own function that turns this value
 * into text, so the formats differ in wording but not in data. ShownScan carries the scan and its
 * conflicts to the columns. A new column needs an entry in Columns() alone; a new CellValue type
 * needs a case in TableText, AppendJsonValue and CsvValue, whose last step takes the value for
 * text and throws on anything else.
 */
#include "CardFormat.h"

#include "AddressConflicts.h"
#include "Csv.h"
#include "DisplayText.h"
#include "Ipv4.h"
#include "Json.h"
#include "ReplyFields.h"
#include "TextConversion.h"
#include "WireEncoding.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

namespace norvane::cli {
namespace {

// A fault that a card has or not; the table shouts when it has it.
struct Flag {
    bool set;
};

using CellValue = std::variant<std::u16string, SubnetMatch, std::uint16_t, Flag>;

// A scan as its cards are written: what holds for all of them is worked out once, since a plant
// lists thousands of cards.
struct ShownScan {
    // Merges the MACs of all conflicts into one set, so a card in several conflicts is held once
    // and a column can look it up without searching the conflicts again.
    explicit ShownScan(const commission::ScanResult& scanned) : result(scanned) {
        for (const commission::AddressConflict& conflict :
             commission::FindAddressConflicts(scanned))
            conflicted.insert(conflict.macs.begin(), conflict.macs.end());
    }
    // Only a reference: the scan must outlive this object, which WriteCards ensures by keeping it
    // within one call.
    const commission::ScanResult& result;
    std::unordered_set<std::u16string> conflicted; // MACs of cards in an address conflict
};

struct CardColumn {
    std::string key;     // JSON member and CSV header
    std::string heading; // table heading; empty: left out of the table
    // Takes the scan besides the card, because some cells need it: a card holds only the index of
    // the local address that heard it.
    std::function<CellValue(const ShownScan&, const commission::ScannedCard&)> value;
};

// Built on first use and kept until the program ends, so WriteTable may hold pointers to its
// elements. The order here is the order of the columns in every format.
const std::vector<CardColumn>& Columns() {
    static const std::vector<CardColumn> columns = [] {
        std::vector<CardColumn> built;
        // The reply fields come first, in the order of their table. Each function copies its
        // member pointer, so it does not depend on the loop variable.
        for (const ReplyField& field : REPLY_FIELDS)
            built.push_back(
                {std::string(field.key), std::string(field.heading),
                 [member = field.member](const ShownScan&, const commission::ScannedCard& c) {
                     return CellValue(c.card.*member);
                 }});
        built.push_back(
            {"local_address", "HEARD ON", [](const ShownScan& s, const commission::ScannedCard& c) {
                 // local_index must lie within the locals of the same scan that the card came
                 // from; cards and locals of different scans must not be mixed.
                 return CellValue(DecodeWireText(s.result.locals[c.local_index].address));
             }});
        built.push_back(
            {"in_subnet", "SAME SUBNET", [](const ShownScan& s, const commission::ScannedCard& c) {
                 // The card's IP is judged by the mask of the interface that heard it, not by the
                 // mask that the card reports.
                 const LocalInterface& local = s.result.locals[c.local_index];
                 return CellValue(CheckSubnet(c.card.ip, local.address, local.netmask));
             }});
        built.push_back(
            {"conflict", "CONFLICT", [](const ShownScan& s, const commission::ScannedCard& c) {
                 return CellValue(Flag{s.conflicted.contains(c.card.mac)});
             }});
        // The empty heading keeps this column and the next out of the table; JSON and CSV still
        // write them under their keys.
        built.push_back(
            {"source_address", "", [](const ShownScan&, const commission::ScannedCard& c) {
                 return CellValue(DecodeWireText(c.peer_address));
             }});
        built.push_back({"source_port", "", [](const ShownScan&, const commission::ScannedCard& c) {
                             return CellValue(c.peer_port);
                         }});
        return built;
    }();
    return columns;
}

// Capitals mark the answer that needs attention, so the two kinds shout on opposite sides: a
// conflict is "YES" and an address outside the subnet is "NO". A subnet match that is neither
// inside nor outside shows "?".
std::string TableText(const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        return flag->set ? "YES" : "no";
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside ? "yes" : *match == SubnetMatch::Outside ? "NO" : "?";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    return EscapeForDisplay(std::get<std::u16string>(value));
}

// Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), which gives the
// number of code points. "é" is C3 A9: C3 masked with C0 is C0 and counts, A9 masked is 80 and
// does not, so the width is 1.
std::size_t DisplayWidth(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void WriteTable(std::ostream& out, const ShownScan& scan) {
    const commission::ScanResult& result = scan.result;
    if (result.cards.empty())
        return;
    std::vector<const CardColumn*> shown;
    for (const CardColumn& column : Columns())
        if (!column.heading.empty())
            shown.push_back(&column);
    // The headings are row 0, so they take part in the widths and are written by the same loop as
    // the cards.
    std::vector<std::vector<std::string>> rows(1);
    for (const CardColumn* column : shown)
        rows[0].push_back(column->heading);
    for (const commission::ScannedCard& card : result.cards) {
        rows.emplace_back();
        for (const CardColumn* column : shown)
            rows.back().push_back(TableText(column->value(scan, card)));
    }
    // Widths need every row, which is why all cells are made before the first line is written.
    std::vector<std::size_t> widths(shown.size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // Pads by displayed width, since padding by bytes would shift the columns after
            // non-ASCII text. A cell of width 5 in a column of width 8 gets 8 - 5 + 2 = 5 spaces.
            // The last column gets none, so lines have no trailing blanks.
            if (i + 1 < row.size())
                line += std::string(widths[i] - DisplayWidth(row[i]) + 2, ' ');
        }
        out << line << '\n';
    }
}

// Flags, matches and ports are written bare, as JSON literals; only text is quoted. An unknown
// subnet match becomes null, so that it is not taken for false.
void AppendJsonValue(std::string& out, const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        out += flag->set ? "true" : "false";
    else if (const auto* match = std::get_if<SubnetMatch>(&value))
        out += *match == SubnetMatch::Inside    ? "true"
               : *match == SubnetMatch::Outside ? "false"
                                                : "null";
    else if (const auto* port = std::get_if<std::uint16_t>(&value))
        out += std::to_string(*port);
    else
        commission::AppendJsonString(out, std::get<std::u16string>(value));
}

void WriteJson(std::ostream& out, const ShownScan& shown) {
    const commission::ScanResult& result = shown.result;
    if (result.cards.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    // The quoted keys are the same for every card and are made once. They share their index with
    // Columns(), which the inner loop relies on.
    std::vector<std::string> members;
    for (const CardColumn& column : Columns())
        members.push_back(commission::JsonString(column.key) + ": ");
    // One buffer, reused: a plant lists thousands of cards.
    std::string object;
    for (std::size_t i = 0; i < result.cards.size(); ++i) {
        object = "  {";
        for (std::size_t c = 0; c < members.size(); ++c) {
            object += c ? ", " : "";
            object += members[c];
            AppendJsonValue(object, Columns()[c].value(shown, result.cards[i]));
        }
        object += i + 1 < result.cards.size() ? "},\n" : "}\n";
        out << object;
    }
    out << "]\n";
}

// An unknown subnet match leaves the cell empty, where JSON has null. Text is not escaped for
// display as in the table, only quoted as CSV, so that a program gets the value the card sent.
std::string CsvValue(const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        return flag->set ? "true" : "false";
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside    ? "true"
               : *match == SubnetMatch::Outside ? "false"
                                                : "";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    return commission::CsvField(commission::ToUtf8(std::get<std::u16string>(value)));
}

void WriteCsv(std::ostream& out, const ShownScan& shown) {
    std::string header;
    // Keys go into the header without CsvField, so a key must not hold a comma, a quote or a line
    // break.
    for (const CardColumn& column : Columns())
        header += (header.empty() ? "" : ",") + column.key;
    out << header << '\n';
    for (const commission::ScannedCard& card : shown.result.cards) {
        std::string line;
        // The first column is known by its address and not by an empty line: a first cell may
        // itself be empty, and its comma would then be lost.
        for (const CardColumn& column : Columns())
            line +=
                (&column == &Columns().front() ? "" : ",") + CsvValue(column.value(shown, card));
        out << line << '\n';
    }
}

} // namespace

void WriteCards(std::ostream& out, const commission::ScanResult& result, OutputFormat format) {
    const ShownScan shown(result);
    switch (format) {
    case OutputFormat::Table:
        WriteTable(out, shown);
        break;
    case OutputFormat::Json:
        WriteJson(out, shown);
        break;
    case OutputFormat::Csv:
        WriteCsv(out, shown);
        break;
    }
}

} // namespace norvane::cli
