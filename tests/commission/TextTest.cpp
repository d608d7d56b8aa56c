/*
 * Checks the conversions from UTF-16 text to JSON strings and UTF-8, and from ASCII to UTF-16.
 * Unpaired surrogates must turn into U+FFFD in both outputs, and JSON output must stay within
 * printable ASCII.
 */
#include "Json.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

TEST(JsonStringTest, EscapesWhatJsonAndTerminalsCannotTakeRaw) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string json;
    };
    // The control character case passes a length of 3, because a string built from the bare
    // pointer would stop at the leading NUL. U+1F600 is written as its two UTF-16 units, d83d and
    // de00.
    const Case cases[] = {
        {"plain ASCII stays", u"press-7 = a", "\"press-7 = a\""},
        {"quote and backslash", u"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"short escapes", u"\n\r\t", "\"\\n\\r\\t\""},
        {"NUL and ESC and DEL", std::u16string(u"\0\x1b\x7f", 3), "\"\\u0000\\u001b\\u007f\""},
        {"the decoder's replacement character", u"\uFFFD", "\"\\ufffd\""},
        {"Latin-1 letter", u"\u00e4", "\"\\u00e4\""},
        {"a pair stays a pair", u"\U0001F600", "\"\\ud83d\\ude00\""},
        {"a lone surrogate becomes U+FFFD", std::u16string(1, char16_t(0xD800)) + u"x",
         "\"\\ufffdx\""},
        {"empty", u"", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonString(c.text), c.json);
    }
}

TEST(TextTest, Utf8AndAsciiConversions) {
    EXPECT_EQ(ToUtf8(u"a\u00e4\u20ac\U0001F600"), "a\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80");
    // These three bytes are U+FFFD in UTF-8.
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xef\xbf\xbd");
    EXPECT_EQ(WidenAscii("ab;\x7f"), u"ab;\x7f");
    // One byte above 0x7F makes the whole conversion fail; 0x7F itself still passes.
    EXPECT_EQ(WidenAscii("\xc3\xa4"), std::nullopt);
}

} // namespace
} // namespace norvane::commission
