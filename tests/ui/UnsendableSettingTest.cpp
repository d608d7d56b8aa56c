#include "UnsendableSetting.h"

#include "WindowTexts.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

// Ends each refusal below; adjacent literals are joined before the +, so it follows the finished
// sentence.
const std::u16string NOTHING_SENT = u"\n\nNothing has been sent.";

TEST(UnsendableSettingTest, NamesTheFieldAndTheCharacterButNoCharacterOfAPassword) {
    struct Case {
        const char* name;
        TypedSettings settings;
        std::optional<std::u16string> refusal;
    };
    const std::u16string longest(63, u'h');
    const std::u16string too_long(64, u'h');
    const std::u16string too_long_and_unsendable = too_long + u";";
    const Case cases[] = {
        {"sendable values", {u"press-line-3", u"s3cret pass", u"n3w"}, std::nullopt},
        {"empty values", {u"", u"", u""}, std::nullopt},
        {"a new password that is not to be changed is not sent",
         {u"plc", u"", std::nullopt},
         std::nullopt},
        {"';' in the host name",
         {u"plc;IP = 10.0.0.1", u"", std::nullopt},
         u"Character 4 of the host name is a semicolon, which would end the field early in the "
         u"command." +
             NOTHING_SENT},
        {"a letter outside ASCII in the host name is shown with its code",
         {u"b\u00E4ckerei", u"", std::nullopt},
         u"Character 2 of the host name, \"\u00E4\" (U+00E4), is outside 7-bit ASCII and would "
         u"reach the card as \"?\"." +
             NOTHING_SENT},
        {"a character beyond the first plane",
         {u"\U0001F600", u"", std::nullopt},
         u"Character 1 of the host name, \"\U0001F600\" (U+1F600), is outside 7-bit ASCII and "
         u"would reach the card as \"?\"." +
             NOTHING_SENT},
        {"a control character in the host name is shown by its code alone",
         {u"a\u001B[2J", u"", std::nullopt},
         u"Character 2 of the host name, U+001B, is a control character, which cannot be sent to "
         u"the card." +
             NOTHING_SENT},
        {"a character outside ASCII in the new password is named by kind and place only",
         {u"plc", u"old", u"p\u00E4"},
         u"Character 2 of the new password is outside 7-bit ASCII and would reach the card as "
         u"\"?\"." +
             NOTHING_SENT},
        {"';' in the password",
         {u"plc", u"ab;c", std::nullopt},
         u"Character 3 of the password is a semicolon, which would end the field early in the "
         u"command." +
             NOTHING_SENT},
        {"a control character in the password",
         {u"plc", u"\t", std::nullopt},
         u"Character 1 of the password is a control character, which cannot be sent to the card." +
             NOTHING_SENT},
        {"the host name comes first",
         {u"\u00E9", u";", u";"},
         u"Character 1 of the host name, \"\u00E9\" (U+00E9), is outside 7-bit ASCII and would "
         u"reach the card as \"?\"." +
             NOTHING_SENT},
        {"the longest host name a card keeps", {longest, u"", std::nullopt}, std::nullopt},
        {"a host name longer than a card keeps",
         {too_long, u"", std::nullopt},
         u"The host name is 64 characters long, and a card keeps 63 at most." + NOTHING_SENT},
        {"a character the card cannot get is named before the length",
         {too_long_and_unsendable, u"", std::nullopt},
         u"Character 65 of the host name is a semicolon, which would end the field early in the "
         u"command." +
             NOTHING_SENT},
        {"then the password",
         {u"plc", u"\u00E9", u";"},
         u"Character 1 of the password is outside 7-bit ASCII and would reach the card as \"?\"." +
             NOTHING_SENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhyNotSendableSettings(c.settings), c.refusal);
    }
    EXPECT_EQ(UNSENDABLE_SETTING_CAPTION, u"Cannot Send Setting");
}

} // namespace
} // namespace norvane
