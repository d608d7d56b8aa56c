/*
 * Turns the arguments into an exit status in two steps: parse them into one Invocation, then run
 * the handler for the alternative it holds. Exceptions end here as a message on the error stream
 * and a status, so the verbs can throw to stop.
 */
#include "Cli.h"

#include "ApplyVerb.h"
#include "CommandLine.h"
#include "ConfigureVerb.h"
#include "DecodeVerb.h"
#include "ExportVerb.h"
#include "PlanVerb.h"
#include "ScanVerb.h"
#include "UsageError.h"
#include "Version.h"
#include "WatchVerb.h"

#include <exception>
#include <variant>

namespace norvane::cli {
namespace {

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// type held.
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
// Clang 14, which builds the fuzz targets, does not deduce an aggregate's arguments itself.
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

ExitStatus RunCli(std::span<const std::string> arguments, Environment& environment) {
    Invocation invocation;
    try {
        // Parsed apart from the run, so that only a wrong command line gets the hint about help.
        invocation = ParseCommandLine(arguments);
    } catch (const UsageError& error) {
        environment.err << "norvane-cli: " << error.what() << "\nTry '" << HelpCommand(arguments)
                        << "'.\n";
        return ExitStatus::Usage;
    }
    try {
        // An alternative that no handler accepts fails to compile, so a new command needs its
        // lambda here.
        return std::visit(
            Overloaded{
                [&](const HelpRequest& help) {
                    environment.out << help.text;
                    return ExitStatus::Success;
                },
                [&](const VersionRequest&) {
                    environment.out << "norvane-cli " << VERSION << '\n';
                    return ExitStatus::Success;
                },
                [&](const ScanOptions& scan) { return RunScanVerb(scan, environment); },
                [&](const ConfigureOptions& configure) {
                    return RunConfigureVerb(configure, environment);
                },
                [&](const DecodeOptions& decode) { return RunDecodeVerb(decode, environment); },
                [&](const ExportOptions& exported) { return RunExportVerb(exported, environment); },
                [&](const PlanOptions& plan) { return RunPlanVerb(plan, environment); },
                [&](const ApplyOptions& apply) { return RunApplyVerb(apply, environment); },
                [&](const WatchOptions& watch) { return RunWatchVerb(watch, environment); },
            },
            invocation);
    } catch (const UsageError& error) {
        // Reached when a verb refuses its input after a good parse, as RunApplyVerb does with a
        // plan.
        environment.err << "norvane-cli: " << error.what() << '\n';
        return ExitStatus::Usage;
    } catch (const std::exception& error) {
        environment.err << "norvane-cli: " << error.what() << '\n';
        return ExitStatus::Failure;
    }
}

} // namespace norvane::cli
