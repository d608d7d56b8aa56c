/*
 * Renders plan rows as CSV or JSON. Both formats walk the same column list and take their values
 * from CellText, so a row has a value for each column, in the same order.
 */
#include "PlanWriter.h"

#include "Csv.h"
#include "Json.h"
#include "Text.h"

namespace norvane::cli {
namespace {

std::u16string CellText(const PlanRow& row, const ReplyField& column) {
    if (column.member == &Anybus::mac)
        return row.mac;
    // Cells are matched by the address of their ReplyField, not by its key: a cell that points to
    // a copy of the field would come out empty.
    for (const PlanCell& cell : row.settings)
        if (cell.field == &column)
            return column.member == &Anybus::dhcp ? (cell.value == u"ON" ? u"on" : u"off")
                                                  : cell.value;
    return {};
}

} // namespace

void WritePlan(std::ostream& out, const std::vector<PlanRow>& rows, OutputFormat format) {
    const auto columns = PlanColumns();
    if (format == OutputFormat::Json) {
        out << "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string object;
            for (const ReplyField* column : columns)
                object += (object.empty() ? "" : ", ") + JsonString(column->plan) + ": " +
                          JsonString(CellText(rows[i], *column));
            out << "  {" << object << (i + 1 < rows.size() ? "},\n" : "}\n");
        }
        out << "]\n";
        return;
    }
    std::string header;
    for (const ReplyField* column : columns)
        header += (header.empty() ? "" : ",") + std::string(column->plan);
    out << header << '\n';
    for (const PlanRow& row : rows) {
        std::string line;
        // The first column is recognised by its pointer, not by an empty line: an empty first cell
        // must still be followed by a comma.
        for (const ReplyField* column : columns)
            line +=
                (column == columns.front() ? "" : ",") + CsvField(ToUtf8(CellText(row, *column)));
        out << line << '\n';
    }
}

} // namespace norvane::cli
