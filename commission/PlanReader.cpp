#include "PlanReader.h"

#include "Csv.h"
#include "Ipv4.h"
#include "JsonObjects.h"
#include "PhraseLists.h"
#include "Phrases.h"
#include "ReadError.h"
#include "SendableText.h"
#include "TextConversion.h"
#include "WatchRecord.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace norvane::commission {
namespace {

Phrase ColumnList() {
    std::vector<Phrase> list;
    for (const ReplyField* column : PlanColumns())
        list.push_back(Value(std::string(column->plan)));
    return Enumerated(list);
}

Phrase Column(std::string name) {
    return Say(phrases::AT_COLUMN, {Value(std::move(name))});
}

Phrase Column(std::size_t number) {
    return Column(std::to_string(number));
}

std::string Lowered(std::string text) {
    // Takes unsigned char because std::tolower is undefined for negative values, which bytes past
    // ASCII can be in a signed char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Spreadsheets capitalise headings: "MAC" is the mac column.
const ReplyField* FindColumn(const std::string& name) {
    const std::string lowered = Lowered(name);
    // Only the given name is lowered, so a plan name in the field table must be lower case to be
    // found.
    for (const ReplyField* column : PlanColumns())
        if (column->plan == lowered)
            return column;
    return nullptr;
}

// Adds one cell to the row; an empty cell keeps the card's value.
void TakeCell(PlanRow& row, const ReplyField& column, const std::optional<std::string>& value,
              std::size_t line) {
    if (column.member == &Anybus::mac) {
        if (!value || value->empty())
            throw ReadError(line, Column("mac"), Say(phrases::NO_MAC));
        row.mac = ReadPlanValue(column, *value, line);
        return;
    }
    if (value && !value->empty())
        row.settings.push_back({&column, ReadPlanValue(column, *value, line), line});
}

const ReplyField& KnownColumn(const std::string& name, std::size_t line, Phrase where) {
    const ReplyField* column = FindColumn(name);
    if (column != nullptr)
        return *column;
    throw ReadError(line, std::move(where),
                    Say(phrases::UNKNOWN_COLUMN, {Value(EscapeBytesForDisplay(name)), ColumnList(),
                                                  ForeignSeparatorHint(name)}));
}

std::vector<PlanRow> ReadCsvPlan(std::string_view text) {
    const std::vector<CsvRecord> records = ReadCsv(text);
    if (records.empty())
        throw ReadError(1, Say(phrases::AT_CHARACTER, {Value("1")}), Say(phrases::EMPTY_PLAN));
    const CsvRecord& header = records.front();
    std::vector<const ReplyField*> columns; // none for a column of a watch's record
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        if (IsRecordColumn(header.cells[i])) {
            columns.push_back(nullptr);
            continue;
        }
        const ReplyField& column = KnownColumn(header.cells[i], header.line, Column(i + 1));
        if (std::find(columns.begin(), columns.end(), &column) != columns.end())
            throw ReadError(header.line, Column(i + 1),
                            Say(phrases::COLUMN_TWICE, {Value(header.cells[i])}));
        columns.push_back(&column);
    }
    if (std::find(columns.begin(), columns.end(), PlanColumns().front()) == columns.end())
        throw ReadError(header.line, Say(phrases::AT_HEADER), Say(phrases::NO_MAC_COLUMN));

    std::vector<PlanRow> rows;
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        if (record->cells.size() != columns.size())
            throw ReadError(record->line, Column(record->cells.size()),
                            Say(phrases::CELLS_NOT_HEADER,
                                {Count(record->cells.size(), phrases::ONE_CELL, phrases::CELLS),
                                 Value(std::to_string(columns.size()))}));
        PlanRow row{record->line, {}, {}};
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] != nullptr)
                TakeCell(row, *columns[i], record->cells[i], record->line);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PlanRow> ReadJsonPlan(std::string_view text) {
    std::vector<PlanRow> rows;
    for (const JsonObject& object : ReadJsonObjects(text)) {
        PlanRow row{object.line, {}, {}};
        std::vector<const ReplyField*> seen;
        for (const JsonMember& member : object.members) {
            const ReplyField& column = KnownColumn(member.key, member.line, Column(member.key));
            if (std::find(seen.begin(), seen.end(), &column) != seen.end())
                throw ReadError(member.line, Column(member.key), Say(phrases::GIVEN_TWICE));
            seen.push_back(&column);
            TakeCell(row, column, member.value, member.line);
        }
        if (row.mac.empty())
            throw ReadError(object.line, Column("mac"), Say(phrases::NO_MAC));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::u16string ReadPlanValue(const ReplyField& field, const std::string& value, std::size_t line) {
    const auto fail = [&](std::string_view pattern, Phrase argument) -> std::u16string {
        throw ReadError(line, Column(std::string(field.plan)), Say(pattern, {std::move(argument)}));
    };
    if (field.member == &Anybus::hn)
        if (auto reason = WhyNotHostNamePhrase(value))
            fail(phrases::THE_VALUE, std::move(*reason));
    if (field.member == &Anybus::dhcp) {
        const std::string lowered = Lowered(value);
        if (lowered != "on" && lowered != "off")
            fail(phrases::NEITHER_ON_NOR_OFF, Value(value));
        return lowered == "on" ? u"ON" : u"OFF";
    }
    if (field.address) {
        const auto address = ParseDottedQuad(std::string_view(value));
        if (!address)
            fail(phrases::NOT_AN_ADDRESS, Value(value));
        if (field.member == &Anybus::sn && !IsContiguousMask(*address))
            fail(phrases::NOT_A_MASK, Value(value));
    } else if (auto reason = field.member == &Anybus::mac ? WhyNoPlanCanName(value)
                                                          : WhyNotSendableTrimmedPhrase(value)) {
        fail(phrases::THE_VALUE, std::move(*reason));
    }
    return std::u16string(value.begin(), value.end());
}

std::vector<PlanRow> ReadPlan(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    // Only looks ahead: the chosen reader gets the whole text, so that its line numbers count from
    // the real start. Empty or blank text finds no character and goes to the CSV reader.
    const std::size_t first = rest.find_first_not_of(" \t\r\n");
    // A lone '{' is sent to the JSON reader too, whose error says that an array is expected.
    if (first != std::string_view::npos && (rest[first] == '[' || rest[first] == '{'))
        return ReadJsonPlan(text);
    return ReadCsvPlan(text);
}

} // namespace norvane::commission
