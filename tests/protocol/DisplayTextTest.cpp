/*
 * Pins how EscapeForDisplay renders UTF-16 text and raw bytes: a unit outside printable ASCII
 * becomes a lowercase hex escape, two digits up to 0xFF and four above. The second argument names
 * further characters to escape.
 */
#include "DisplayText.h"

#include "WireEncoding.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(DisplayTextTest, OnlyPrintableAsciiStaysAsItIs) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string also_escaped;
        std::string shown;
    };
    // The NUL case passes its length of 4, since construction from the bare literal would stop
    // after the a. In the delimiter case the quote is not among the named characters and so stays,
    // while | becomes \x7c.
    const Case cases[] = {
        {"printable ASCII, space and tilde", u"IP = 1.2.3.4 ~", "", "IP = 1.2.3.4 ~"},
        {"NUL, ESC and DEL", std::u16string(u"a\0\x1b\x7f", 4), "", "a\\x00\\x1b\\x7f"},
        {"a line break cannot start a forged line", u"x\r\nrecv", "", "x\\x0d\\x0arecv"},
        {"a C1 control and a Latin-1 letter", u"\u009b\u00e4", "", "\\x9b\\xe4"},
        {"above U+00FF", u"\uFFFD\u20ac", "", "\\ufffd\\u20ac"},
        {"a lone surrogate", std::u16string(1, char16_t(0xDC00)), "", "\\udc00"},
        {"the caller's delimiters", u"a b|c\\d\"e", " |\\", "a\\x20b\\x7cc\\x5cd\"e"},
        {"empty", u"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeForDisplay(c.text, c.also_escaped), c.shown);
    }
}

TEST(DisplayTextTest, BytesAreShownEachAsOneUnit) {
    const Bytes bytes = {'o', 'k', 0x00, 0x80, 0xFF, '"'};
    EXPECT_EQ(EscapeForDisplay(bytes, "\""), "ok\\x00\\x80\\xff\\x22");
}

} // namespace
} // namespace norvane
