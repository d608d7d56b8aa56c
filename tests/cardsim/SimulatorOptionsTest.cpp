/*
 * Feeds argument lists to ParseSimulatorOptions as main would receive them and checks the outcome:
 * Run with filled options, Help, or Error with a message. The fixture's Parse builds argc and
 * argv, and File writes the password and raw reply files that some options name, into a directory
 * made for each test and removed after it. The options give either a list of cards or a list of
 * raw replies, and the error texts are matched by fragments.
 */
#include "SimulatorOptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace norvane::cardsim {
namespace {

using Action = ParsedOptions::Action;

class SimulatorOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files.
        directory_ = std::filesystem::temp_directory_path() /
                     ("cardsim-options-" + std::to_string(getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string File(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = directory_ / name;
        // Binary mode keeps line ends and high bytes as given. The unnamed stream closes at the
        // end of this statement, so the file is complete before its path is returned; a second
        // call with the same name replaces the content.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static ParsedOptions Parse(std::vector<std::string> args) {
        args.insert(args.begin(), "norvane-cardsim");
        // The pointers reach into the strings of args, so args must not gain or lose strings from
        // here until the parser returns.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        // Ends the array as main's argv ends, and is not counted: Parse({}) passes an argc of 1.
        argv.push_back(nullptr);
        return ParseSimulatorOptions(static_cast<int>(args.size()), argv.data());
    }

private:
    std::filesystem::path directory_;
};

TEST_F(SimulatorOptionsTest, OneDefaultCardAnsweringAtOnceByUnicast) {
    const ParsedOptions parsed = Parse({});
    ASSERT_EQ(parsed.action, Action::Run);
    // Fatal, because cards[0] below needs a card to exist.
    ASSERT_EQ(parsed.options.cards.size(), 1u);
    const Card& card = parsed.options.cards[0];
    EXPECT_EQ(card.mac, u"02-00-00-00-00-01");
    EXPECT_EQ(card.ip, u"192.0.2.10");
    EXPECT_EQ(card.dhcp, u"OFF");
    EXPECT_EQ(card.hn, u"cardsim");
    EXPECT_EQ(card.password, u"");
    EXPECT_EQ(parsed.options.reply_style, ReplyStyle::Unicast);
    EXPECT_EQ(parsed.options.delay_ms, 0);
    // No lifetime is an empty optional, not 0, which the option itself refuses.
    EXPECT_FALSE(parsed.options.lifetime_ms);
    EXPECT_EQ(parsed.options.log_path, "-");
}

TEST_F(SimulatorOptionsTest, EverySettingReachesTheCard) {
    // Some values are stored in another form than they arrive in: the MAC goes in with lower case
    // and colons and comes out in capitals with hyphens, and on becomes ON.
    const std::pair<std::string, std::string> valued[] = {
        {"--mac", "0a:1b:2c:3d:4e:5f"},
        {"--ip", "198.51.100.7"},
        {"--mask", "255.255.0.0"},
        {"--gateway", "198.51.100.1"},
        {"--dhcp", "on"},
        {"--hostname", "press 7 = left"},
        {"--dns1", "198.51.100.53"},
        {"--dns2", "198.51.100.54"},
        {"--fb-type", "Bus X"},
        {"--module-version", "3.1"},
        {"--protocol-version", "2"},
        {"--reply", "broadcast"},
        {"--delay-ms", "250"},
        {"--interval-ms", "700"},
        {"--restart-ms", "2000"},
        {"--lifetime-ms", "9000"},
        {"--log", "out.log"},
        {"--ready-file", "ready"},
    };
    // These two take no value, so they stand outside the pairs.
    std::vector<std::string> args = {"--ignore-configure", "--listen-only"};
    for (const auto& [option, value] : valued)
        args.insert(args.end(), {option, value});
    const ParsedOptions parsed = Parse(args);
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    const Card& card = parsed.options.cards.at(0);
    EXPECT_EQ(card.mac, u"0A:1B:2C:3D:4E:5F");
    EXPECT_EQ(card.ip, u"198.51.100.7");
    EXPECT_EQ(card.sn, u"255.255.0.0");
    EXPECT_EQ(card.gw, u"198.51.100.1");
    EXPECT_EQ(card.dhcp, u"ON");
    EXPECT_EQ(card.hn, u"press 7 = left");
    EXPECT_EQ(card.dns1, u"198.51.100.53");
    EXPECT_EQ(card.dns2, u"198.51.100.54");
    EXPECT_EQ(card.fb_type, u"Bus X");
    EXPECT_EQ(card.module_version, u"3.1");
    EXPECT_EQ(card.protocol_version, u"2");
    const SimulatorOptions& o = parsed.options;
    EXPECT_EQ(o.reply_style, ReplyStyle::Broadcast);
    EXPECT_EQ(o.delay_ms, 250);
    EXPECT_EQ(o.interval_ms, 700);
    EXPECT_EQ(o.restart_ms, 2000);
    EXPECT_EQ(o.lifetime_ms, 9000);
    EXPECT_EQ(o.log_path, "out.log");
    EXPECT_EQ(o.ready_file, "ready");
    EXPECT_TRUE(o.ignore_configure);
    EXPECT_TRUE(o.listen_only);
}

TEST_F(SimulatorOptionsTest, CountGivesConsecutiveMacsAndAddressesAcrossByteBoundaries) {
    const ParsedOptions parsed =
        Parse({"--count", "3", "--mac", "02-00-00-00-00-fe", "--ip", "192.0.2.255"});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    const std::vector<Card>& cards = parsed.options.cards;
    ASSERT_EQ(cards.size(), 3u);
    // From FE the last byte goes to FF and then carries, giving 01-00; the address carries one
    // card earlier, as 2.255 is followed by 3.0.
    EXPECT_EQ(cards[0].mac, u"02-00-00-00-00-FE");
    EXPECT_EQ(cards[1].mac, u"02-00-00-00-00-FF");
    EXPECT_EQ(cards[2].mac, u"02-00-00-00-01-00");
    EXPECT_EQ(cards[0].ip, u"192.0.2.255");
    EXPECT_EQ(cards[1].ip, u"192.0.3.0");
    EXPECT_EQ(cards[2].ip, u"192.0.3.1");
    // Numbered from 1 when there are several cards; a single one is plain cardsim.
    EXPECT_EQ(cards[0].hn, u"cardsim-1");
    EXPECT_EQ(cards[2].hn, u"cardsim-3");
}

TEST_F(SimulatorOptionsTest, PasswordFileLosesOneLineEnd) {
    // The third content has no line end and must lose nothing.
    for (const std::string content : {"s3cret\n", "s3cret\r\n", "s3cret"}) {
        SCOPED_TRACE(content);
        const ParsedOptions parsed = Parse({"--password-file", File("password", content)});
        ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
        EXPECT_EQ(parsed.options.cards.at(0).password, u"s3cret");
    }
}

TEST_F(SimulatorOptionsTest, RawRepliesKeepTheirExactBytes) {
    // The explicit length keeps the NUL and what follows it; from the bare literal the string
    // would be only A.
    const std::string with_nul_and_high("A\0B\xff", 4);
    const ParsedOptions parsed =
        Parse({"--raw", File("empty", ""), "--raw", File("big", std::string(8193, 'x')), "--raw",
               File("odd", with_nul_and_high)});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    const std::vector<Bytes>& raw = parsed.options.raw_replies;
    ASSERT_EQ(raw.size(), 3u);
    // An empty file still counts as a reply and keeps its place in the order.
    EXPECT_TRUE(raw[0].empty());
    EXPECT_EQ(raw[1].size(), 8193u);
    EXPECT_EQ(raw[2], (Bytes{'A', 0, 'B', 0xFF}));
    // Raw replies take the place of the card that would otherwise exist by default.
    EXPECT_TRUE(parsed.options.cards.empty());
}

TEST_F(SimulatorOptionsTest, HelpIsNotAnError) {
    EXPECT_EQ(Parse({"--help"}).action, Action::Help);
    // Help wins though a valid setting comes before it.
    EXPECT_EQ(Parse({"--ip", "192.0.2.1", "-h"}).action, Action::Help);
    EXPECT_NE(SimulatorUsage().find("--password-file"), std::string::npos);
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    // A fragment that must occur somewhere in the error, not the whole text.
    std::string message;
};

TEST_F(SimulatorOptionsTest, BadOptionsSayWhatIsWrong) {
    const BadCase cases[] = {
        {"unknown long option", {"--colour", "red"}, "unknown option '--colour'"},
        {"unknown short option", {"-x"}, "unknown option '-x'"},
        {"missing value", {"--ip"}, "option '--ip' needs a value"},
        {"stray argument", {"192.0.2.1"}, "unexpected argument '192.0.2.1'"},
        {"address with five parts", {"--ip", "192.0.2.1.5"}, "--ip takes a dotted-decimal"},
        {"address part above 255", {"--mask", "255.256.0.0"}, "--mask takes a dotted-decimal"},
        {"address with a sign", {"--gateway", "+1.2.3.4"}, "--gateway takes a dotted-decimal"},
        {"address part with a leading zero", {"--dns1", "192.0.2.010"}, "--dns1 takes a dotted"},
        {"short MAC", {"--mac", "02-00-00-00-01"}, "--mac takes six hexadecimal bytes"},
        {"mixed MAC separators", {"--mac", "02-00:00-00-00-01"}, "--mac takes six"},
        {"DHCP in capitals", {"--dhcp", "ON"}, "--dhcp takes on or off, not 'ON'"},
        {"reply style", {"--reply", "multicast"}, "--reply takes unicast or broadcast"},
        {"negative delay", {"--delay-ms", "-5"}, "--delay-ms takes a whole number from 0"},
        {"delay with units", {"--delay-ms", "5ms"}, "--delay-ms takes a whole number"},
        {"zero lifetime", {"--lifetime-ms", "0"}, "--lifetime-ms takes a whole number from 1"},
        {"count of zero", {"--count", "0"}, "--count takes a whole number from 1 to 4096"},
        {"host name with a semicolon", {"--hostname", "a;b"}, "--hostname takes printable"},
        {"type above ASCII", {"--fb-type", "Bus\xc3\xa9"}, "--fb-type takes printable"},
        {"count past the last MAC",
         {"--count", "2", "--mac", "FF-FF-FF-FF-FF-FF"},
         "--count 2 runs past the last MAC"},
        {"count past the last address",
         {"--count", "3", "--ip", "255.255.255.254"},
         "runs past the last MAC or IPv4 address"},
        {"missing password file", {"--password-file", "/nonexistent/pw"}, "cannot read the"},
        {"raw with a setting", {"--raw", "/dev/null", "--count", "2"}, "--count cannot go with"},
        {"raw restarting", {"--raw", "/dev/null", "--restart-ms", "5"}, "--restart-ms cannot go"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedOptions parsed = Parse(c.args);
        EXPECT_EQ(parsed.action, Action::Error);
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    }
}

TEST_F(SimulatorOptionsTest, AnUnusablePasswordIsRefusedWithoutShowingIt) {
    for (const std::string secret : {"top;secret", "top\tsecret", "top\xc3\xa9secret"}) {
        // Traces the length alone, so that this line does not print the value on a failure.
        SCOPED_TRACE(secret.size());
        const ParsedOptions parsed = Parse({"--password-file", File("password", secret)});
        EXPECT_EQ(parsed.action, Action::Error);
        EXPECT_NE(parsed.error.find("password"), std::string::npos);
        // Each value ends in this word, so finding it would mean the message quoted the file.
        EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
    }
}

TEST_F(SimulatorOptionsTest, AnOversizedRawFileIsRefused) {
    // 8193 bytes are accepted above, so the limit lies somewhere from there to 65507.
    const ParsedOptions parsed = Parse({"--raw", File("huge", std::string(65508, 'x'))});
    EXPECT_EQ(parsed.action, Action::Error);
    EXPECT_NE(parsed.error.find("holds 65508 bytes"), std::string::npos) << parsed.error;
}

} // namespace
} // namespace norvane::cardsim
