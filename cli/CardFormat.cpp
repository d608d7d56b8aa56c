#include "CardFormat.h"

#include "Ipv4.h"
#include "Json.h"
#include "ReplyFields.h"
#include "Text.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace norvane::cli {
namespace {

using CellValue = std::variant<std::u16string, SubnetMatch, std::uint16_t>;

struct CardColumn {
    std::string key;     // JSON member and CSV header
    std::string heading; // table heading; empty: left out of the table
    std::function<CellValue(const ScanResult&, const ScannedCard&)> value;
};

std::u16string Widen(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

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
                 return CellValue(Widen(r.locals[c.local_index].address));
             }});
        built.push_back({"in_subnet", "SAME SUBNET", [](const ScanResult& r, const ScannedCard& c) {
                             const LocalInterface& local = r.locals[c.local_index];
                             return CellValue(CheckSubnet(c.card.ip, local.address, local.netmask));
                         }});
        built.push_back({"source_address", "", [](const ScanResult&, const ScannedCard& c) {
                             return CellValue(Widen(c.peer_address));
                         }});
        built.push_back({"source_port", "", [](const ScanResult&, const ScannedCard& c) {
                             return CellValue(c.peer_port);
                         }});
        return built;
    }();
    return columns;
}

std::string TableText(const CellValue& value) {
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        return *match == SubnetMatch::Inside ? "yes" : *match == SubnetMatch::Outside ? "NO" : "?";
    if (const auto* port = std::get_if<std::uint16_t>(&value))
        return std::to_string(*port);
    std::string shown;
    for (const char c : ToUtf8(std::get<std::u16string>(value))) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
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

void AppendJsonValue(std::string& out, const CellValue& value) {
    if (const auto* match = std::get_if<SubnetMatch>(&value))
        out += *match == SubnetMatch::Inside    ? "true"
               : *match == SubnetMatch::Outside ? "false"
                                                : "null";
    else if (const auto* port = std::get_if<std::uint16_t>(&value))
        out += std::to_string(*port);
    else
        AppendJsonString(out, std::get<std::u16string>(value));
}

void WriteJson(std::ostream& out, const ScanResult& result) {
    if (result.cards.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    std::vector<std::string> members;
    for (const CardColumn& column : Columns())
        members.push_back(JsonString(column.key) + ": ");
    // One buffer, reused: a plant lists thousands of cards.
    std::string object;
    for (std::size_t i = 0; i < result.cards.size(); ++i) {
        object = "  {";
        for (std::size_t c = 0; c < members.size(); ++c) {
            object += c ? ", " : "";
            object += members[c];
            AppendJsonValue(object, Columns()[c].value(result, result.cards[i]));
        }
        object += i + 1 < result.cards.size() ? "},\n" : "}\n";
        out << object;
    }
    out << "]\n";
}

// RFC 4180 quoting; the value itself is kept as the card sent it.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' ')))
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvValue(const CellValue& value) {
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
