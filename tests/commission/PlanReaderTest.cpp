/*
 * Checks how plan text in CSV or JSON becomes rows, and how rows become text again. Two tables
 * drive ReadPlan: readable inputs are compared through Describe, which flattens the rows into one
 * string, and refused inputs must throw a ReadError whose line, place and message are checked. Two
 * more tests join ReadPlan to WritePlan, one going there and back in both formats, the other
 * pinning the exact text written. The tests share no state, so a row can be added to a table
 * without touching the rest.
 */
#include "PlanReader.h"

#include "PlanRows.h"
#include "PlanWriter.h"
#include "ReadError.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

using testing::Describe;

// One input that must be accepted. To add a case, write the rows as Describe prints them, because
// the comparison is on that string and not on the rows themselves.
struct Readable {
    const char* name;
    std::string text;
    std::string rows;
};

TEST(PlanReaderTest, ReadsWhatAPersonOrASpreadsheetWrites) {
    const Readable cases[] = {
        {"the MAC column alone", "mac\n02-00-00-00-00-01\n", "2 02-00-00-00-00-01\n"},
        {"every column, as export writes them",
         "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
         "02-00-00-00-00-01,192.0.2.5,255.255.255.0,192.0.2.1,off,press-7,192.0.2.53,0.0.0.0\n",
         "2 02-00-00-00-00-01 ip=192.0.2.5 mask=255.255.255.0 gateway=192.0.2.1 dhcp=OFF "
         "hostname=press-7 dns1=192.0.2.53 dns2=0.0.0.0\n"},
        {"an empty cell keeps the card's value and is not listed",
         "mac,ip,hostname\n02-00-00-00-00-01,,kept-ip\n02-00-00-00-00-02,192.0.2.6,\n",
         "2 02-00-00-00-00-01 hostname=kept-ip\n3 02-00-00-00-00-02 ip=192.0.2.6\n"},
        {"a byte order mark and CRLF line ends, as spreadsheets save",
         "\xEF\xBB\xBFmac,ip\r\n02-00-00-00-00-01,192.0.2.5\r\n02-00-00-00-00-02,192.0.2.6\r\n",
         "2 02-00-00-00-00-01 ip=192.0.2.5\n3 02-00-00-00-00-02 ip=192.0.2.6\n"},
        {"columns in any order, blank lines skipped, blanks around unquoted cells dropped",
         "ip , mac\n\n 192.0.2.5 ,\t02-00-00-00-00-01\n\n", "3 02-00-00-00-00-01 ip=192.0.2.5\n"},
        {"quoted cells keep commas, doubled quotes and their spaces inside",
         "mac,hostname\n\"02-00-00-00-00-01\",\"a,\"\"b\"\" c\"\n",
         "2 02-00-00-00-00-01 hostname=a,\"b\" c\n"},
        {"DHCP in any case", "mac,dhcp\n02-00-00-00-00-01,On\n02-00-00-00-00-02,OFF\n",
         "2 02-00-00-00-00-01 dhcp=ON\n3 02-00-00-00-00-02 dhcp=OFF\n"},
        {"a last line without its line end", "mac,ip\n02-00-00-00-00-01,192.0.2.5",
         "2 02-00-00-00-00-01 ip=192.0.2.5\n"},
        {"a header and no rows", "mac,ip\n", ""},
        {"column names in any case, as spreadsheets capitalise them",
         "MAC,IP,HostName\n02-00-00-00-00-01,192.0.2.5,x\n",
         "2 02-00-00-00-00-01 ip=192.0.2.5 hostname=x\n"},
        {"JSON member names in any case",
         "[{\"Mac\": \"02-00-00-00-00-01\", \"IP\": \"192.0.2.5\"}]",
         "1 02-00-00-00-00-01 ip=192.0.2.5\n"},
        {"JSON with the same columns; null and the empty string keep the value",
         "[\n  {\"mac\": \"02-00-00-00-00-01\", \"ip\": \"192.0.2.5\", \"hostname\": null},\n"
         "  {\"dns1\": \"\", \"mac\": \"02-00-00-00-00-02\", \"dhcp\": \"on\"}\n]\n",
         "2 02-00-00-00-00-01 ip=192.0.2.5\n3 02-00-00-00-00-02 dhcp=ON\n"},
        {"JSON escapes, a byte order mark and CRLF",
         "\xEF\xBB\xBF[{\"mac\": \"02-00-00-00-00-01\",\r\n \"hostname\": \"a\\\"b\\u0041\\/\"}]",
         "1 02-00-00-00-00-01 hostname=a\"bA/\n"},
        {"an empty JSON array", " [ ] ", ""},
    };
    for (const Readable& c : cases) {
        SCOPED_TRACE(c.name);
        // A ReadError is caught here so that one refused input is reported with its place and the
        // loop goes on. If it escaped, it would end the test and the remaining cases would not
        // run.
        try {
            EXPECT_EQ(Describe(ReadPlan(c.text)), c.rows);
        } catch (const ReadError& error) {
            ADD_FAILURE() << error.line << ": " << error.where << ": " << error.what();
        }
    }
}

// One input that must be refused, with the place the user is sent to.
struct Refused {
    const char* name;
    // A hex escape in a literal takes in all hex digits that follow it, so the case with \xBC
    // before the letter f splits the literal there. Joined up, the f would become part of the
    // escape.
    std::string text;
    // For a fault in a cell's value this is the line its row starts on, even if the quoted cell
    // runs on to the next line.
    std::size_t line;
    // Compared in full. Syntax faults give "character N", counted from 1 within the line. Faults
    // in the header's cells and in the cell count give "column N". Faults in a value give the
    // column's name, and a missing mac column gives "header".
    std::string where;
    std::string message; // a part of it
};

TEST(PlanReaderTest, SaysWhereARowCannotBeRead) {
    // The character positions can be counted by hand. In 02-00-00-00-00-01,"abc the MAC fills
    // characters 1 to 17 and the comma is 18, so the quote that was never closed is 19. An
    // unclosed JSON string is placed differently, at the end of the text: [{"mac": "02-00 has 15
    // characters, and the error names 16. Where the cell count is wrong, the column number is the
    // count of cells found, 2 in both cases.
    const Refused cases[] = {
        {"an empty file", "", 1, "character 1", "a plan starts with a header row"},
        {"a misspelt column, which must not be skipped silently", "mac,ip,gatway\n", 1, "column 3",
         "unknown column 'gatway' (a plan has mac, ip, mask, gateway, dhcp, hostname"},
        {"cells separated by ';' as some spreadsheets save", "mac;ip\n", 1, "column 1",
         "cells are separated by ','"},
        {"cells separated by tabs as some spreadsheets save", "mac\tip\n", 1, "column 1",
         "unknown column 'mac\\x09ip' (a plan has mac, ip, mask, gateway, dhcp, hostname, dns1, "
         "dns2); cells are separated by ','"},
        {"a column twice", "mac,ip,ip\n", 1, "column 3", "column 'ip' stands twice"},
        {"a column twice in two cases", "mac,ip,IP\n", 1, "column 3", "column 'IP' stands twice"},
        {"no MAC column", "ip\n192.0.2.5\n", 1, "header", "no mac column"},
        {"too few cells", "mac,ip,mask\n02-00-00-00-00-01,192.0.2.5\n", 2, "column 2",
         "2 cells where the header has 3"},
        {"too many cells", "mac\n02-00-00-00-00-01,x\n", 2, "column 2",
         "2 cells where the header has 1"},
        {"an address out of range",
         "mac,ip\n02-00-00-00-00-01,192.0.2.5\n02-00-00-00-00-02,"
         "192.0.2.300\n",
         3, "column ip", "'192.0.2.300' is not a dotted-decimal IPv4 address"},
        {"an address with a leading zero, read as octal elsewhere",
         "mac,dns1\n02-00-00-00-00-01,192.0.2.010\n", 2, "column dns1", "'192.0.2.010'"},
        {"a mask with a hole", "mac,mask\n02-00-00-00-00-01,255.0.255.0\n", 2, "column mask",
         "is not a subnet mask"},
        {"DHCP neither on nor off", "mac,dhcp\n02-00-00-00-00-01,yes\n", 2, "column dhcp",
         "'yes' is neither on nor off"},
        {"a host name that would end its segment early",
         "mac,hostname\n02-00-00-00-00-01,\"a;IP = 10.0.0.1\"\n", 2, "column hostname",
         "contains ';'"},
        {"a host name the card would get with '?'",
         "mac,hostname\n02-00-00-00-00-01,pr\xC3\xBC"
         "f\n",
         2, "column hostname", "outside 7-bit ASCII"},
        {"a host name with a space the card's reply would drop",
         "mac,hostname\n02-00-00-00-00-01,\" x\"\n", 2, "column hostname",
         "starts or ends with a space"},
        {"a host name with a line end in quotes", "mac,hostname\n02-00-00-00-00-01,\"a\nb\"\n", 2,
         "column hostname", "control character"},
        {"a row without its MAC", "mac,ip\n,192.0.2.5\n", 2, "column mac", "no MAC"},
        {"a MAC with ';'", "mac\n\"02;00\"\n", 2, "column mac", "contains ';'"},
        {"a quote never closed, named where it opened", "mac,hostname\n02-00-00-00-00-01,\"abc\n\n",
         2, "character 19", "never closed"},
        {"a quote inside an unquoted cell", "mac,hostname\n02-00-00-00-00-01,a\"b\n", 2,
         "character 20", "a quote inside a cell"},
        {"text after a closing quote", "mac\n\"02-00-00-00-00-01\"x\n", 2, "character 20",
         "text after a quoted cell's closing quote"},
        {"the line counts quoted line ends and CRLF",
         "mac,ip\r\n02-00-00-00-00-01,\"1\n2\"\r\n02-00-00-00-00-02,x\r\n", 2, "column ip",
         "'1\n2'"},
        {"JSON that is not an array", "{\"mac\": \"02-00-00-00-00-01\"}", 1, "character 1",
         "a plan in JSON is an array of objects"},
        {"a JSON number", "[{\"mac\": \"02-00-00-00-00-01\",\n \"dhcp\": 1}]", 2, "character 10",
         "the value of \"dhcp\" must be a string or null"},
        {"a nested JSON value", "[{\"mac\": [\"02-00-00-00-00-01\"]}]", 1, "character 10",
         "must be a string or null"},
        {"an unknown JSON member", "[\n{\"mac\": \"02-00-00-00-00-01\", \"gw\": \"192.0.2.1\"}]", 2,
         "column gw", "unknown column 'gw'"},
        {"a JSON member twice",
         "[{\"mac\": \"02-00-00-00-00-01\", \"ip\": \"192.0.2.5\", \"ip\": \"192.0.2.6\"}]", 1,
         "column ip", "given twice"},
        {"a JSON object without its MAC", "[{\"ip\": \"192.0.2.5\"}]", 1, "column mac", "no MAC"},
        {"a JSON MAC of null", "[{\"mac\": null}]", 1, "column mac", "no MAC"},
        {"text after the JSON array", "[]\n[]", 2, "character 1", "text after the array"},
        {"a JSON string never closed", "[{\"mac\": \"02-00", 1, "character 16", "never closed"},
        {"a lone surrogate in JSON", "[{\"mac\": \"\\ud800x\"}]", 1, "character 17",
         "a high surrogate without its low one"},
        {"a raw control character in a JSON string", "[{\"mac\": \"a\tb\"}]", 1, "character 12",
         "a control character"},
        {"a missing comma in JSON", "[{\"mac\": \"a\"} {\"mac\": \"b\"}]", 1, "character 15",
         "',' or ']' is expected"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto rows = ReadPlan(c.text);
            // Reaching this line is the failure, since ReadPlan should have thrown. The rows are
            // printed to show what the reader made of the input, and the loop then goes on to the
            // next case.
            ADD_FAILURE() << "read as:\n" << Describe(rows);
        } catch (const ReadError& error) {
            EXPECT_EQ(error.line, c.line);
            EXPECT_EQ(error.where, c.where);
            // Only a part has to match, so the wording around it can change freely. The full
            // message is printed when the part is not found.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Reads a plan, writes it in each format and reads that text again; both readings must describe
// the same rows.
TEST(PlanReaderTest, WhatIsWrittenReadsBackTheSame) {
    // The cells are chosen to be easy to lose: a host name with a comma and quotes, a MAC whose
    // outer blanks survive only because it is quoted, a space inside a cell, and empty cells that
    // must stay unset rather than turn into values.
    const std::string plan =
        "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
        "02-00-00-00-00-01,192.0.2.5,255.255.255.0,192.0.2.1,on,\"a,\"\"b\"\"\",,\n"
        "\" 02 \",,,,,x y,192.0.2.53,0.0.0.0\n";
    const auto rows = ReadPlan(plan);
    for (const PlanFormat format : {PlanFormat::Csv, PlanFormat::Json}) {
        const std::string written = WritePlan(rows, format);
        SCOPED_TRACE(written);
        auto again = ReadPlan(written);
        // The loop below indexes again by the positions of rows, so a different size has to end
        // the test here.
        ASSERT_EQ(again.size(), rows.size());
        // A line number belongs to the text a row was read from and not to the plan. Describe
        // prints it, so the first reading's numbers are copied over; otherwise the comparison
        // would also depend on how WritePlan lays out its lines.
        for (std::size_t i = 0; i < rows.size(); ++i)
            again[i].line = rows[i].line;
        EXPECT_EQ(Describe(again), Describe(rows));
    }
}

// The input names three columns in another order. The output still has all eight in the fixed
// order, and the columns that were not given are written as empty cells.
TEST(PlanReaderTest, WrittenCsvAndJsonHaveEveryColumnInOrder) {
    const auto rows = ReadPlan("mac,dhcp,ip\n02-00-00-00-00-01,on,192.0.2.5\n");
    const std::string csv = WritePlan(rows, PlanFormat::Csv);
    // DHCP is written in lower case here, although Describe shows the same setting as ON. Both
    // spellings are accepted on reading.
    EXPECT_EQ(csv, "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2\n"
                   "02-00-00-00-00-01,192.0.2.5,,,on,,,\n");
    const std::string json = WritePlan(rows, PlanFormat::Json);
    // An unset setting is written as an empty string and not as null. The reader treats the two
    // alike, so either would keep the card's value.
    EXPECT_EQ(json, "[\n  {\"mac\": \"02-00-00-00-00-01\", \"ip\": \"192.0.2.5\", "
                    "\"mask\": \"\", \"gateway\": \"\", \"dhcp\": \"on\", \"hostname\": "
                    "\"\", \"dns1\": \"\", \"dns2\": \"\"}\n]\n");
}

} // namespace
} // namespace norvane::commission
