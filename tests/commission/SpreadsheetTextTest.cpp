/*
 * Checks both directions of the guard that keeps a spreadsheet from evaluating a cell: writing a
 * CSV field or a pasted row, and reading guarded text back. The first two tests run over one
 * shared list of hostile cells, each with its raw value and its expected CSV and pasted forms, and
 * FormulasIn must find nothing in the result. The last test gives ReadCsv guards written by hand.
 */
#include "SpreadsheetText.h"

#include "Csv.h"
#include "HostileCells.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

using testing::FormulasIn;
using testing::HostileCell;
using testing::HostileCells;

TEST(SpreadsheetTextTest, EveryCsvCellIsGuardedAndReadsBackAsTheValue) {
    for (const HostileCell& c : HostileCells()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvField(c.value), c.csv);
        // The hostile cell stands between two harmless ones, so a comma, quote or line break that
        // got out of its field would change the number of records or cells.
        const std::string line = "192.0.2.10," + c.csv + ",02-00-00-00-00-01\n";
        EXPECT_EQ(FormulasIn(line), std::vector<std::string>{});
        const auto records = ReadCsv(line);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].cells,
                  (std::vector<std::string>{"192.0.2.10", c.value, "02-00-00-00-00-01"}));
    }
}

TEST(SpreadsheetTextTest, ACopiedRowIsGuardedCellByCellAndKeepsItsColumns) {
    for (const HostileCell& c : HostileCells()) {
        SCOPED_TRACE(c.name);
        const std::string row = PastedSpreadsheetRow({c.value, "192.0.2.10", c.value});
        EXPECT_EQ(row, c.pasted + "\t192.0.2.10\t" + c.pasted);
        EXPECT_EQ(FormulasIn(row), std::vector<std::string>{});
        // Where char is signed, a byte from 0x80 on is negative and would fail the comparison
        // without the cast.
        for (const char control : row)
            EXPECT_TRUE(static_cast<unsigned char>(control) >= ' ' || control == '\t') << row;
    }
    EXPECT_EQ(PastedSpreadsheetRow({}), "");
}

TEST(SpreadsheetTextTest, GuardedCellsOfEarlierFilesAndOfSpreadsheetsReadAsTheValue) {
    // A guard apostrophe goes only where it guards something: '-x gives -x, but 'plain keeps its
    // own, and ''=1 loses one of two. In the fourth cell both go, the one before the tab and the
    // one after it.
    const auto records = ReadCsv("\"'=1+2\",'-x,'\t=1,\"'\t'=1\",'plain,''=1\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].cells,
              (std::vector<std::string>{"=1+2", "-x", "\t=1", "\t=1", "'plain", "'=1"}));
}

} // namespace
} // namespace norvane::commission
