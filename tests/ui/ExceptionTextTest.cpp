/*
 * Throws one value per row and checks the text that ExceptionText makes of the caught exception:
 * the what() message for a class derived from std::exception, and an empty text for other thrown
 * values.
 */
#include "ExceptionText.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace norvane {
namespace {

struct OwnError : std::exception {
    const char* what() const noexcept override { return "own error"; }
};

TEST(ExceptionTextTest, AStandardExceptionsMessageAndNothingForAnythingElse) {
    struct Row {
        const char* name;
        std::function<void()> raise;
        std::string text;
    };
    const Row rows[] = {
        {"a runtime error", [] { throw std::runtime_error("the endpoint is gone"); },
         "the endpoint is gone"},
        {"a class of the program's own", [] { throw OwnError(); }, "own error"},
        {"UTF-8 kept byte for byte",
         [] {
             // The literal is split because a hex escape takes in every hex digit that follows:
             // unsplit, the "c" of "ckerei" would become part of \xA4.
             throw std::runtime_error("B\xC3\xA4"
                                      "ckerei \xE2\x82\xAC");
         },
         "B\xC3\xA4"
         "ckerei \xE2\x82\xAC"},
        {"an int", [] { throw 42; }, ""},
        {"a string that is no exception", [] { throw std::string("not shown"); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.raise();
            FAIL() << "nothing was thrown";
        } catch (...) {
            // std::current_exception gives the thrown value only while it is being handled, so the
            // call belongs inside the catch block.
            EXPECT_EQ(ExceptionText(std::current_exception()), row.text);
        }
    }
}

} // namespace
} // namespace norvane
