/*
 * Checks ReadConfigureCommand against the program's BuildConfigureCommand: edited entries are
 * built into commands and must read back field for field, while malformed or shortened texts must
 * give nullopt. The reader is strict about the frame, meaning the keys, their order and the
 * closing semicolon, and lax about the values, which may be empty, padded or look like keys.
 */
#include "ConfigureRequest.h"

#include "Anybus.h"
#include "ConfigureCommand.h"

#include <functional>
#include <gtest/gtest.h>

namespace norvane::cardsim {
namespace {

Anybus Edited() {
    Anybus entry;
    entry.mac = u"02-00-00-00-00-01";
    entry.pswd = u"";
    entry.ip = u"192.0.2.10";
    entry.sn = u"255.255.255.0";
    entry.gw = u"192.0.2.1";
    entry.dhcp = u"OFF";
    entry.hn = u"press-7";
    entry.dns1 = u"192.0.2.53";
    entry.dns2 = u"0.0.0.0";
    return entry;
}

// new_password counts only when change_password is set: "unsent" with the flag off gives nullopt,
// while an empty string with it on stays a present, empty password.
ConfigureRequest Expected(const Anybus& e) {
    return {e.mac,  e.pswd, e.change_password ? std::optional(e.new_password) : std::nullopt,
            e.ip,   e.sn,   e.gw,
            e.dhcp, e.hn,   e.dns1,
            e.dns2};
}

struct RoundTrip {
    const char* name;
    std::function<void(Anybus&)> edit;
};

const RoundTrip ROUND_TRIPS[] = {
    {"the worked example", [](Anybus&) {}},
    {"a password and a new one",
     [](Anybus& e) {
         e.pswd = u"old";
         e.change_password = true;
         e.new_password = u"fresh";
     }},
    {"an empty new password is still a new password", [](Anybus& e) { e.change_password = true; }},
    {"a new password held back while change_password is false",
     [](Anybus& e) { e.new_password = u"unsent"; }},
    {"every value empty", [](Anybus& e) { e.mac = e.ip = e.sn = e.gw = e.dhcp = e.hn = u""; }},
    {"spaces around values are kept", [](Anybus& e) { e.hn = u"  padded  "; }},
    {"values that look like keys",
     [](Anybus& e) {
         // The flag is off, so this must come back as the password's own text and not as a
         // new-password item.
         e.pswd = u"New Password = x";
         e.hn = u"IP = 1 = 2";
         e.dns1 = u"Configure: ";
     }},
    {"control characters, NUL and units above U+007F",
     [](Anybus& e) {
         // The length 5 covers a, NUL, b, CR and LF; without it the literal would end at the NUL.
         e.hn = std::u16string(u"a\0b\r\n", 5) + u"\uFFFD\u00E9";
         e.pswd = std::u16string(1, u'\0');
     }},
};

TEST(ReadConfigureCommand, ReadsBackWhatTheProgramBuilds) {
    for (const RoundTrip& c : ROUND_TRIPS) {
        SCOPED_TRACE(c.name);
        Anybus entry = Edited();
        c.edit(entry);
        EXPECT_EQ(ReadConfigureCommand(BuildConfigureCommand(entry)), Expected(entry));
    }
}

struct Malformed {
    const char* name;
    std::u16string text;
};

// Must stay above MALFORMED, whose entries copy from it while they are initialised in the order of
// the file.
const std::u16string VALID = BuildConfigureCommand(Edited());

// The short or empty values are not what gets these refused, since the round trips accept even an
// empty MAC; the frame is at fault. In the semicolon case HN ends after a, leaving b where DNS1 is
// due.
const Malformed MALFORMED[] = {
    {"empty text", u""},
    {"a scan request", u"Module Scan."},
    {"no semicolon after the last value", VALID.substr(0, VALID.size() - 1)},
    {"text after the last semicolon", VALID + u"x"},
    {"a second semicolon at the end", VALID + u";"},
    {"a value holding a semicolon",
     u"Configure: 02-00-00-00-00-01;Password: ;IP = 192.0.2.10;SN = 255.255.255.0;"
     u"GW = 192.0.2.1;DHCP = OFF;HN = a;b;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0;"},
    {"a leading space", u" " + VALID},
    {"a key in lower case",
     u"configure: 02-00-00-00-00-01;Password: ;IP = ;SN = ;GW = ;DHCP = ;HN = ;DNS1 = ;DNS2 = ;"},
    {"a key without its space",
     u"Configure: 02;Password: ;IP =;SN = ;GW = ;DHCP = ;HN = ;DNS1 = ;DNS2 = ;"},
    {"two items swapped",
     u"Configure: 02;Password: ;SN = ;IP = ;GW = ;DHCP = ;HN = ;DNS1 = ;DNS2 = ;"},
    {"the new password after the address",
     u"Configure: 02;Password: ;IP = ;New Password = ;SN = ;GW = ;DHCP = ;HN = ;DNS1 = ;"
     u"DNS2 = ;"},
    {"the new password twice",
     u"Configure: 02;Password: ;New Password = ;New Password = ;IP = ;SN = ;GW = ;DHCP = ;"
     u"HN = ;DNS1 = ;DNS2 = ;"},
    {"an item too many", VALID + u"DNS3 = ;"},
    {"NUL before the end", VALID.substr(0, VALID.size() - 1) + std::u16string(1, u'\0')},
};

TEST(ReadConfigureCommand, RejectsAnythingElse) {
    for (const Malformed& c : MALFORMED) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadConfigureCommand(c.text), std::nullopt);
    }
}

TEST(ReadConfigureCommand, RejectsEveryCutOfAValidCommand) {
    Anybus entry = Edited();
    // Adds the optional item, so the cuts fall inside it too.
    entry.change_password = true;
    const std::u16string command = BuildConfigureCommand(entry);
    // Stops one short of the full length, which is a valid command.
    for (std::size_t length = 0; length < command.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(ReadConfigureCommand(std::u16string_view(command).substr(0, length)),
                  std::nullopt);
    }
}

} // namespace
} // namespace norvane::cardsim
