/*
 * Table tests for two forms of the same check: FindUnsendable, which returns the kind, place and
 * code point of the first UTF-16 character that cannot be sent, and the WhyNot functions, which
 * take UTF-8 and return the reason in words. Each table row carries its own expected outcome, with
 * nullopt for text that may be sent.
 */
#include "SendableText.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(SendableTextTest, FindsTheFirstCharacterThatCannotBeSentAndWhere) {
    struct Case {
        const char* name;
        std::u16string value;
        std::optional<Unsendable> kind;
        // Counted from 1 and in characters: in "ab;cd" the ';' is at 3. Not compared when kind is
        // nullopt.
        std::size_t position;
        char32_t character;
    };
    // The NUL row gives its length, 4, because a string built from the bare literal would end at
    // the NUL. A lone surrogate is reported as its own value, while a proper pair is joined into
    // one code point.
    const Case cases[] = {
        {"printable ASCII, spaces and '=' included", u" press-line 3 = ~ ", std::nullopt, 0, 0},
        {"nothing", u"", std::nullopt, 0, 0},
        {"';' ends the field", u"ab;cd", Unsendable::FieldSeparator, 3, U';'},
        {"a letter outside ASCII", u"p\u00E4", Unsendable::NonAscii, 2, U'\u00E4'},
        {"what a card's high byte reads as", u"x\uFFFD", Unsendable::NonAscii, 2, U'\uFFFD'},
        {"a tab", u"a\tb", Unsendable::Control, 2, U'\t'},
        {"NUL", std::u16string(u"ab\0c", 4), Unsendable::Control, 3, 0},
        {"DEL", u"\u007F", Unsendable::Control, 1, 0x7F},
        {"the first of several", u"a\u00E4;", Unsendable::NonAscii, 2, U'\u00E4'},
        {"a surrogate pair is one character", u"\U0001F600", Unsendable::NonAscii, 1,
         U'\U0001F600'},
        {"a lone high surrogate", u"a\xD83D", Unsendable::NonAscii, 2, 0xD83D},
        {"a lone low surrogate", u"\xDE00x", Unsendable::NonAscii, 1, 0xDE00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = FindUnsendable(c.value);
        // Stops the test on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(found.has_value(), c.kind.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->kind, *c.kind);
        EXPECT_EQ(found->position, c.position);
        EXPECT_EQ(found->character, c.character);
    }
}

TEST(SendableTextTest, GivesTheReasonForUtf8Values) {
    struct Case {
        const char* name;
        std::string value;
        std::optional<std::string> reason;
        // Differs from reason only for a space at either end: " a" passes WhyNotSendable but not
        // WhyNotSendableTrimmed.
        std::optional<std::string> trimmed_reason;
    };
    const std::string separator = "contains ';', which separates the command's fields";
    const std::string space = "starts or ends with a space, which the card's reply would not show";
    const Case cases[] = {
        {"sendable", "press-line-3", std::nullopt, std::nullopt},
        {"';'", "a;b", separator, separator},
        {"UTF-8 of a letter outside ASCII", "p\xC3\xA4",
         "contains a character outside 7-bit ASCII, which would reach the card as '?'",
         "contains a character outside 7-bit ASCII, which would reach the card as '?'"},
        {"a tab", "a\tb", "contains a control character", "contains a control character"},
        {"a space at the start", " a", std::nullopt, space},
        {"a space at the end", "a ", std::nullopt, space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhyNotSendable(c.value), c.reason);
        EXPECT_EQ(WhyNotSendableTrimmed(c.value), c.trimmed_reason);
    }
}

} // namespace
} // namespace norvane
