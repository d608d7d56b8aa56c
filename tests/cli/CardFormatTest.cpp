/*
 * Renders one scan result as JSON, CSV and a table and checks the text that comes out. The fixture
 * builds a single card whose host name holds a comma, quotes, an escape character and a NUL, so
 * that each format has to deal with them in its own way. Tests change that result in place before
 * rendering it again. The main JSON and CSV checks compare the whole output, which makes key
 * order, column order and line ends part of what is fixed; the others look for fragments.
 */
#include "CardFormat.h"

#include "HostileCells.h"

#include <gtest/gtest.h>
#include <sstream>

namespace norvane::cli {
namespace {

class CardFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        result.locals = {{"eth0", "192.0.2.10", "255.255.255.0"}};
        Anybus card;
        card.protocol_version = u"1";
        card.fb_type = u"PROFINET IO";
        card.module_version = u"1.10";
        card.mac = u"02-00-00-00-00-01";
        card.ip = u"10.0.0.5";
        card.sn = u"255.0.0.0";
        card.gw = u"N/A";
        card.dhcp = u"OFF";
        card.pswd = u"ON";
        // The length is given because a string built from the pointer alone would stop at the NUL.
        // The 11 units are a, comma, quote, b, quote, escape, [, 2, J, NUL and z.
        card.hn = std::u16string(u"a,\"b\"\x1b[2J\0z", 11);
        card.dns1 = u"";
        card.dns2 = u"N/A";
        result.cards = {{card, 0, "192.0.2.77", 3250}};
    }

    std::string Written(OutputFormat format) {
        std::ostringstream out;
        WriteCards(out, result, format);
        return out.str();
    }

    commission::ScanResult result;
};

TEST_F(CardFormatTest, JsonHasEveryFieldUnderItsKeyWithValidEscapes) {
    EXPECT_EQ(
        Written(OutputFormat::Json),
        "[\n  {\"ip\": \"10.0.0.5\", \"sn\": \"255.0.0.0\", \"gw\": \"N/A\", \"dhcp\": \"OFF\", "
        "\"module_version\": \"1.10\", \"fb_type\": \"PROFINET IO\", \"mac\": "
        "\"02-00-00-00-00-01\", \"hn\": \"a,\\\"b\\\"\\u001b[2J\\u0000z\", \"pswd\": \"ON\", "
        "\"dns1\": \"\", \"dns2\": \"N/A\", \"protocol_version\": \"1\", \"local_address\": "
        "\"192.0.2.10\", \"in_subnet\": false, \"conflict\": false, \"source_address\": "
        "\"192.0.2.77\", "
        "\"source_port\": 3250}\n]\n");
}

TEST_F(CardFormatTest, CsvQuotesWhatNeedsQuotingAndKeepsTheValue) {
    // The NUL is joined on as a one-character string, since a literal would end there when
    // converted to std::string.
    EXPECT_EQ(Written(OutputFormat::Csv),
              "ip,sn,gw,dhcp,module_version,fb_type,mac,hn,pswd,dns1,dns2,protocol_version,"
              "local_address,in_subnet,conflict,source_address,source_port\n"
              "10.0.0.5,255.0.0.0,N/A,OFF,1.10,\"PROFINET IO\",02-00-00-00-00-01,"
              "\"a,\"\"b\"\"\x1b[2J" +
                  std::string(1, '\0') + "z\",ON,,N/A,1,192.0.2.10,false,false,192.0.2.77,3250\n");
}

TEST_F(CardFormatTest, CsvOfHostileTextStartsNoFormulaInAnySpreadsheet) {
    for (const testing::HostileCell& c : testing::HostileCells()) {
        SCOPED_TRACE(c.name);
        result.cards[0].card.hn = testing::CardText(c.value);
        result.cards[0].card.fb_type = result.cards[0].card.hn;
        const std::string csv = Written(OutputFormat::Csv);
        // Drops the header row, so the search and the formula check see card data alone.
        const std::string card = csv.substr(csv.find('\n') + 1);
        EXPECT_NE(card.find("1.10," + c.csv + ",02-00-00-00-00-01," + c.csv + ",ON,"),
                  std::string::npos)
            << card;
        EXPECT_EQ(testing::FormulasIn(card), std::vector<std::string>{});
    }
}

TEST_F(CardFormatTest, TheTableNeverSendsControlCharactersToTheTerminal) {
    const std::string table = Written(OutputFormat::Table);
    EXPECT_NE(table.find("a,\"b\"\\x1b[2J\\x00z"), std::string::npos) << table;
    EXPECT_EQ(table.find('\x1b'), std::string::npos);
    EXPECT_NE(table.find("192.0.2.10  NO           no\n"), std::string::npos) << table;
}

TEST_F(CardFormatTest, OneCardOrManyHaveTheSameShape) {
    // The second card's IP of N/A leaves the subnet question open: null in JSON, an empty field in
    // CSV.
    result.cards.push_back(result.cards[0]);
    result.cards[1].card.mac = u"02-00-00-00-00-02";
    result.cards[1].card.ip = u"N/A";
    const std::string json = Written(OutputFormat::Json);
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), 2);
    EXPECT_NE(json.find("},\n  {"), std::string::npos);
    EXPECT_NE(json.find("\"in_subnet\": null"), std::string::npos);
    EXPECT_NE(Written(OutputFormat::Csv).find(",192.0.2.10,,false,192.0.2.77,"), std::string::npos);
}

} // namespace
} // namespace norvane::cli
