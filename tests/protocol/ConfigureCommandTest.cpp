/*
 * Pins the exact text of the configure command and its form on the wire. WorkedExample supplies a
 * complete entry, each case edits a fresh copy of it, and BuildConfigureCommand must return the
 * expected string character for character. EncodeWire then turns that string into one byte per
 * UTF-16 unit.
 */
#include "ConfigureCommand.h"

#include "WireEncoding.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace norvane {
namespace {

Anybus WorkedExample() {
    Anybus entry;
    entry.mac = u"02-00-00-00-00-01";
    entry.pswd = u"";
    entry.change_password = false;
    entry.ip = u"192.0.2.10";
    entry.sn = u"255.255.255.0";
    entry.gw = u"192.0.2.1";
    entry.dhcp = u"OFF";
    entry.hn = u"press-7";
    entry.dns1 = u"192.0.2.53";
    entry.dns2 = u"0.0.0.0";
    // Never sent.
    entry.reply = u"Protocol version = 1";
    entry.protocol_version = u"1";
    entry.fb_type = u"EtherNet/IP";
    entry.module_version = u"3.02";
    // Differs from ip, so a command built from the wrong field would not match.
    entry.old_ip = u"192.0.2.99";
    return entry;
}

// The order of the items and their punctuation are fixed: a colon follows Configure and Password,
// an equals sign with spaces the other keys, and a semicolon ends every item, the last one too.
// CASES copies this string at start-up, so it must stay defined above CASES.
const std::u16string WORKED_COMMAND =
    u"Configure: 02-00-00-00-00-01;Password: ;IP = 192.0.2.10;SN = 255.255.255.0;"
    u"GW = 192.0.2.1;DHCP = OFF;HN = press-7;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0;";

TEST(ConfigureCommand, WorkedExampleIsTheGolden147Bytes) {
    const std::u16string command = BuildConfigureCommand(WorkedExample());
    EXPECT_EQ(command, WORKED_COMMAND);
    // The MAC item takes 29 bytes, the empty password 11, IP, SN and GW 50, DHCP and HN 24, and
    // the two DNS items 33, which makes 147.
    EXPECT_EQ(EncodeWire(command).size(), 147u);
}

struct CommandCase {
    const char* name;
    // Changes only what the case is about; everything else in the expected text comes from
    // WorkedExample.
    std::function<void(Anybus&)> edit;
    std::u16string expected;
};

const CommandCase CASES[] = {
    {"a new password goes between the password and the address",
     [](Anybus& e) {
         e.pswd = u"old";
         e.change_password = true;
         e.new_password = u"fresh";
     },
     u"Configure: 02-00-00-00-00-01;Password: old;New Password = fresh;IP = 192.0.2.10;"
     u"SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;HN = press-7;DNS1 = 192.0.2.53;"
     u"DNS2 = 0.0.0.0;"},
    {"a typed new password is not sent while change_password is false",
     [](Anybus& e) { e.new_password = u"fresh"; }, WORKED_COMMAND},
    {"an empty new password is sent as its key and a semicolon",
     [](Anybus& e) { e.change_password = true; },
     u"Configure: 02-00-00-00-00-01;Password: ;New Password = ;IP = 192.0.2.10;"
     u"SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;HN = press-7;DNS1 = 192.0.2.53;"
     u"DNS2 = 0.0.0.0;"},
    {"empty values leave their keys followed by a semicolon",
     [](Anybus& e) { e.ip = e.sn = e.gw = e.hn = e.dns1 = e.dns2 = u""; },
     u"Configure: 02-00-00-00-00-01;Password: ;IP = ;SN = ;GW = ;DHCP = OFF;HN = ;DNS1 = ;"
     u"DNS2 = ;"},
    {"a value with a semicolon or ' = ' is sent unchanged", [](Anybus& e) { e.hn = u"a;b = c"; },
     u"Configure: 02-00-00-00-00-01;Password: ;IP = 192.0.2.10;SN = 255.255.255.0;"
     u"GW = 192.0.2.1;DHCP = OFF;HN = a;b = c;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0;"},
};

TEST(ConfigureCommand, Cases) {
    for (const CommandCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Anybus entry = WorkedExample();
        c.edit(entry);
        EXPECT_EQ(BuildConfigureCommand(entry), c.expected);
    }
}

// The accented letter is one UTF-16 unit and becomes one question mark. The character above U+FFFF
// is a surrogate pair and becomes two, so the wire size still equals the string's length.
TEST(ConfigureCommand, CharactersAboveAsciiBecomeQuestionMarksOnTheWire) {
    Anybus entry = WorkedExample();
    entry.hn = u"pr\u00E9ss\U0001F600";
    const Bytes wire = EncodeWire(BuildConfigureCommand(entry));
    const std::string text(wire.begin(), wire.end());
    EXPECT_NE(text.find("HN = pr?ss??;"), std::string::npos);
    EXPECT_EQ(wire.size(), BuildConfigureCommand(entry).size());
}

} // namespace
} // namespace norvane
