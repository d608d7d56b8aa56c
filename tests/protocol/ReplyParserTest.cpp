#include "ReplyParser.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace norvane {
namespace {

using Field = std::u16string Anybus::*;
using FieldValues = std::vector<std::pair<Field, std::u16string>>;

const Field REPLY_FIELDS[] = {
    &Anybus::protocol_version,
    &Anybus::fb_type,
    &Anybus::module_version,
    &Anybus::mac,
    &Anybus::ip,
    &Anybus::sn,
    &Anybus::gw,
    &Anybus::dhcp,
    &Anybus::pswd,
    &Anybus::hn,
    &Anybus::dns1,
    &Anybus::dns2,
};

const std::u16string FULL_REPLY =
    u"Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02;"
    u"MAC = 02-00-00-00-00-01;IP = 192.0.2.10;SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;"
    u"PSWD = OFF;HN = press-7;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0";

const FieldValues FULL_FIELDS = {
    {&Anybus::protocol_version, u"1.1"},
    {&Anybus::fb_type, u"EtherNet/IP"},
    {&Anybus::module_version, u"3.02"},
    {&Anybus::mac, u"02-00-00-00-00-01"},
    {&Anybus::ip, u"192.0.2.10"},
    {&Anybus::sn, u"255.255.255.0"},
    {&Anybus::gw, u"192.0.2.1"},
    {&Anybus::dhcp, u"OFF"},
    {&Anybus::pswd, u"OFF"},
    {&Anybus::hn, u"press-7"},
    {&Anybus::dns1, u"192.0.2.53"},
    {&Anybus::dns2, u"0.0.0.0"},
};

const FieldValues FIELDS_UP_TO_MAC(FULL_FIELDS.begin(), FULL_FIELDS.begin() + 4);

const std::u16string NUL(1, u'\0');

enum class Outcome {
    Accepted,
    RejectedAfterInit, // fields given were read, every other reply field is "N/A"
    NothingWritten,    // the first check failed
};

struct ParseCase {
    const char* name;
    std::u16string reply;
    Outcome outcome;
    FieldValues fields;
};

std::u16string Replace(std::u16string text, std::u16string_view from, std::u16string_view to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

const ParseCase CASES[] = {
    {"all twelve items in key order", FULL_REPLY, Outcome::Accepted, FULL_FIELDS},
    {"a final semicolon is allowed", FULL_REPLY + u";", Outcome::Accepted, FULL_FIELDS},
    {"items in another order, marker in the second segment",
     u"MAC = 02-00-00-00-00-01;Protocol version = 1.1;IP = 192.0.2.10",
     Outcome::Accepted,
     {{&Anybus::mac, u"02-00-00-00-00-01"},
      {&Anybus::protocol_version, u"1.1"},
      {&Anybus::ip, u"192.0.2.10"}}},
    {"missing items hold N/A",
     u"Protocol version = 1.1;MAC = 02-00-00-00-00-01",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1.1"}, {&Anybus::mac, u"02-00-00-00-00-01"}}},
    {"a single segment without any semicolon",
     u"Protocol version = 2.31",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"2.31"}}},
    {"unknown item between MAC and IP rejects at that point",
     Replace(FULL_REPLY, u";IP =", u";Serial = 7;IP ="), Outcome::RejectedAfterInit,
     FIELDS_UP_TO_MAC},
    {"a segment with a leading space rejects", Replace(FULL_REPLY, u";IP =", u"; IP ="),
     Outcome::RejectedAfterInit, FIELDS_UP_TO_MAC},
    {"a key in lower case rejects", Replace(FULL_REPLY, u";IP =", u";ip ="),
     Outcome::RejectedAfterInit, FIELDS_UP_TO_MAC},
    {"a key without the space before = rejects", Replace(FULL_REPLY, u";IP =", u";IP="),
     Outcome::RejectedAfterInit, FIELDS_UP_TO_MAC},
    {"a key with two spaces before = rejects", Replace(FULL_REPLY, u";IP =", u";IP  ="),
     Outcome::RejectedAfterInit, FIELDS_UP_TO_MAC},
    {"a value may follow = directly",
     u"Protocol version = 1;MAC =02-00-00-00-00-01",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::mac, u"02-00-00-00-00-01"}}},
    {"an empty value with and without its space",
     u"Protocol version = 1;HN = ;DNS1 =",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u""}, {&Anybus::dns1, u""}}},
    {"spaces and = inside a value remain, control characters around it go",
     u"Protocol version = 1;HN = \t a = b  c \r\n",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"a = b  c"}}},
    {"U+007F at the end of a value is kept",
     u"Protocol version = 1;HN = x\u007F",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"x\u007F"}}},
    {"a doubled key keeps the later value",
     u"Protocol version = 1;IP = 192.0.2.1;IP = 192.0.2.2",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::ip, u"192.0.2.2"}}},
    {"two semicolons in a row make an empty segment",
     u"Protocol version = 1;;IP = 192.0.2.1",
     Outcome::RejectedAfterInit,
     {{&Anybus::protocol_version, u"1"}}},
    {"a semicolon at the very start makes an empty segment",
     u";Protocol version = 1",
     Outcome::RejectedAfterInit,
     {}},
    {"NUL, CR LF and spaces after the last value are trimmed",
     u"Protocol version = 1;HN = press-7" + NUL + u"\r\n  ",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"press-7"}}},
    {"a final semicolon followed by CR LF rejects", FULL_REPLY + u";\r\n",
     Outcome::RejectedAfterInit, FULL_FIELDS},
    {"a final semicolon followed by spaces rejects", FULL_REPLY + u";   ",
     Outcome::RejectedAfterInit, FULL_FIELDS},
    {"a final semicolon followed by a lone NUL rejects", FULL_REPLY + u";" + NUL,
     Outcome::RejectedAfterInit, FULL_FIELDS},
    {"a NUL hides every later semicolon",
     u"Protocol version = 1.1" + NUL + u";FB type = X",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1.1" + NUL + u";FB type = X"}}},
    {"a NUL in a later segment hides the semicolons after it",
     u"Protocol version = 1;HN = a" + NUL + u";x;IP = 1",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"a" + NUL + u";x;IP = 1"}}},
    {"a text that begins with NUL has no separator",
     NUL + u"Protocol version = 1;IP = 1",
     Outcome::RejectedAfterInit,
     {}},
    {"the marker without its trailing space fails the first check",
     u"Protocol version =1.1;MAC = 02-00-00-00-00-01",
     Outcome::NothingWritten,
     {}},
    {"an empty text fails the first check", u"", Outcome::NothingWritten, {}},
    {"a text without the marker fails the first check",
     u"Module Scan.",
     Outcome::NothingWritten,
     {}},
    {"bytes above 0x7F are stored as question marks",
     u"Protocol version = 1;HN = pr\uFFFDss\uFFFD",
     Outcome::Accepted,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"pr?ss?"}}},
};

Anybus EntryHolding(const std::u16string& reply) {
    Anybus entry;
    for (Field field : REPLY_FIELDS)
        entry.*field = u"before";
    entry.old_ip = u"192.0.2.99";
    entry.new_password = u"typed";
    entry.change_password = true;
    entry.reply = reply;
    return entry;
}

TEST(ReplyParser, Cases) {
    for (const ParseCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Anybus entry = EntryHolding(c.reply);
        const Anybus before = entry;

        EXPECT_EQ(ParseReply(entry), c.outcome == Outcome::Accepted);

        EXPECT_EQ(entry.reply, c.reply);
        EXPECT_EQ(entry.old_ip, before.old_ip);
        if (c.outcome == Outcome::NothingWritten) {
            for (Field field : REPLY_FIELDS)
                EXPECT_EQ(entry.*field, before.*field);
            EXPECT_EQ(entry.new_password, before.new_password);
            EXPECT_TRUE(entry.change_password);
            continue;
        }
        for (Field field : REPLY_FIELDS) {
            std::u16string expected = u"N/A";
            for (const auto& [given, value] : c.fields)
                if (given == field)
                    expected = value;
            EXPECT_EQ(entry.*field, expected);
        }
        EXPECT_EQ(entry.new_password, u"");
        EXPECT_FALSE(entry.change_password);
    }
}

} // namespace
} // namespace norvane
