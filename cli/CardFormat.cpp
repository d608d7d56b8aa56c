#include "CardFormat.h"

#include "AddressConflicts.h"
#include "Csv.h"
#include "DisplayText.h"
#include "Ipv4.h"
#include "Json.h"
#include "ReplyFields.h"
#include "Text.h"
#include "WireEncoding.h"

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace norvane::cli {
namespace {

// A fault that a card has or not; the table shouts when it has it.
struct Flag {
    bool set;
};

using CellValue = std::variant<std::u16string, SubnetMatch, std::uint16_t, Flag>;

struct CardColumn {
    std::string key;     // JSON member and CSV header
    std::string heading; // table heading; empty: left out of the table
    std::function<CellValue(const ScanResult&, const ScannedCard&)> value;
};

const std::vector<CardColumn>& Columns() {
    static const std::vector<CardColumn> columns = [] {
        std::vector<CardColumn> built;
        for (const ReplyField& field : REPLY_FIELDS)
            built.push_back({std::string(field.key), std::string(field.heading),
                             [member = field.member](const ScanResult&, const ScannedCard& c) {
                                 return CellValue(c.card.*member);
                             }});
        built.push_back(
            {"local_address", "HEARD ON", [](const ScanResult& r, const ScannedCard& c) {
                 return CellValue(DecodeWireText(r.locals[c.local_index].address));
             }});
        built.push_back({"in_subnet", "SAME SUBNET", [](const ScanResult& r, const ScannedCard& c) {
                             const LocalInterface& local = r.locals[c.local_index];
                             return CellValue(CheckSubnet(c.card.ip, local.address, local.netmask));
                         }});
        built.push_back({"conflict", "CONFLICT", [](const ScanResult& r, const ScannedCard& c) {
                             for (const AddressConflict& conflict : FindAddressConflicts(r))
                                 for (const std::u16string& mac : conflict.macs)
                                     if (mac == c.card.mac)
                                         return CellValue(Flag{true});
                             return CellValue(Flag{false});
                         }});
        built.push_back({"source_address", "", [](const ScanResult&, const ScannedCard& c) {
                             return CellValue(DecodeWireText(c.peer_address));
                         }});
        built.push_back({"source_port", "", [](const ScanResult&, const ScannedCard& c) {
                             return CellValue(c.peer_port);
                         }});
        return built;
    }();
    return columns;
}

std::string TableText(const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        return flag->set ? "YES" : "no";
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside ? "yes" : *match == SubnetMatch::Outside ? "NO" : "?";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    return EscapeForDisplay(std::get<std::u16string>(value));
}

std::size_t DisplayWidth(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void WriteTable(std::ostream& out, const ScanResult& result) {
    if (result.cards.empty())
        return;
    std::vector<const CardColumn*> shown;
    for (const CardColumn& column : Columns())
        if (!column.heading.empty())
            shown.push_back(&column);
    std::vector<std::vector<std::string>> rows(1);
    for (const CardColumn* column : shown)
        rows[0].push_back(column->heading);
    for (const ScannedCard& card : result.cards) {
        rows.emplace_back();
        for (const CardColumn* column : shown)
            rows.back().push_back(TableText(column->value(result, card)));
    }
    std::vector<std::size_t> widths(shown.size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - DisplayWidth(row[i]) + 2, ' ');
        }
        out << line << '\n';
    }
}

std::string JsonValue(const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        return flag->set ? "true" : "false";
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside    ? "true"
               : *match == SubnetMatch::Outside ? "false"
                                                : "null";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    return JsonString(std::get<std::u16string>(value));
}

void WriteJson(std::ostream& out, const ScanResult& result) {
    if (result.cards.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    for (std::size_t i = 0; i < result.cards.size(); ++i) {
        std::string object;
        for (const CardColumn& column : Columns())
            object += (object.empty() ? "" : ", ") + JsonString(column.key) + ": " +
                      JsonValue(column.value(result, result.cards[i]));
        out << "  {" << object;
        out << (i + 1 < result.cards.size() ? "},\n" : "}\n");
    }
    out << "]\n";
}

std::string CsvValue(const CellValue& value) {
    if (const auto* flag = std::get_if<Flag>(&value))
        return flag->set ? "true" : "false";
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside    ? "true"
               : *match == SubnetMatch::Outside ? "false"
                                                : "";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    return CsvField(ToUtf8(std::get<std::u16string>(value)));
}

void WriteCsv(std::ostream& out, const ScanResult& result) {
    std::string header;
    for (const CardColumn& column : Columns())
        header += (header.empty() ? "" : ",") + column.key;
    out << header << '\n';
    for (const ScannedCard& card : result.cards) {
        std::string line;
        for (const CardColumn& column : Columns())
            line +=
                (&column == &Columns().front() ? "" : ",") + CsvValue(column.value(result, card));
        out << line << '\n';
    }
}

} // namespace

void WriteCards(std::ostream& out, const ScanResult& result, OutputFormat format) {
    switch (format) {
    case OutputFormat::Table:
        WriteTable(out, result);
        break;
    case OutputFormat::Json:
        WriteJson(out, result);
        break;
    case OutputFormat::Csv:
        WriteCsv(out, result);
        break;
    }
}

} // namespace norvane::cli
