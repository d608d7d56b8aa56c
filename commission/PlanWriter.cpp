#include "PlanWriter.h"

#include "Csv.h"
#include "Json.h"
#include "TextConversion.h"

namespace norvane::commission {
namespace {

std::u16string CellText(const PlanRow& row, const ReplyField& column) {
    if (column.member == &Anybus::mac)
        return row.mac;
    // Finds the cell by the address of its field. DHCP is written in lower case, and ReadPlanValue
    // turns it back into "ON" or "OFF".
    for (const PlanCell& cell : row.settings)
        if (cell.field == &column)
            return column.member == &Anybus::dhcp ? (cell.value == u"ON" ? u"on" : u"off")
                                                  : cell.value;
    return {};
}

} // namespace

std::string WritePlan(const std::vector<PlanRow>& rows, PlanFormat format) {
    const auto columns = PlanColumns();
    std::string out;
    if (format == PlanFormat::Json) {
        out += "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string object;
            for (const ReplyField* column : columns)
                object += (object.empty() ? "" : ", ") + JsonString(column->plan) + ": " +
                          JsonString(CellText(rows[i], *column));
            out += "  {" + object + (i + 1 < rows.size() ? "},\n" : "}\n");
        }
        return out + "]\n";
    }
    out += CsvPlanHeader() + '\n';
    for (const PlanRow& row : rows)
        out += CsvPlanLine(row) + '\n';
    return out;
}

std::string CsvPlanHeader() {
    std::string header;
    for (const ReplyField* column : PlanColumns())
        header += (header.empty() ? "" : ",") + std::string(column->plan);
    return header;
}

std::string CsvPlanLine(const PlanRow& row) {
    const auto columns = PlanColumns();
    std::string line;
    for (const ReplyField* column : columns)
        line += (column == columns.front() ? "" : ",") + CsvField(ToUtf8(CellText(row, *column)));
    return line;
}

} // namespace norvane::commission
