/*
 * Carries out one apply run in stages, each of which can stop it before a command goes out: read
 * the plan, collect the passwords, scan, check the plan against that scan, then prepare the
 * commands. The scan taken before sending feeds both the check and the later comparison, so the
 * stages cannot be reordered. A dry run leaves after the preparation. A real run hands the
 * commands over for sending and checking, and the results decide the exit status.
 */
#include "ApplyVerb.h"

#include "ApplyPlan.h"
#include "ApplyResults.h"
#include "CardPasswords.h"
#include "DisplayText.h"
#include "InputFile.h"
#include "InterfaceSelection.h"
#include "PlanFile.h"
#include "PlanReader.h"
#include "ReadError.h"
#include "ReportedScan.h"
#include "TextConversion.h"
#include "UsageError.h"

namespace norvane::cli {
namespace {

std::string Located(const std::string& plan, std::size_t line, const std::string& message) {
    return plan + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

ExitStatus Outcome(const std::vector<commission::CardResult>& results) {
    bool different = false;
    bool failed = false;
    for (const commission::CardResult& result : results) {
        // One card that is gone settles the status, so the loop stops here. Otherwise a differing
        // card outranks a failed one: StillDifferent with NotSent gives NotApplied, NotSent alone
        // gives Failure.
        if (result.result == commission::ApplyResult::Gone)
            return ExitStatus::NoAnswer;
        different = different || result.result == commission::ApplyResult::StillDifferent;
        failed = failed || result.result == commission::ApplyResult::Unchecked ||
                 result.result == commission::ApplyResult::NotSent ||
                 result.result == commission::ApplyResult::NotHeardYet;
    }
    return different ? ExitStatus::NotApplied : failed ? ExitStatus::Failure : ExitStatus::Success;
}

std::string Commands(std::size_t count) {
    return commission::Counted(count, "command", "commands");
}

} // namespace

ExitStatus RunApplyVerb(const ApplyOptions& options, Environment& environment) {
    std::vector<commission::PlanRow> rows;
    try {
        // A ReadError becomes a refusal that names the place in the plan; other exceptions pass on
        // to the caller.
        rows = commission::ReadPlan(ReadInputFile(
            options.plan, environment.in,
            options.plan == "-" ? "the plan on standard input" : "the plan " + options.plan,
            commission::MAX_PLAN_BYTES, commission::PLAN_TOO_LARGE));
    } catch (const commission::ReadError& error) {
        throw UsageError(Located(options.plan, error.line, error.where + ": " + error.what()) +
                         "; nothing was sent");
    }
    if (rows.empty())
        throw UsageError(options.plan + ": the plan names no card; nothing was sent");
    // Built before the scan, so a password source that cannot be used ends the run before any
    // broadcast.
    CardPasswords passwords(options.passwords, environment);

    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const commission::ScanResult before = RunReportedScan(locals, options.scan, environment);
    // A card behind an address that failed would be missing from the check, so an incomplete scan
    // ends the run as a failure.
    if (!before.failures.empty()) {
        environment.err << "norvane-cli: the plan is checked against every card, and not every "
                           "address could be scanned; nothing was sent\n";
        return ExitStatus::Failure;
    }
    const commission::PlanCheck check = commission::CheckPlan(rows, before);
    // Warnings let the run go on. Problems are all printed before the throw, so one run shows
    // every row to correct.
    for (const commission::PlanProblem& warning : check.warnings)
        environment.err << "norvane-cli: warning: "
                        << Located(options.plan, warning.line, warning.message) << '\n';
    for (const commission::PlanProblem& problem : check.problems)
        environment.err << "norvane-cli: " << Located(options.plan, problem.line, problem.message)
                        << '\n';
    if (!check.problems.empty())
        throw UsageError("the plan was refused; nothing was sent");

    // A dry run asks no password at the terminal: that card's command goes without one.
    commission::PasswordLookup password;
    if (!(options.dry_run && passwords.AsksTerminal()))
        password = [&passwords](const commission::ScannedCard& card) {
            return passwords.Current(card.card.mac);
        };
    // Runs for a dry run too, which therefore prints the same notes and stops on the same
    // problems.
    const commission::PreparedCommands prepared = commission::PrepareCommands(check, password);
    for (const std::string& note : prepared.notes)
        environment.err << note << '\n';
    for (const std::string& problem : prepared.problems)
        environment.err << "norvane-cli: " << problem << '\n';
    if (!prepared.problems.empty())
        throw UsageError("the plan cannot be sent as it stands; nothing was sent");

    if (options.dry_run) {
        const auto results = commission::DryRunResults(check);
        WriteResults(environment.out, results, options.dry_run, options.json);
        environment.err << "Dry run, nothing was sent: " << CountResults(results) << '\n';
        // Tells which cards will prompt, since the dry run left their passwords out.
        for (const commission::Command& command : prepared.commands)
            if (command.planned->card->card.pswd != u"OFF" && passwords.AsksTerminal())
                environment.err << "The real run asks for the password of "
                                << EscapeForDisplay(command.sent.mac) << " on the terminal\n";
        return ExitStatus::Success;
    }

    const commission::WaitProgress report_wait = ReportWait(options.scan, before, environment);
    const auto results = commission::ApplyCommands(
        check, prepared.commands, before, MakeLan(locals, options.scan, environment),
        options.wait_ms, [&](const commission::WaitEvent& event) {
            // Sent is reported here, because it needs the number of prepared commands; other
            // events go to the shared reporter.
            if (event.kind != commission::WaitEvent::Kind::Sent)
                return report_wait(event);
            // With 5 commands and 3 MACs sent, 2 are unsent. The subtraction is unsigned, so it
            // relies on macs being no longer than the commands.
            const std::size_t unsent = prepared.commands.size() - event.macs.size();
            if (unsent > 0)
                environment.err << "norvane-cli: " << Commands(unsent)
                                << " could not be sent; those cards were left as they were\n";
            if (!event.macs.empty())
                environment.err << "Sent " << Commands(event.macs.size())
                                << "; checking: scanning again\n";
        });
    WriteResults(environment.out, results, options.dry_run, options.json);
    WriteSummary(environment.err, results);
    return Outcome(results);
}

} // namespace norvane::cli
