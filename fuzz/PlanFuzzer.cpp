// The plan reader on any bytes. It either reads rows or throws ReadError with a line inside the
// text; every value it keeps is one a command carries as given; and the rows, written out again
// as CSV and as JSON, read back to the same rows.

#include "Ipv4.h"
#include "PlanReader.h"
#include "PlanWriter.h"
#include "ReadError.h"
#include "Require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace norvane::fuzz {
namespace {

using commission::PlanCell;
using commission::PlanRow;

// Accepts the ASCII characters 0x20 to 0x7E except ';', which ends each segment of the configure
// command: "a;b" would be cut after "a". An empty string passes too, because all_of holds for an
// empty range, so callers test for emptiness themselves.
bool IsSendable(const std::u16string& value) {
    return std::all_of(value.begin(), value.end(),
                       [](char16_t c) { return c >= 0x20 && c < 0x7F && c != u';'; });
}

void CheckRow(const PlanRow& row, std::size_t lines) {
    Require(row.line >= 1 && row.line <= lines, "a row's line lies in the text");
    Require(!row.mac.empty() && IsSendable(row.mac), "a MAC that a command carries");
    for (const PlanCell& cell : row.settings) {
        // The null test stands first because the second half reads through the pointer. The MAC
        // has its own place in row.mac and must not turn up again among the settings.
        Require(cell.field != nullptr && cell.field->member != &Anybus::mac, "a setting's column");
        Require(!cell.value.empty() && IsSendable(cell.value), "a value a command carries");
        if (cell.field->address)
            Require(ParseDottedQuad(std::u16string_view(cell.value)).has_value(),
                    "an address in dotted decimal");
        if (cell.field->member == &Anybus::dhcp)
            Require(cell.value == u"ON" || cell.value == u"OFF", "DHCP ON or OFF");
    }
}

// Rows must match in order, while the settings inside a row may come in any order, since each is
// looked up by its field. PlanRow::line is left out of the comparison: writing the rows out again
// can move them to other lines.
bool SameRows(const std::vector<PlanRow>& a, const std::vector<PlanRow>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].mac != b[i].mac || a[i].settings.size() != b[i].settings.size())
            return false;
        for (std::size_t j = 0; j < a[i].settings.size(); ++j) {
            const PlanCell* same = nullptr;
            for (const PlanCell& other : b[i].settings)
                if (other.field == a[i].settings[j].field)
                    same = &other;
            if (same == nullptr || same->value != a[i].settings[j].value)
                return false;
        }
    }
    return true;
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane;
    using namespace norvane::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // An upper bound for line numbers under any line ending: '\n' and '\r' each add one, so
    // "a\r\nb" gives 3 although it shows two lines. Empty text gives 1.
    const std::size_t lines = 1 +
                              static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                              static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    std::vector<PlanRow> rows;
    try {
        rows = commission::ReadPlan(text);
    } catch (const commission::ReadError& error) {
        Require(error.line >= 1 && error.line <= lines, "an error's line lies in the text");
        // A refused text has no rows to check, so the run ends here as a success.
        return 0;
    }
    for (const PlanRow& row : rows)
        CheckRow(row, lines);
    for (const commission::PlanFormat format :
         {commission::PlanFormat::Csv, commission::PlanFormat::Json}) {
        const std::string written = commission::WritePlan(rows, format);
        std::vector<PlanRow> again;
        try {
            again = commission::ReadPlan(written);
        } catch (const commission::ReadError&) {
            // Require aborts on false, so the comparison below never sees the empty vector that a
            // failed read would leave.
            Require(false, "a written plan reads back");
        }
        Require(SameRows(rows, again), "a written plan reads back to the same rows");
    }
    return 0;
}
