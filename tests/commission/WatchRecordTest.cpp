/*
 * Fixes the text of the record a watch leaves behind: the header, one line for each assignment,
 * and how that text reads back as a plan. The tests build assignments with Handed, set the outcome
 * they need and compare whole lines. The record is a plan's columns followed by old_ip, result,
 * order_uncertain and time, which is why ReadPlan can take it as input.
 */
#include "WatchRecord.h"

#include "PlanReader.h"
#include "PlanRows.h"
#include "ReplyFields.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// Handed stores the address of the returned entry in its cells, so this must refer to the table's
// own element and not to a copy. A member without an entry throws, as there is nothing to refer
// to.
const ReplyField& Column(std::u16string Anybus::*member) {
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.member == member)
            return field;
    throw std::logic_error("no such column");
}

// Only ip, dhcp and hn are given, so mask, gateway and both DNS columns come out empty in the
// record. The result stays unset until a test sets it.
Assignment Handed(const char16_t* mac, const char16_t* ip, const char16_t* name) {
    Assignment assignment;
    assignment.row = {0,
                      mac,
                      {{&Column(&Anybus::ip), ip, 0},
                       {&Column(&Anybus::dhcp), u"OFF", 0},
                       {&Column(&Anybus::hn), name, 0}}};
    assignment.old_ip = u"192.168.0.10";
    return assignment;
}

// 2026-03-01 08:15:02.250 UTC.
const auto TIME = std::chrono::system_clock::time_point(std::chrono::milliseconds(1772352902250));

TEST(WatchRecordTest, EachLineIsThePlanRowWithWhatBecameOfIt) {
    Assignment applied = Handed(u"02-00-00-00-00-01", u"192.0.2.101", u"line-01");
    applied.result = ApplyResult::Applied;
    Assignment awaited = Handed(u"02-00-00-00-00-02", u"192.0.2.102", u"=line-02");
    // This one has no result, which the record writes as "sent"; the flag becomes "yes".
    awaited.order_uncertain = true;

    EXPECT_EQ(RecordHeader(),
              "mac,ip,mask,gateway,dhcp,hostname,dns1,dns2,old_ip,result,order_uncertain,time");
    EXPECT_EQ(RecordLine(applied, TIME),
              "02-00-00-00-00-01,192.0.2.101,,,off,line-01,,,192.168.0.10,applied,no,"
              "2026-03-01T08:15:02.250Z");
    // The plan's own CSV guard holds for the record's cells.
    EXPECT_EQ(RecordLine(awaited, TIME),
              "02-00-00-00-00-02,192.0.2.102,,,off,\"'=line-02\",,,192.168.0.10,sent,yes,"
              "2026-03-01T08:15:02.250Z");
}

TEST(WatchRecordTest, ARecordReadsBackAsThePlanOfWhatWasHandedOut) {
    Assignment first = Handed(u"02-00-00-00-00-01", u"192.0.2.101", u"line-01");
    first.result = ApplyResult::Applied;
    Assignment second = Handed(u"02-00-00-00-00-02", u"192.0.2.102", u"line-02");
    second.result = ApplyResult::Gone;
    std::string record = RecordHeader() + "\r\n" + RecordLine(first, TIME) + "\r\n" +
                         RecordLine(second, TIME) + "\r\n";
    // The outcome does not filter the plan: the second card ended as Gone and its row is still
    // there.
    EXPECT_EQ(testing::Describe(ReadPlan(record)),
              "2 02-00-00-00-00-01 ip=192.0.2.101 dhcp=OFF hostname=line-01\n"
              "3 02-00-00-00-00-02 ip=192.0.2.102 dhcp=OFF hostname=line-02\n");
    // A spreadsheet that capitalised the headings still gives a plan.
    for (const char* column : {"Old_IP", "RESULT", "Order_Uncertain", "Time"})
        EXPECT_TRUE(IsRecordColumn(column)) << column;
    // The whole name has to match apart from case; beginning with "time" is not enough.
    EXPECT_FALSE(IsRecordColumn("times"));
}

} // namespace
} // namespace norvane::commission
