#include "HostNamePattern.h"

#include <gtest/gtest.h>

namespace norvane::commission {
namespace {

// Narrows each UTF-16 unit to one char, which is exact only for ASCII names. The space goes
// between names, so no names give an empty string.
std::string Joined(const std::vector<std::u16string>& names) {
    std::string text;
    for (const std::u16string& name : names)
        text += (text.empty() ? "" : " ") + std::string(name.begin(), name.end());
    return text;
}

TEST(HostNamePatternTest, NumbersEachCardFromThePattern) {
    struct Case {
        const char* name;
        std::string pattern;
        std::size_t count;
        std::size_t first;
        std::string names;
    };
    // The width after the 0 is a minimum: {n:02} turns 9 into 09, but leaves 10 and 123 as they
    // are.
    const Case cases[] = {
        {"numbered from 1", "press-{n}", 3, 1, "press-1 press-2 press-3"},
        {"zero-padded to two digits", "press-{n:02}", 3, 9, "press-09 press-10 press-11"},
        {"a number wider than its padding keeps its digits", "p{n:02}", 1, 123, "p123"},
        {"the number anywhere, more than once", "{n}-line-{n:03}", 2, 1, "1-line-001 2-line-002"},
        {"no placeholder: every card the same name", "spare", 2, 1, "spare spare"},
        {"no cards", "press-{n}", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Joined(HostNamePattern(c.pattern).Names(c.count, c.first)), c.names);
    }
}

TEST(HostNamePatternTest, RefusesWhatCannotMakeASendableName) {
    struct Case {
        const char* name;
        std::string pattern;
        std::size_t count;
        std::string message; // a part of it
    };
    const Case cases[] = {
        {"an unknown placeholder", "press-{m}", 1, "the placeholder at character 7 is neither"},
        {"a padding without its zero", "press-{n:2}", 1, "is neither {n} nor {n:0W}"},
        {"a padding of ten digits", "press-{n:010}", 1, "is neither {n} nor {n:0W}"},
        {"a placeholder never closed", "press-{n", 1, "the placeholder at character 7"},
        {"a closing brace alone", "press}", 1, "'}' at character 6 closes no placeholder"},
        {"a name one character too long", std::string(61, 'a') + "{n:03}", 1,
         "64 characters long, and a card keeps 63 at most"},
        {"only the last name too long", std::string(61, 'a') + "{n}", 100,
         "makes '" + std::string(61, 'a') + "100', which is 64 characters long"},
        {"a ';' that would end the segment", "a;b{n}", 1, "contains ';'"},
        {"a character the card would get as '?'",
         "pr\xC3\xBC"
         "f{n}",
         1, "outside 7-bit ASCII"},
        {"a control character", "a\tb{n}", 1, "control character"},
        {"a space the card's reply would drop", " press-{n}", 1, "starts or ends with a space"},
        {"the pattern escaped in the message", "\x1b[2J{n};", 1, "'\\x1b[2J{n};'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto names = HostNamePattern(c.pattern).Names(c.count);
            ADD_FAILURE() << "made " << Joined(names);
        } catch (const PatternError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace norvane::commission
