/*
 * Feeds in-memory text to ReadPasswordLines and checks its two outcomes. Good text becomes a map
 * from MAC to password; bad text throws a ReadError that carries the number of the offending line.
 * Every refused text holds the same marker password, so one search of the message shows whether a
 * password leaked into it.
 */
#include "PasswordFile.h"

#include "ReadError.h"

#include <gtest/gtest.h>

namespace norvane::cli {
namespace {

TEST(PasswordFileTest, ReadsMacTabPasswordLines) {
    // The comment line and the blank line add no entry, the \r before \n is not part of the
    // password, and a MAC with nothing after its tab is kept with an empty password. The last line
    // counts without a newline.
    const PasswordsByMac passwords = ReadPasswordLines("# line 4\n"
                                                       "02-00-00-00-00-01\tfirst one\r\n"
                                                       "\n"
                                                       "02-00-00-00-00-02\t\n"
                                                       "02-00-00-00-00-03\ta b");
    EXPECT_EQ(passwords, (PasswordsByMac{{u"02-00-00-00-00-01", "first one"},
                                         {u"02-00-00-00-00-02", ""},
                                         {u"02-00-00-00-00-03", "a b"}}));
}

TEST(PasswordFileTest, ALineThatCannotBeUsedIsNamedWithoutItsPassword) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
        std::string message;
    };
    const Case cases[] = {
        {"no tab", "02-00-00-00-00-01 Secret-1\n", 1, "no tab found"},
        {"no MAC", "\tSecret-1\n", 1, "no tab found"},
        {"a MAC twice", "02-00-00-00-00-01\tSecret-1\n02-00-00-00-00-01\tSecret-1\n", 2,
         "02-00-00-00-00-01 is given twice"},
        {"a password the command cannot carry", "02-00-00-00-00-01\tSecret-1;\n", 1,
         "the password for 02-00-00-00-00-01 contains ';'"},
        {"a password outside ASCII", "\n02-00-00-00-00-01\tSecret-1\xC3\xA9\n", 2,
         "outside 7-bit ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadPasswordLines(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const commission::ReadError& error) {
            EXPECT_EQ(error.line, c.line);
            const std::string message = error.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find("Secret-1"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace norvane::cli
