#include "DisplayText.h"
#include "ExportPlan.h"
#include "PlanReader.h"
#include "PlanRows.h"
#include "PlanWriter.h"
#include "ReadError.h"
#include "ReplyValues.h"
#include "TextConversion.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace norvane::commission {
namespace {

using testing::Describe;
using testing::Heard;
using testing::ReplyValue;
using testing::ReplyValues;
using testing::ReplyWith;

// The rows as read, lines left out: a file's lines are not the rows' of a scan.
std::string Unnumbered(std::vector<PlanRow> rows) {
    for (PlanRow& row : rows)
        row.line = 0;
    return Describe(rows);
}

// Each value in the MAC of one card and in one other item of each of the others.
ScanResult CardsReporting(const std::string& value) {
    ScanResult scan;
    scan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
    scan.own = scan.locals;
    scan.cards.push_back(Heard(ReplyWith("", "192.0.2.50", "MAC", value)));
    const char* const keys[] = {"HN", "IP", "SN", "GW", "DHCP", "DNS1", "DNS2"};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        scan.cards.push_back(Heard(ReplyWith("02-00-00-00-00-1" + std::to_string(i),
                                             "192.0.2.6" + std::to_string(i), keys[i], value)));
    return scan;
}

TEST(PlanRoundTripTest, AnExportOfEveryValueAReplyCanCarryReadsBackAsItWasWritten) {
    for (const ReplyValue& value : ReplyValues()) {
        SCOPED_TRACE(value.name);
        const ScanResult scan = CardsReporting(value.bytes);
        const ExportedPlan plan = ExportPlan(scan);

        ASSERT_EQ(plan.rows.size(), scan.cards.size() - (value.names_a_card ? 0 : 1));
        ASSERT_EQ(plan.left_out.size(), value.names_a_card ? 0u : 1u);
        if (!value.names_a_card) {
            EXPECT_EQ(plan.left_out[0].find("card " + EscapeForDisplay(scan.cards[0].card.mac) +
                                            " is left out of the plan: its MAC "),
                      0u)
                << plan.left_out[0];
        }
        // Every value stands as the card reports it, or is left empty with a word.
        for (const PlanRow& row : plan.rows) {
            const auto card =
                std::find_if(scan.cards.begin(), scan.cards.end(),
                             [&](const ScannedCard& c) { return c.card.mac == row.mac; });
            ASSERT_NE(card, scan.cards.end());
            for (const PlanCell& cell : row.settings)
                EXPECT_EQ(cell.value, card->card.*cell.field->member) << cell.field->plan;
            for (const ReplyField* column : PlanColumns()) {
                const bool given =
                    column->member == &Anybus::mac ||
                    std::any_of(row.settings.begin(), row.settings.end(),
                                [&](const PlanCell& cell) { return cell.field == column; });
                const bool left_empty = std::any_of(
                    plan.left_empty.begin(), plan.left_empty.end(), [&](const LeftEmpty& left) {
                        return left.mac == row.mac && left.column == column;
                    });
                const bool empty = (card->card.*column->member).empty(); // kept by an empty cell
                EXPECT_TRUE(given || left_empty || empty) << ToUtf8(row.mac) << " " << column->plan;
                EXPECT_FALSE(given && left_empty) << ToUtf8(row.mac) << " " << column->plan;
            }
        }

        for (const PlanFormat format : {PlanFormat::Csv, PlanFormat::Json}) {
            const std::string written = WritePlan(plan.rows, format);
            SCOPED_TRACE(EscapeBytesForDisplay(written));
            std::vector<PlanRow> read;
            ASSERT_NO_THROW(read = ReadPlan(written));
            EXPECT_EQ(Unnumbered(read), Unnumbered(plan.rows));
        }
    }
}

// The rule that leaves a card out is the reader's: a plan naming such a MAC cannot be read.
TEST(PlanRoundTripTest, AMacNoPlanCanNameIsOneThePlanReaderRefuses) {
    for (const ReplyValue& value : ReplyValues()) {
        SCOPED_TRACE(value.name);
        const std::u16string mac = Heard(ReplyWith("", "192.0.2.50", "MAC", value.bytes)).card.mac;
        EXPECT_EQ(!LeftOutOfPlan(mac), value.names_a_card);
        if (mac.empty())
            continue; // a row without its MAC cannot be written at all
        for (const PlanFormat format : {PlanFormat::Csv, PlanFormat::Json}) {
            const std::string written = WritePlan({{0, mac, {}}}, format);
            if (value.names_a_card)
                EXPECT_EQ(ReadPlan(written).at(0).mac, mac);
            else
                EXPECT_THROW(ReadPlan(written), ReadError);
        }
    }
}

} // namespace
} // namespace norvane::commission
