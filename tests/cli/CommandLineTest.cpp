/*
 * Checks how command-line arguments become one typed invocation, and how bad ones are turned down.
 * Most tests call the parser directly and take the expected alternative out of the returned
 * variant, so a wrong command type throws and fails the test. The hint test instead runs the whole
 * program through the harness, because the exit status and the text on the error stream are added
 * outside the parser.
 */
#include "CommandLine.h"

#include "FakeLan.h"
#include "UsageError.h"

#include <gtest/gtest.h>

namespace norvane::cli {
namespace {

// Takes the arguments by value so that a test can pass a braced list directly. Errors come out as
// exceptions, which the refusal test relies on.
Invocation Parse(std::vector<std::string> arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLineTest, ConventionalFormsAreAccepted) {
    // One call mixes the accepted spellings: a value after '=' or as the next argument, options on
    // both sides of the MAC, and an empty value. A setting that is left out stays nullopt, which
    // is how it differs from one set to an empty string.
    const auto configure = std::get<ConfigureOptions>(
        Parse({"configure", "--ip=192.0.2.5", "02-00-00-00-00-01", "--mask", "255.255.254.0",
               "--dhcp", "off", "--hostname", "", "--address", "192.0.2.1", "--address",
               "127.0.0.1", "--timeout-ms", "1500", "--no-verify", "--verbose"}));
    EXPECT_EQ(configure.mac, "02-00-00-00-00-01");
    EXPECT_EQ(configure.ip, "192.0.2.5");
    EXPECT_EQ(configure.mask, "255.255.254.0");
    EXPECT_EQ(configure.gateway, std::nullopt);
    EXPECT_EQ(configure.dhcp, false);
    EXPECT_EQ(configure.hostname, "") << "an empty host name is a value, not a missing one";
    // --address may be repeated and keeps the order given, unlike --ip or --timeout-ms, which are
    // refused when given twice.
    EXPECT_EQ(configure.scan.addresses, (std::vector<std::string>{"192.0.2.1", "127.0.0.1"}));
    EXPECT_EQ(configure.scan.timeout_ms, 1500);
    EXPECT_FALSE(configure.verify);
    EXPECT_TRUE(configure.scan.verbose);
    EXPECT_FALSE(configure.passwords.from_stdin);

    // After a bare "--" the rest is positional, so a MAC that starts with a dash is not read as an
    // option.
    EXPECT_EQ(std::get<ConfigureOptions>(Parse({"configure", "--dhcp=on", "--", "-odd-mac"})).mac,
              "-odd-mac");
    const auto from_file = std::get<ConfigureOptions>(
        Parse({"configure", "02-00-00-00-00-01", "--new-password", "--password-file", "keys"}));
    EXPECT_EQ(from_file.passwords.file, "keys");
    EXPECT_TRUE(from_file.new_password) << "a new password is a setting to change";
    EXPECT_EQ(from_file.wait_ms, DEFAULT_WAIT_MS);
    EXPECT_EQ(
        std::get<ConfigureOptions>(Parse({"configure", "A", "--dhcp=on", "--wait-ms=0"})).wait_ms,
        0)
        << "0: one scan";
    EXPECT_EQ(std::get<ScanOptions>(Parse({"scan", "--csv"})).format, OutputFormat::Csv);
    EXPECT_EQ(std::get<ScanOptions>(Parse({"scan"})).scan.timeout_ms, 1000);
    // A lone "-" is neither an option nor a file name here: it leaves the file unset, while a real
    // name is kept as given.
    EXPECT_EQ(std::get<DecodeOptions>(Parse({"decode", "-"})).file, std::nullopt);
    EXPECT_EQ(std::get<DecodeOptions>(Parse({"decode", "reply.bin"})).file, "reply.bin");
    // 63 characters is the upper edge that passes; a name of 64 is refused.
    EXPECT_EQ(
        std::get<ConfigureOptions>(Parse({"configure", "A", "--hostname", std::string(63, 'h')}))
            .hostname,
        std::string(63, 'h'))
        << "the longest host name a card keeps";
}

TEST(CommandLineTest, BadUsagePointsToTheHelpOfTheCommandItWasMetIn) {
    // Pairs a faulty command line with the last line expected on the error stream. When the
    // command itself is missing or unknown, as with 'list', there is no command help to point to
    // and the hint names the program's own help.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"plan", "--rang", "192.0.2.100"}, "Try 'norvane-cli plan --help'.\n"},
        {{"configure", "A"}, "Try 'norvane-cli configure --help'.\n"},
        {{"apply"}, "Try 'norvane-cli apply --help'.\n"},
        {{"decode", "a", "b"}, "Try 'norvane-cli decode --help'.\n"},
        {{"scan", "--jsn"}, "Try 'norvane-cli scan --help'.\n"},
        {{"export", "x"}, "Try 'norvane-cli export --help'.\n"},
        {{"list"}, "Try 'norvane-cli --help'.\n"},
        {{}, "Try 'norvane-cli --help'.\n"},
    };
    for (const auto& [arguments, hint] : cases) {
        SCOPED_TRACE(hint);
        testing::Harness h;
        const testing::CliRun run = h.Run(arguments);
        EXPECT_EQ(run.status, ExitStatus::Usage);
        EXPECT_TRUE(run.err.ends_with(hint)) << run.err;
        // The first line break must sit directly before the hint, which proves that the message
        // takes a single line. With an error text of 100 characters and a hint of 30, the break
        // has to be at index 69.
        EXPECT_EQ(run.err.find("\n"), run.err.size() - hint.size() - 1)
            << "one line, then the hint";
    }
}

TEST(CommandLineTest, HelpIsGivenForTheProgramAndEachCommand) {
    // The configure row has no MAC and still yields help, so a request for help wins over a
    // missing argument. The text is matched by its beginning only, which leaves the rest of the
    // help free to change.
    for (const auto& [arguments, first_line] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--help"}, "Usage: norvane-cli COMMAND"},
             {{"-h"}, "Usage: norvane-cli COMMAND"},
             {{"scan", "--help"}, "Usage: norvane-cli scan"},
             {{"configure", "--ip", "1.2.3.4", "-h"}, "Usage: norvane-cli configure MAC"},
             {{"decode", "--help"}, "Usage: norvane-cli decode"}}) {
        SCOPED_TRACE(first_line);
        EXPECT_TRUE(std::get<HelpRequest>(Parse(arguments)).text.starts_with(first_line));
    }
    EXPECT_TRUE(std::holds_alternative<VersionRequest>(Parse({"--version"})));
}

TEST(CommandLineTest, BadUsageIsRefusedWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    // Each reason is a fragment of the message, so wording around it may change. Rows that include
    // the command name, such as "scan: unknown option '--wait-ms'", also fix which command the
    // message blames. Several rows sit just outside a limit: 0 for a timeout that starts at 1, and
    // -1 and 600001 for a wait from 0 to 600000.
    const Case cases[] = {
        {{}, "a command is needed"},
        {{"list"}, "unknown command 'list'"},
        {{"scan", "--jsn"}, "unknown option '--jsn'"},
        {{"scan", "--json", "--csv"}, "cannot be combined"},
        {{"scan", "extra"}, "unexpected argument 'extra'"},
        {{"scan", "--json=yes"}, "--json takes no value"},
        {{"scan", "--address"}, "--address needs a value"},
        {{"scan", "--address", "localhost"}, "not a dotted-decimal IPv4 address"},
        {{"scan", "--timeout-ms", "0"}, "not a number from 1 to 60000"},
        {{"scan", "--timeout-ms", "1s"}, "not a number"},
        {{"configure"}, "which card?"},
        {{"configure", "A", "B"}, "unexpected argument 'B'"},
        {{"configure", "A", "--password", "x"}, "unknown option '--password'"},
        {{"configure", "A", "--ip", "1.2.3"}, "not a dotted-decimal"},
        {{"configure", "A", "--ip", "1.2.3.4.5"}, "not a dotted-decimal"},
        {{"configure", "A", "--ip", "01.2.3.4"}, "not a dotted-decimal"},
        {{"configure", "A", "--ip", " 1.2.3.4"}, "not a dotted-decimal"},
        {{"configure", "A", "--mask", "255.255.255.1"}, "not a subnet mask"},
        {{"configure", "A", "--dhcp", "ON"}, "neither on nor off"},
        {{"configure", "A", "--hostname", "a;b"}, "contains ';'"},
        {{"configure", "A", "--hostname", "tab\there"}, "control character"},
        {{"configure", "A", "--hostname", " padded"}, "starts or ends with a space"},
        {{"configure", "A"}, "configure: no setting to change; give one or more of --ip"},
        {{"configure", "A", "--no-verify", "--password-stdin"}, "no setting to change"},
        {{"configure", "A", "--ip", "1.2.3.4", "--ip=1.2.3.5"}, "configure: --ip is given twice"},
        {{"configure", "A", "--dhcp=on", "--timeout-ms", "5", "--timeout-ms", "5"},
         "--timeout-ms is given twice"},
        {{"configure", "A", "--dhcp=on", "--password-file", "k", "--password-stdin"},
         "configure: --password-file and --password-stdin cannot be combined"},
        {{"configure", "A", "--dhcp=on", "--wait-ms", "-1"}, "not a number from 0 to 600000"},
        {{"configure", "A", "--dhcp=on", "--wait-ms", "600001"}, "not a number from 0 to 600000"},
        {{"configure", "A", "--dhcp=on", "--no-verify", "--wait-ms", "0"},
         "configure: --wait-ms and --no-verify cannot be combined"},
        {{"scan", "--wait-ms", "0"}, "scan: unknown option '--wait-ms'"},
        {{"scan", "--json", "--json"}, "scan: --json is given twice"},
        {{"plan", "--range", "192.0.2.1", "--range", "192.0.2.9"}, "--range is given twice"},
        {{"decode", "a", "b"}, "unexpected argument 'b'"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& argument : c.arguments)
            joined += argument + " ";
        // Names the failing row by its arguments, as the rows have no title of their own.
        SCOPED_TRACE(joined);
        try {
            Parse(c.arguments);
            // Reached only when the parser returned normally, which for these rows is the failure.
            // An exception of another type is not caught here and fails the test through the
            // framework.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace norvane::cli
