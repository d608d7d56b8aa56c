/*
 * Scan feeds scripted card replies to AdmitReply one at a time and keeps the running count, as
 * AdmitReply only reports what became of each reply. The count is also the index of the next free
 * entry, so it rises for a new card alone. Each test then looks at the count, the entries below it
 * or the number of comparisons made.
 */
#include "Admission.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norvane {
namespace {

// Takes the whole MAC item, not just its value, so that a case can send one with nothing or only
// spaces after the equals sign.
std::u16string ReplyWith(std::u16string mac_item, std::u16string_view ip = u"192.0.2.10") {
    return u"Protocol version = 1.1;" + mac_item + u";IP = " + std::u16string(ip);
}

std::u16string Card(std::u16string_view mac, std::u16string_view ip = u"192.0.2.10") {
    return ReplyWith(u"MAC = " + std::u16string(mac), ip);
}

// Feeds the replies as a scan does and returns the running count.
std::size_t Scan(DeviceTable& devices, const std::vector<std::u16string>& replies,
                 int* comparisons = nullptr) {
    std::size_t n = 0;
    for (const std::u16string& reply : replies) {
        auto count = [comparisons] {
            if (comparisons)
                ++*comparisons;
        };
        // Raising n for a duplicate or a rejected reply would leave an unused entry between two
        // cards.
        if (AdmitReply(devices, n, reply, count) == Admission::New)
            ++n;
    }
    return n;
}

struct AdmissionCase {
    const char* name;
    std::vector<std::u16string> replies;
    std::vector<std::u16string> admitted_ips; // entries 0..n-1
};

const AdmissionCase CASES[] = {
    {"a card answering twice keeps its first reply",
     {Card(u"02-00-00-00-00-0a", u"192.0.2.1"), Card(u"02-00-00-00-00-0a", u"192.0.2.2")},
     {u"192.0.2.1"}},
    {"MACs differing only in case are two cards",
     {Card(u"02-00-00-00-00-0a", u"192.0.2.1"), Card(u"02-00-00-00-00-0A", u"192.0.2.2")},
     {u"192.0.2.1", u"192.0.2.2"}},
    {"two replies without a MAC item are one card",
     {u"Protocol version = 1;IP = 192.0.2.1", u"Protocol version = 1;IP = 192.0.2.2"},
     {u"192.0.2.1"}},
    {"two empty MACs are one card",
     {ReplyWith(u"MAC =", u"192.0.2.1"), ReplyWith(u"MAC =   ", u"192.0.2.2")},
     {u"192.0.2.1"}},
    {"a rejected reply leaves no gap",
     {Card(u"02-00-00-00-00-01", u"192.0.2.1"), u"garbage",
      Card(u"02-00-00-00-00-02", u"192.0.2.2")},
     {u"192.0.2.1", u"192.0.2.2"}},
    {"a duplicate leaves no gap",
     {Card(u"02-00-00-00-00-01", u"192.0.2.1"), Card(u"02-00-00-00-00-01", u"192.0.2.9"),
      Card(u"02-00-00-00-00-02", u"192.0.2.2")},
     {u"192.0.2.1", u"192.0.2.2"}},
};

TEST(Admission, Cases) {
    for (const AdmissionCase& c : CASES) {
        SCOPED_TRACE(c.name);
        DeviceTable devices;
        const std::size_t n = Scan(devices, c.replies);
        // Stops the case on a wrong count, as the loop below would otherwise index past the end of
        // admitted_ips.
        ASSERT_EQ(n, c.admitted_ips.size());
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(devices[i].ip, c.admitted_ips[i]);
    }
}

TEST(Admission, RunsTheCallbackAfterEveryComparison) {
    DeviceTable devices;
    int comparisons = 0;
    // New cards compare with 0, 1 and 2 entries; the duplicate of entry 1 stops at it.
    Scan(devices,
         {Card(u"02-00-00-00-00-01"), Card(u"02-00-00-00-00-02"), Card(u"02-00-00-00-00-03"),
          Card(u"02-00-00-00-00-02")},
         &comparisons);
    EXPECT_EQ(comparisons, 0 + 1 + 2 + 2);
}

TEST(Admission, NewTableIsEmpty) {
    DeviceTable devices;
    ASSERT_EQ(devices.size(), 254u);
    for (const Anybus& entry : devices) {
        EXPECT_TRUE(entry.reply.empty() && entry.mac.empty() && entry.new_password.empty());
        EXPECT_FALSE(entry.change_password);
    }
}

// The 300 names are distinct: i / 26 picks the capital and i % 26 the small letter, so 0 gives
// card-Aa, 253 gives card-Jt and 299 gives card-Ln. The last 46 replies therefore find the table
// full.
TEST(Admission, EntryTwoHundredFiftyThreeIsTheLastOneWritten) {
    DeviceTable devices;
    std::vector<std::u16string> replies;
    for (int i = 0; i < 300; ++i)
        replies.push_back(Card(u"card-" + std::u16string(1, char16_t(u'A' + i / 26)) +
                               std::u16string(1, char16_t(u'a' + i % 26))));
    EXPECT_EQ(Scan(devices, replies), 254u);
    EXPECT_EQ(devices[253].reply, replies[253]);
    // With 254 entries in use the next index would be 254, one past the end. This MAC is in no
    // entry, so the answer is about room and not about a duplicate.
    EXPECT_EQ(AdmitReply(devices, 254, replies[254], {}), Admission::NoRoom);
    EXPECT_EQ(devices[253].reply, replies[253]);
}

} // namespace
} // namespace norvane
