/*
 * Tests a simulated card from both ends: the reply it builds is read by the program's own
 * ParseReply, and the command the program builds is read and applied to the card. Changed settings
 * are checked through the next reply, as the program would see them. The password is checked on
 * the card itself, because a reply says only ON or OFF for it.
 */
#include "Card.h"

#include "ConfigureCommand.h"
#include "ReplyParser.h"

#include <functional>
#include <gtest/gtest.h>

namespace norvane::cardsim {
namespace {

// The values are positional, in the order of the reply's items, except that the password comes
// last here while PSWD stands before HN in the reply. Empty means none, reported as OFF.
Card Sample() {
    return {u"1.0",        u"Simulated",     u"2.05",      u"02-00-00-00-00-07",
            u"192.0.2.17", u"255.255.255.0", u"192.0.2.1", u"OFF",
            u"line-3",     u"192.0.2.53",    u"0.0.0.0",   u""};
}

// ParseReply reads the text in reply and fills the other fields of the same entry. A failed parse
// is recorded but the entry is still returned, so the caller's comparisons run too.
Anybus Parsed(const Card& card) {
    Anybus entry;
    entry.reply = BuildScanReply(card);
    EXPECT_TRUE(ParseReply(entry));
    return entry;
}

TEST(Card, ReplyIsTheTwelveItemsInOrder) {
    EXPECT_EQ(BuildScanReply(Sample()),
              u"Protocol version = 1.0;FB type = Simulated;Module version = 2.05;"
              u"MAC = 02-00-00-00-00-07;IP = 192.0.2.17;SN = 255.255.255.0;GW = 192.0.2.1;"
              u"DHCP = OFF;PSWD = OFF;HN = line-3;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0");
}

TEST(Card, TheProgramReadsEveryItemOfTheReply) {
    const Card card = Sample();
    const Anybus entry = Parsed(card);
    EXPECT_EQ(entry.protocol_version, card.protocol_version);
    EXPECT_EQ(entry.fb_type, card.fb_type);
    EXPECT_EQ(entry.module_version, card.module_version);
    EXPECT_EQ(entry.mac, card.mac);
    EXPECT_EQ(entry.ip, card.ip);
    EXPECT_EQ(entry.sn, card.sn);
    EXPECT_EQ(entry.gw, card.gw);
    EXPECT_EQ(entry.dhcp, card.dhcp);
    EXPECT_EQ(entry.pswd, u"OFF");
    EXPECT_EQ(entry.hn, card.hn);
    EXPECT_EQ(entry.dns1, card.dns1);
    EXPECT_EQ(entry.dns2, card.dns2);
}

TEST(Card, ReplySaysOnlyThatAPasswordIsSet) {
    Card card = Sample();
    card.password = u"hunter-2";
    const std::u16string reply = BuildScanReply(card);
    // The semicolons on both sides make this match a whole item.
    EXPECT_NE(reply.find(u";PSWD = ON;"), std::u16string::npos);
    EXPECT_EQ(reply.find(u"hunter-2"), std::u16string::npos);
}

// Carries the MAC of Sample(), so the card takes it as its own. The nullopt is the new password:
// absent keeps the old one, whereas an empty one removes it.
ConfigureRequest Request(std::u16string password) {
    return {u"02-00-00-00-00-07", std::move(password), std::nullopt, u"198.51.100.9",
            u"255.255.0.0",       u"198.51.100.1",     u"ON",        u"renamed",
            u"198.51.100.53",     u"198.51.100.54"};
}

// One command against one card: edit changes the request before it is applied, and password_after
// is what the card must hold afterwards, refused or not.
struct ApplyCase {
    const char* name;
    std::u16string card_password;
    std::function<void(ConfigureRequest&)> edit;
    ConfigureOutcome outcome;
    std::u16string password_after;
};

const ApplyCase APPLY_CASES[] = {
    {"a card without a password accepts any", u"", [](ConfigureRequest& r) { r.password = u"x"; },
     ConfigureOutcome::Applied, u""},
    {"the right password is accepted", u"pw", [](ConfigureRequest&) {}, ConfigureOutcome::Applied,
     u"pw"},
    {"a wrong password is refused", u"pw", [](ConfigureRequest& r) { r.password = u"PW"; },
     ConfigureOutcome::WrongPassword, u"pw"},
    {"an empty password is refused by a card that has one", u"pw",
     [](ConfigureRequest& r) { r.password = u""; }, ConfigureOutcome::WrongPassword, u"pw"},
    {"another MAC is not this card's business", u"",
     [](ConfigureRequest& r) { r.mac = u"02-00-00-00-00-08"; }, ConfigureOutcome::NotAddressed,
     u""},
    {"MACs are compared exactly", u"", [](ConfigureRequest& r) { r.mac = u"02:00:00:00:00:07"; },
     ConfigureOutcome::NotAddressed, u""},
    {"a new password replaces the old", u"pw", [](ConfigureRequest& r) { r.new_password = u"pw2"; },
     ConfigureOutcome::Applied, u"pw2"},
    {"an empty new password removes it", u"pw", [](ConfigureRequest& r) { r.new_password = u""; },
     ConfigureOutcome::Applied, u""},
    {"a refused command sets no new password", u"pw",
     [](ConfigureRequest& r) {
         r.password = u"bad";
         r.new_password = u"mine";
     },
     ConfigureOutcome::WrongPassword, u"pw"},
};

TEST(Card, ApplyConfigure) {
    for (const ApplyCase& c : APPLY_CASES) {
        SCOPED_TRACE(c.name);
        Card card = Sample();
        card.password = c.card_password;
        ConfigureRequest request = Request(u"pw");
        c.edit(request);
        EXPECT_EQ(ApplyConfigure(card, request), c.outcome);
        EXPECT_EQ(card.password, c.password_after);
        const Anybus entry = Parsed(card);
        // A refused command must leave the settings alone too, so the address stays at 192.0.2.17.
        EXPECT_EQ(entry.ip,
                  c.outcome == ConfigureOutcome::Applied ? u"198.51.100.9" : u"192.0.2.17");
    }
}

// The program's whole path: read the reply, edit as the dialog does, build the command; the card
// reads it and its next reply shows every new value.
TEST(Card, TakesTheSettingsOfTheProgramsCommand) {
    Card card = Sample();
    card.password = u"pw";
    Anybus entry = Parsed(card);
    // The reply gave only ON here; the command needs the password itself, or the card would refuse
    // it.
    entry.pswd = u"pw";
    entry.ip = u"192.0.2.99";
    entry.sn = u"255.255.0.0";
    entry.gw = u"";
    entry.dhcp = u"ON";
    entry.hn = u"moved";
    entry.dns1 = u"192.0.2.2";
    entry.dns2 = u"192.0.2.3";
    entry.change_password = true;
    entry.new_password = u"next";

    const auto request = ReadConfigureCommand(BuildConfigureCommand(entry));
    ASSERT_TRUE(request);
    EXPECT_EQ(ApplyConfigure(card, *request), ConfigureOutcome::Applied);

    const Anybus after = Parsed(card);
    // pswd is left out because the two differ: entry holds pw while the new reply reads ON. mac
    // and fb_type were not edited and must survive.
    for (auto field : {&Anybus::ip, &Anybus::sn, &Anybus::gw, &Anybus::dhcp, &Anybus::hn,
                       &Anybus::dns1, &Anybus::dns2, &Anybus::mac, &Anybus::fb_type})
        EXPECT_EQ(after.*field, entry.*field);
    EXPECT_EQ(card.password, u"next");
}

} // namespace
} // namespace norvane::cardsim
