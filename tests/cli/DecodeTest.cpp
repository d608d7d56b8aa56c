#include "FakeLan.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace norvane::cli::testing {
namespace {

// Values go in verbatim, so callers supply the JSON quotes and escapes themselves.
std::string Fields(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string text = "{";
    // The separator precedes each field, which leaves no comma after the last one.
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? ",\n" : "\n") + ("    \"" + fields[i].first + "\": " + fields[i].second);
    // An empty list gives "{}" on one line; otherwise the brace is indented two spaces to sit
    // inside the outer object.
    return text + (fields.empty() ? "}" : "\n  }");
}

std::string Output(bool accepted, const std::string& fields) {
    return std::string("{\n  \"accepted\": ") + (accepted ? "true" : "false") +
           ",\n  \"fields\": " + fields + "\n}\n";
}

// Arguments are already quoted JSON, and their order differs from the printed order. Fields not
// passed by name share the value of rest.
std::string AllFields(const std::string& ip, const std::string& mac, const std::string& hn,
                      const std::string& protocol_version, const std::string& rest = "\"N/A\"") {
    return Fields({{"ip", ip},
                   {"sn", rest},
                   {"gw", rest},
                   {"dhcp", rest},
                   {"module_version", rest},
                   {"fb_type", rest},
                   {"mac", mac},
                   {"hn", hn},
                   {"pswd", rest},
                   {"dns1", rest},
                   {"dns2", rest},
                   {"protocol_version", protocol_version}});
}

TEST(DecodeTest, ShowsHowTheParserReadsEdgeCases) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string out;
    };
    // The NUL case passes its length, 20 + 1 + 7 = 28 bytes, because a plain literal would end at
    // the NUL.
    const Case cases[] = {
        {"a reply with a final ';' is accepted, values trimmed",
         "Protocol version = 2;MAC =02-00-5E;IP = 10.0.0.5 ;HN = a = b;",
         Output(true, AllFields("\"10.0.0.5\"", "\"02-00-5E\"", "\"a = b\"", "\"2\""))},
        {"a segment with a leading space rejects the reply where it stands",
         "Protocol version = 2;MAC = 02-00-5E; IP = 10.0.0.5",
         Output(false, AllFields("\"N/A\"", "\"02-00-5E\"", "\"N/A\"", "\"2\""))},
        {"text without the marker is not a reply and fills nothing", "Module Scan.",
         Output(false, "{}")},
        {"empty input", "", Output(false, "{}")},
        {"a NUL hides the ';' after it, and the value keeps them",
         std::string("Protocol version = 2\0;HN = x", 28),
         Output(true, AllFields("\"N/A\"", "\"N/A\"", "\"N/A\"", "\"2\\u0000;HN = x\""))},
        {"bytes above 0x7F are read as '?', control characters escaped",
         "Protocol version = 2;HN = m\xe4h\x1b[31m\"\\",
         Output(true, AllFields("\"N/A\"", "\"N/A\"", "\"m?h\\u001b[31m\\\"\\\\\"", "\"2\""))},
        {"a datagram longer than the receive buffer is dropped unread",
         "Protocol version = 2" + std::string(8200, ' '), Output(false, "{}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.stdin_text = c.bytes;
        const CliRun run = h.Run({"decode"});
        // A rejected reply is still a successful run; only the accepted flag tells them apart.
        EXPECT_EQ(run.status, ExitStatus::Success);
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(h.lan.Sent().empty());
    }
}

TEST(DecodeTest, ReadsAFileAndFailsOnOneThatCannotBeOpened) {
    const std::string path = ::testing::TempDir() + "/decode-reply.bin";
    std::ofstream(path, std::ios::binary) << "Protocol version = 7";
    Harness h;
    const CliRun run = h.Run({"decode", path});
    EXPECT_EQ(run.status, ExitStatus::Success);
    EXPECT_NE(run.out.find("\"protocol_version\": \"7\""), std::string::npos);
    std::remove(path.c_str());

    const std::pair<std::string, std::string> unreadable[] = {
        {path, "norvane-cli: cannot open " + path + ": there is no such file\n"},
        {::testing::TempDir(),
         "norvane-cli: cannot open " + ::testing::TempDir() + ": it is a directory, not a file\n"},
    };
    for (const auto& [file, message] : unreadable) {
        SCOPED_TRACE(file);
        const CliRun failed = h.Run({"decode", file});
        EXPECT_EQ(failed.status, ExitStatus::Failure);
        EXPECT_EQ(failed.out, "");
        EXPECT_EQ(failed.err, message) << "the reason in the program's words, once";
    }
}

} // namespace
} // namespace norvane::cli::testing
