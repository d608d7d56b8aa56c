/*
 * Feeds text to a password source through a string stream and checks that the first line comes
 * back as the current password and the second as the new one.
 */
#include "StdinPasswordSource.h"

#include <gtest/gtest.h>
#include <sstream>

namespace norvane::cli {
namespace {

TEST(StdinPasswordSourceTest, LineOneIsTheCurrentPasswordLineTwoTheNewOne) {
    struct Case {
        const char* name;
        std::string input;
        std::optional<std::string> current;
        std::optional<std::string> fresh;
    };
    // An empty line yields an empty password, while a line that is missing yields no value; the
    // two must stay distinct.
    const Case cases[] = {
        {"two lines", "old pw\nnew pw\n", "old pw", "new pw"},
        {"CR LF line ends", "old\r\nnew\r\n", "old", "new"},
        {"last line without its end", "old\nnew", "old", "new"},
        {"an empty first line is an empty password", "\nnew\n", "", "new"},
        {"one line only", "old\n", "old", std::nullopt},
        {"nothing at all", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        StdinPasswordSource source(in);
        EXPECT_EQ(source.Current(u"02-00-00-00-00-01"), c.current);
        EXPECT_EQ(source.New(), c.fresh);
    }
}

} // namespace
} // namespace norvane::cli
