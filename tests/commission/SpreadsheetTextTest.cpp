/*
 * Checks the escaping that makes a spreadsheet show a cell as text instead of running it as a
 * formula. CsvField puts an apostrophe before such a value and ReadCsv takes it off again, so the
 * table checks both directions on the same value, and a last test reads cells that were quoted
 * differently.
 */
#include "Csv.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

struct Cell {
    const char* name;
    std::string value;
    std::string written;
};

TEST(SpreadsheetTextTest, FormulaStartsAreWrittenAsTextAndReadBackAsTheValue) {
    // An apostrophe is added when the value, after any apostrophes of its own, goes on with =, +,
    // -, @, a tab or a CR. Counting past those apostrophes keeps reading unambiguous: '=1 is
    // written as ''=1 and loses one on reading. Written unchanged, it would come back as =1.
    const Cell cases[] = {
        {"a plain value stands as it is", "press-7", "press-7"},
        {"an equals sign starts a formula", "=1+2", "'=1+2"},
        {"a plus sign starts a formula", "+1", "'+1"},
        {"a minus sign starts a formula", "-press", "'-press"},
        {"an at sign starts a formula", "@SUM(A1)", "'@SUM(A1)"},
        {"a tab before a formula is dropped by a spreadsheet", "\t=1", "'\t=1"},
        {"a CR before a formula is dropped by a spreadsheet", "\r=1", "\"'\r=1\""},
        {"a formula that also needs quoting", "=HYPERLINK(\"x\",\"y\")",
         "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"an apostrophe before a formula start gets one more", "'=1", "''=1"},
        {"apostrophes before a formula start get one more", "''-x", "'''-x"},
        {"an apostrophe before plain text stands as it is", "'quoted'", "'quoted'"},
        {"apostrophes alone stand as they are", "''", "''"},
        {"a formula start later in the value stands as it is", "a=1", "a=1"},
        {"the empty value", "", ""},
    };
    for (const Cell& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvField(c.value), c.written);
        // The x in front gives the empty value a line with two cells to check, where it would
        // otherwise leave a blank line.
        const auto records = ReadCsv("x," + c.written + "\n");
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0].cells.size(), 2u);
        EXPECT_EQ(records[0].cells[1], c.value);
    }
}

TEST(SpreadsheetTextTest, ASpreadsheetsOwnQuotingOfAnEscapedCellReadsTheSame) {
    // The apostrophe is looked for after the quotes are removed, so "'=1+2" and a bare '-x lose it
    // in the same way.
    const auto records = ReadCsv("\"'=1+2\",'-x\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].cells, (std::vector<std::string>{"=1+2", "-x"}));
}

} // namespace
} // namespace norvane::commission
