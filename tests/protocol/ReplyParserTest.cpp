/*
 * Pins how the text of a device's reply is split into the fields of an Anybus entry. Each case
 * puts a reply into an entry prefilled with marker values, runs ParseReply on it and ReadReply on
 * a second, equal entry, and compares the fields. There are three outcomes: a text without the
 * marker leaves the entry alone, a bad segment stops the reading but keeps what came before it,
 * and a good reply is read to its end. Fields that were not read hold N/A in the last two.
 */
#include "ReplyParser.h"

#include "ReplyFields.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace norvane {
namespace {

using Field = std::u16string Anybus::*;
using FieldValues = std::vector<std::pair<Field, std::u16string>>;

const std::u16string FULL_REPLY =
    u"Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02;"
    u"MAC = 02-00-00-00-00-01;IP = 192.0.2.10;SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;"
    u"PSWD = OFF;HN = press-7;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0";

// Kept in the order of FULL_REPLY, because FIELDS_UP_TO_MAC is cut from the front of this list.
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

// The first four pairs, protocol version to MAC. The cases that damage the IP item expect exactly
// these, since reading stops right after MAC. Moving an entry of FULL_FIELDS changes what they
// expect.
const FieldValues FIELDS_UP_TO_MAC(FULL_FIELDS.begin(), FULL_FIELDS.begin() + 4);

// Built by count, because a literal added to a string ends at its first NUL and would lose it.
const std::u16string NUL(1, u'\0');

struct ParseCase {
    const char* name;
    std::u16string reply;
    ReplyReading outcome; // Unreadable: the fields given were read, every other one is "N/A"
    FieldValues fields;
};

std::u16string Replace(std::u16string text, std::u16string_view from, std::u16string_view to) {
    // Replaces the first match alone. The searched text must occur: otherwise find returns npos
    // and replace throws std::out_of_range while CASES is being initialized, before any test runs.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The marker, with its trailing space, may stand anywhere in the text, so items can come in any
// order. The search for a semicolon ends at a NUL, which is why "1.1", NUL and ";FB type = X"
// together form one value. A final semicolon is accepted only as the very last character: with CR
// LF, spaces or a NUL behind it, another segment begins that matches no key. By then all twelve
// fields have been read, so those cases expect Unreadable together with FULL_FIELDS.
const ParseCase CASES[] = {
    {"all twelve items in key order", FULL_REPLY, ReplyReading::Read, FULL_FIELDS},
    {"a final semicolon is allowed", FULL_REPLY + u";", ReplyReading::Read, FULL_FIELDS},
    {"items in another order, marker in the second segment",
     u"MAC = 02-00-00-00-00-01;Protocol version = 1.1;IP = 192.0.2.10",
     ReplyReading::Read,
     {{&Anybus::mac, u"02-00-00-00-00-01"},
      {&Anybus::protocol_version, u"1.1"},
      {&Anybus::ip, u"192.0.2.10"}}},
    {"missing items hold N/A",
     u"Protocol version = 1.1;MAC = 02-00-00-00-00-01",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1.1"}, {&Anybus::mac, u"02-00-00-00-00-01"}}},
    {"a single segment without any semicolon",
     u"Protocol version = 2.31",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"2.31"}}},
    {"unknown item between MAC and IP rejects at that point",
     Replace(FULL_REPLY, u";IP =", u";Serial = 7;IP ="), ReplyReading::Unreadable,
     FIELDS_UP_TO_MAC},
    {"a segment with a leading space rejects", Replace(FULL_REPLY, u";IP =", u"; IP ="),
     ReplyReading::Unreadable, FIELDS_UP_TO_MAC},
    {"a key in lower case rejects", Replace(FULL_REPLY, u";IP =", u";ip ="),
     ReplyReading::Unreadable, FIELDS_UP_TO_MAC},
    {"a key without the space before = rejects", Replace(FULL_REPLY, u";IP =", u";IP="),
     ReplyReading::Unreadable, FIELDS_UP_TO_MAC},
    {"a key with two spaces before = rejects", Replace(FULL_REPLY, u";IP =", u";IP  ="),
     ReplyReading::Unreadable, FIELDS_UP_TO_MAC},
    {"a value may follow = directly",
     u"Protocol version = 1;MAC =02-00-00-00-00-01",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::mac, u"02-00-00-00-00-01"}}},
    {"an empty value with and without its space",
     u"Protocol version = 1;HN = ;DNS1 =",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u""}, {&Anybus::dns1, u""}}},
    {"spaces and = inside a value remain, control characters around it go",
     u"Protocol version = 1;HN = \t a = b  c \r\n",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"a = b  c"}}},
    {"U+007F at the end of a value is kept",
     u"Protocol version = 1;HN = x\u007F",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"x\u007F"}}},
    {"a doubled key keeps the later value",
     u"Protocol version = 1;IP = 192.0.2.1;IP = 192.0.2.2",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::ip, u"192.0.2.2"}}},
    {"two semicolons in a row make an empty segment",
     u"Protocol version = 1;;IP = 192.0.2.1",
     ReplyReading::Unreadable,
     {{&Anybus::protocol_version, u"1"}}},
    {"a semicolon at the very start makes an empty segment",
     u";Protocol version = 1",
     ReplyReading::Unreadable,
     {}},
    {"NUL, CR LF and spaces after the last value are trimmed",
     u"Protocol version = 1;HN = press-7" + NUL + u"\r\n  ",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"press-7"}}},
    {"a final semicolon followed by CR LF rejects", FULL_REPLY + u";\r\n", ReplyReading::Unreadable,
     FULL_FIELDS},
    {"a final semicolon followed by spaces rejects", FULL_REPLY + u";   ", ReplyReading::Unreadable,
     FULL_FIELDS},
    {"a final semicolon followed by a lone NUL rejects", FULL_REPLY + u";" + NUL,
     ReplyReading::Unreadable, FULL_FIELDS},
    {"a NUL hides every later semicolon",
     u"Protocol version = 1.1" + NUL + u";FB type = X",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1.1" + NUL + u";FB type = X"}}},
    {"a NUL in a later segment hides the semicolons after it",
     u"Protocol version = 1;HN = a" + NUL + u";x;IP = 1",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"a" + NUL + u";x;IP = 1"}}},
    {"a text that begins with NUL has no separator",
     NUL + u"Protocol version = 1;IP = 1",
     ReplyReading::Unreadable,
     {}},
    {"the marker without its trailing space fails the first check",
     u"Protocol version =1.1;MAC = 02-00-00-00-00-01",
     ReplyReading::NotAReply,
     {}},
    {"an empty text fails the first check", u"", ReplyReading::NotAReply, {}},
    {"a text without the marker fails the first check",
     u"Module Scan.",
     ReplyReading::NotAReply,
     {}},
    {"bytes above 0x7F are stored as question marks",
     u"Protocol version = 1;HN = pr\uFFFDss\uFFFD",
     ReplyReading::Read,
     {{&Anybus::protocol_version, u"1"}, {&Anybus::hn, u"pr?ss?"}}},
};

// Fills the fields with values the parser would not produce from these replies, so that a field
// left untouched ("before") can be told from one reset to N/A. The password members start as if
// the user had typed a change, which makes their reset visible.
Anybus EntryHolding(const std::u16string& reply) {
    Anybus entry;
    for (const ReplyField& f : REPLY_FIELDS)
        entry.*f.member = u"before";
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

        // ParseReply returns false for both Unreadable and NotAReply; the outcome of ReadReply
        // below tells the two apart.
        EXPECT_EQ(ParseReply(entry), c.outcome == ReplyReading::Read);
        // A fresh entry is needed because the first one has already been changed by ParseReply.
        Anybus read = EntryHolding(c.reply);
        EXPECT_EQ(ReadReply(read), c.outcome);
        for (const ReplyField& f : REPLY_FIELDS)
            EXPECT_EQ(read.*f.member, entry.*f.member) << "both write the same";

        // The raw text and old_ip survive every outcome, even one that resets the other fields.
        EXPECT_EQ(entry.reply, c.reply);
        EXPECT_EQ(entry.old_ip, before.old_ip);
        // Without the marker nothing may be written, so the fields still hold "before" and the
        // typed password change remains.
        if (c.outcome == ReplyReading::NotAReply) {
            for (const ReplyField& f : REPLY_FIELDS)
                EXPECT_EQ(entry.*f.member, before.*f.member);
            EXPECT_EQ(entry.new_password, before.new_password);
            EXPECT_TRUE(entry.change_password);
            continue;
        }
        // A field the case does not list must be N/A. With ";Serial = 7" inserted after MAC, the
        // four fields up to MAC keep their values, while IP and the rest are N/A although the
        // reply contains them.
        for (const ReplyField& f : REPLY_FIELDS) {
            std::u16string expected = u"N/A";
            for (const auto& [given, value] : c.fields)
                if (given == f.member)
                    expected = value;
            EXPECT_EQ(entry.*f.member, expected);
        }
        // The pending password change is dropped as soon as the marker is found, for an Unreadable
        // reply as well as for one read in full.
        EXPECT_EQ(entry.new_password, u"");
        EXPECT_FALSE(entry.change_password);
    }
}

} // namespace
} // namespace norvane
