/*
 * Feeds argument lists straight to ParseCommandLine, with no network and no files, and checks what
 * comes back. The parser returns a variant, so std::get both unpacks the options of the expected
 * verb and throws, failing the test, if another verb's options were built. Accepted lines are
 * compared field by field; refused ones must throw UsageError with a text that names the verb or
 * option at fault.
 */
#include "CommandLine.h"
#include "UsageError.h"

#include <gtest/gtest.h>

namespace norvane::cli {
namespace {

TEST(PlanCommandLineTest, ReadsTheOptionsOfExportPlanAndApply) {
    const auto exported = std::get<ExportOptions>(
        ParseCommandLine(std::vector<std::string>{"export", "--json", "--address", "192.0.2.1"}));
    EXPECT_EQ(exported.format, OutputFormat::Json);
    EXPECT_EQ(exported.scan.addresses, std::vector<std::string>{"192.0.2.1"});

    // Both spellings of an option are covered: --range=VALUE here, --range VALUE further down. A
    // repeated --only adds to the list in the order typed instead of replacing the earlier one.
    const auto plan = std::get<PlanOptions>(ParseCommandLine(std::vector<std::string>{
        "plan", "--range=192.0.2.100-192.0.2.120", "--only", "A", "--only", "B", "--order", "scan",
        "--mask", "255.255.255.0", "--gateway", "192.0.2.254"}));
    EXPECT_EQ(plan.first, 0xC0000264u);
    EXPECT_EQ(plan.last, 0xC0000278u);
    EXPECT_EQ(plan.only, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(plan.order, PlanOrder::Scan);
    // No format option was given to plan, so this is the default.
    EXPECT_EQ(plan.format, OutputFormat::Csv);
    EXPECT_EQ(plan.mask, "255.255.255.0");
    EXPECT_EQ(plan.gateway, "192.0.2.254");
    EXPECT_EQ(std::get<PlanOptions>(
                  ParseCommandLine(std::vector<std::string>{"plan", "--range", "192.0.2.100"}))
                  .last,
              0u)
        << "no LAST: up to the end of the subnet";

    const auto apply = std::get<ApplyOptions>(ParseCommandLine(
        std::vector<std::string>{"apply", "plan.csv", "--dry-run", "--password-file", "keys",
                                 "--json", "--wait-ms", "500"}));
    EXPECT_EQ(apply.plan, "plan.csv");
    EXPECT_TRUE(apply.dry_run);
    EXPECT_EQ(apply.passwords.file, "keys");
    EXPECT_TRUE(apply.json);
    EXPECT_EQ(apply.wait_ms, 500);
}

TEST(PlanCommandLineTest, RefusesWhatCannotWork) {
    // The message is only a part of the expected text, looked up with find, so wording around it
    // may change freely.
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"export", "--json", "--csv"}, "export: --json and --csv cannot be combined"},
        {{"export", "extra"}, "export: unexpected argument 'extra'"},
        {{"plan"}, "plan: --range FIRST[-LAST] is needed"},
        {{"plan", "--range", "192.0.2.300"}, "--range: '192.0.2.300' is not a dotted-decimal"},
        {{"plan", "--range", "192.0.2.10-x"}, "--range: 'x' is not a dotted-decimal"},
        {{"plan", "--range", "192.0.2.10-192.0.2.9"}, "192.0.2.9 comes before 192.0.2.10"},
        {{"plan", "--range", "192.0.2.10", "--mask", "255.0.255.0"}, "is not a subnet mask"},
        {{"plan", "--range", "192.0.2.10", "--hostname", "a{"}, "--hostname: host name pattern"},
        {{"plan", "--range", "192.0.2.10", "--order", "ip"}, "--order: 'ip' is neither mac nor"},
        {{"apply"}, "apply: which plan?"},
        {{"apply", "a.csv", "b.csv"}, "apply: unexpected argument 'b.csv'"},
        {{"apply", "a.csv", "--password-file", "k", "--password-stdin"},
         "--password-file and --password-stdin cannot be combined"},
        {{"apply", "-", "--password-stdin"},
         "the plan and the password cannot both come from standard input"},
        {{"apply", "a.csv", "--password", "x"}, "apply: unknown option '--password'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            ParseCommandLine(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace norvane::cli
