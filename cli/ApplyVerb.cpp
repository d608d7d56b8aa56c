#include "ApplyVerb.h"

#include "ApplyResults.h"
#include "CardLookup.h"
#include "CardPasswords.h"
#include "ConfigureCommand.h"
#include "ConfigureCycle.h"
#include "ConfigureSettings.h"
#include "Constants.h"
#include "DisplayText.h"
#include "InterfaceSelection.h"
#include "PlanReader.h"
#include "ReadError.h"
#include "ReportedScan.h"
#include "Text.h"
#include "UsageError.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace norvane::cli {
namespace {

constexpr std::size_t MAX_PLAN_BYTES = 16 << 20;

std::string ReadPlanText(const std::string& path, std::istream& in) {
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file)
            throw UsageError("cannot open the plan " + path);
    }
    std::istream& source = path == "-" ? in : file;
    std::string text;
    char buffer[4096];
    while (source.read(buffer, sizeof buffer) || source.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(source.gcount()));
        if (text.size() > MAX_PLAN_BYTES)
            throw UsageError("the plan " + path + " is larger than any plan of cards can be");
    }
    if (source.bad())
        throw UsageError("cannot read the plan " + path);
    return text;
}

struct Command {
    const PlannedCard* planned = nullptr;
    Anybus sent; // password fields cleared
    std::u16string text;
};

std::string Located(const std::string& plan, std::size_t line, const std::string& message) {
    return plan + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

// One card's command: its reported settings with the row's, as configure starts from them, and
// its password. What stands in the way goes to problems, and then no card gets a command. A dry
// run asks no password at the terminal: that card's command goes without one.
std::optional<Command> PrepareCommand(const PlannedCard& planned, CardPasswords& passwords,
                                      bool dry_run, std::vector<std::string>& problems,
                                      Environment& environment) {
    const Anybus& card = planned.card->card;
    const std::string mac = EscapeForDisplay(card.mac);
    ConfigureOptions keep;
    for (const PlanCell& cell : planned.row->settings)
        if (cell.field->member == &Anybus::hn)
            keep.hostname = ToUtf8(cell.value);
    SettingsToSend settings;
    try {
        settings = MakeSettingsToSend(card, keep);
    } catch (const UsageError& error) {
        problems.push_back(mac + ": " + error.what());
        return std::nullopt;
    }
    for (const std::string& note : settings.notes)
        environment.err << mac << ": " << note << '\n';
    for (const PlanCell& cell : planned.row->settings)
        settings.entry.*cell.field->member = cell.value;
    Command command{&planned, settings.entry, {}};
    if (card.pswd != u"OFF" && !(dry_run && passwords.AsksTerminal())) {
        try {
            settings.entry.pswd = passwords.Current(card.mac);
        } catch (const UsageError& error) {
            problems.push_back(error.what());
            return std::nullopt;
        }
    }
    command.text = BuildConfigureCommand(settings.entry);
    return command;
}

// Sends each command once, from the local address its card was heard on. Returns why each
// command that did not go out failed; the others went out.
std::map<const Command*, std::string> SendAll(const std::vector<Command>& commands,
                                              const ScanResult& scan, Environment& environment) {
    std::map<std::size_t, std::vector<const Command*>> by_address;
    for (const Command& command : commands)
        by_address[command.planned->card->local_index].push_back(&command);
    std::map<const Command*, std::string> unsent;
    for (const auto& [index, batch] : by_address) {
        const std::string& address = scan.locals[index].address;
        std::unique_ptr<UdpEndpoint> endpoint;
        try {
            endpoint = environment.create_endpoint();
            endpoint->SetBoundIP(address);
        } catch (const std::exception& error) {
            for (const Command* command : batch)
                unsent.emplace(command, "could not send from " + address + ": " + error.what());
            continue;
        }
        for (const Command* command : batch) {
            try {
                endpoint->Broadcast(command->text, DISCOVERY_PORT);
            } catch (const std::exception& error) {
                unsent.emplace(command, "could not send from " + address + ": " + error.what());
            }
        }
    }
    return unsent;
}

CardResult Verify(const Command& command, const ScanResult& after) {
    const ScannedCard* card = FindCard(after, command.sent.mac);
    if (card == nullptr)
        return {command.planned,
                after.failures.empty() ? ApplyResult::Gone : ApplyResult::Unchecked,
                {},
                {}};
    auto differences = CompareSettings(command.sent, card->card);
    return {command.planned,
            differences.empty() ? ApplyResult::Applied : ApplyResult::StillDifferent,
            std::move(differences),
            {}};
}

ExitStatus Outcome(const std::vector<CardResult>& results) {
    bool different = false;
    bool failed = false;
    for (const CardResult& result : results) {
        if (result.result == ApplyResult::Gone)
            return ExitStatus::NoAnswer;
        different = different || result.result == ApplyResult::StillDifferent;
        failed = failed || result.result == ApplyResult::Unchecked ||
                 result.result == ApplyResult::NotSent;
    }
    return different ? ExitStatus::NotApplied : failed ? ExitStatus::Failure : ExitStatus::Success;
}

std::string Commands(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " command" : " commands");
}

} // namespace

ExitStatus RunApplyVerb(const ApplyOptions& options, Environment& environment) {
    std::vector<PlanRow> rows;
    try {
        rows = ReadPlan(ReadPlanText(options.plan, environment.in));
    } catch (const ReadError& error) {
        throw UsageError(Located(options.plan, error.line, error.where + ": " + error.what()) +
                         "; nothing was sent");
    }
    if (rows.empty())
        throw UsageError(options.plan + ": the plan names no card; nothing was sent");
    CardPasswords passwords(options.passwords, environment);

    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const ScanResult before = RunReportedScan(locals, options.scan, environment);
    if (!before.failures.empty()) {
        environment.err << "norvane-cli: the plan is checked against every card, and not every "
                           "address could be scanned; nothing was sent\n";
        return ExitStatus::Failure;
    }
    const PlanCheck check = CheckPlan(rows, before);
    for (const PlanProblem& warning : check.warnings)
        environment.err << "norvane-cli: warning: "
                        << Located(options.plan, warning.line, warning.message) << '\n';
    for (const PlanProblem& problem : check.problems)
        environment.err << "norvane-cli: " << Located(options.plan, problem.line, problem.message)
                        << '\n';
    if (!check.problems.empty())
        throw UsageError("the plan was refused; nothing was sent");

    std::vector<Command> commands;
    std::vector<std::string> problems;
    for (const PlannedCard& planned : check.cards)
        if (!planned.changes.empty())
            if (auto command =
                    PrepareCommand(planned, passwords, options.dry_run, problems, environment))
                commands.push_back(std::move(*command));
    for (const std::string& problem : problems)
        environment.err << "norvane-cli: " << problem << '\n';
    if (!problems.empty())
        throw UsageError("the plan cannot be sent as it stands; nothing was sent");

    std::vector<CardResult> results;
    if (options.dry_run) {
        for (const PlannedCard& planned : check.cards)
            results.push_back(
                {&planned,
                 planned.changes.empty() ? ApplyResult::Unchanged : ApplyResult::WouldChange,
                 {},
                 {}});
        WriteResults(environment.out, results, options.dry_run, options.json);
        environment.err << "Dry run, nothing was sent: " << CountResults(results) << '\n';
        for (const Command& command : commands)
            if (command.planned->card->card.pswd != u"OFF" && passwords.AsksTerminal())
                environment.err << "The real run asks for the password of "
                                << EscapeForDisplay(command.sent.mac) << " on the terminal\n";
        return ExitStatus::Success;
    }

    const auto unsent = SendAll(commands, before, environment);
    const std::size_t sent = commands.size() - unsent.size();
    std::optional<ScanResult> after;
    if (!unsent.empty())
        environment.err << "norvane-cli: " << Commands(unsent.size())
                        << " could not be sent; those cards were left as they were\n";
    if (sent > 0) {
        environment.err << "Sent " << Commands(sent) << "; checking: scanning again\n";
        environment.pause(SETTLE_PAUSE_MS);
        after = RunReportedScan(locals, options.scan, environment, nullptr, &before);
    }
    auto command = commands.begin();
    for (const PlannedCard& planned : check.cards) {
        if (command == commands.end() || command->planned != &planned) {
            results.push_back({&planned, ApplyResult::Unchanged, {}, {}});
            continue;
        }
        const auto failed = unsent.find(&*command);
        results.push_back(failed != unsent.end()
                              ? CardResult{&planned, ApplyResult::NotSent, {}, failed->second}
                              : Verify(*command, *after));
        ++command;
    }
    WriteResults(environment.out, results, options.dry_run, options.json);
    WriteSummary(environment.err, results);
    return Outcome(results);
}

} // namespace norvane::cli
