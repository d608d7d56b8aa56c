/*
 * Checks that WebPageUrl builds an http URL from a strict dotted decimal address and gives no
 * value for the other texts in the table.
 */
#include "WebPageUrl.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(WebPageUrlTest, OnlyADottedDecimalAddressGivesAUrl) {
    struct Case {
        const char* name;
        std::u16string ip;
        std::optional<std::u16string> url;
    };
    // The refused rows would change where a browser goes: text before "@" counts as user info, so
    // the host would be elsewhere.example, and "010" read as octal is 8, which would lead to
    // 192.0.2.8.
    const Case cases[] = {
        {"an address as the card wrote it", u"192.0.2.10", u"http://192.0.2.10"},
        {"the lowest and highest parts", u"0.0.0.255", u"http://0.0.0.255"},
        {"user info sends the browser to another host", u"192.0.2.1@elsewhere.example",
         std::nullopt},
        {"a path after the address", u"192.0.2.1/admin", std::nullopt},
        {"a port after the address", u"192.0.2.1:8080", std::nullopt},
        {"a host name", u"elsewhere.example", std::nullopt},
        {"a leading zero, read as octal by browsers", u"192.0.2.010", std::nullopt},
        {"a space at the end", u"192.0.2.1 ", std::nullopt},
        {"a scheme of its own", u"javascript:alert(1)", std::nullopt},
        {"the placeholder of a missing value", u"N/A", std::nullopt},
        {"nothing", u"", std::nullopt},
        {"a long text", std::u16string(300, u'7'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebPageUrl(c.ip), c.url);
    }
}

} // namespace
} // namespace norvane
