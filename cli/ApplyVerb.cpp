#include "ApplyVerb.h"

#include "ApplyResults.h"
#include "CardLookup.h"
#include "ConfigureCommand.h"
#include "ConfigureCycle.h"
#include "ConfigureSettings.h"
#include "Constants.h"
#include "InterfaceSelection.h"
#include "PasswordFile.h"
#include "PlanReader.h"
#include "ReadError.h"
#include "ReportedScan.h"
#include "SendableText.h"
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

// Where the passwords of the cards that have one come from.
class Passwords {
public:
    Passwords(const ApplyOptions& options, Environment& environment) : environment_(environment) {
        if (options.password_file)
            by_mac_ = ReadPasswordFile(*options.password_file);
        else if (options.password_stdin)
            for_all_ = environment.open_passwords(true)->Current("");
        from_terminal_ = !options.password_file && !options.password_stdin;
    }

    std::optional<std::string> For(const std::u16string& mac) {
        if (by_mac_) {
            const auto found = by_mac_->find(mac);
            return found == by_mac_->end() ? std::nullopt : std::optional(found->second);
        }
        if (!from_terminal_)
            return for_all_;
        if (!terminal_)
            terminal_ = environment_.open_passwords(false);
        return terminal_->Current(ToUtf8(mac));
    }

private:
    Environment& environment_;
    std::optional<PasswordsByMac> by_mac_;
    std::optional<std::string> for_all_;
    bool from_terminal_ = false;
    std::unique_ptr<PasswordSource> terminal_;
};

struct Command {
    const PlannedCard* planned = nullptr;
    Anybus sent; // password fields cleared
    std::u16string text;
};

std::string Located(const std::string& plan, std::size_t line, const std::string& message) {
    return plan + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

// One card's command: its reported settings with the row's, as configure starts from them, and
// its password. What stands in the way goes to problems, and then no card gets a command.
std::optional<Command> PrepareCommand(const PlannedCard& planned, Passwords& passwords,
                                      std::vector<std::string>& problems,
                                      Environment& environment) {
    const std::string mac = ToUtf8(planned.card->card.mac);
    ConfigureOptions keep;
    for (const PlanCell& cell : planned.row->settings)
        if (cell.field->member == &Anybus::hn)
            keep.hostname = ToUtf8(cell.value);
    SettingsToSend settings;
    try {
        settings = MakeSettingsToSend(planned.card->card, keep);
    } catch (const UsageError& error) {
        problems.push_back(mac + ": " + error.what());
        return std::nullopt;
    }
    for (const std::string& note : settings.notes)
        environment.err << mac << ": " << note << '\n';
    for (const PlanCell& cell : planned.row->settings)
        settings.entry.*cell.field->member = cell.value;
    Command command{&planned, settings.entry, {}};
    if (planned.card->card.pswd != u"OFF") {
        const auto password = passwords.For(planned.card->card.mac);
        if (!password) {
            problems.push_back(mac + " has a password and none was given for it");
            return std::nullopt;
        }
        if (const auto reason = WhyNotSendable(*password)) {
            problems.push_back("the password for " + mac + " " + *reason);
            return std::nullopt;
        }
        settings.entry.pswd = std::u16string(password->begin(), password->end());
    }
    command.text = BuildConfigureCommand(settings.entry);
    return command;
}

// Sends each command once, from the local address its card was heard on.
void SendAll(const std::vector<Command>& commands, const ScanResult& scan,
             Environment& environment) {
    std::map<std::size_t, std::vector<const Command*>> by_address;
    for (const Command& command : commands)
        by_address[command.planned->card->local_index].push_back(&command);
    for (const auto& [index, batch] : by_address) {
        const std::string& address = scan.locals[index].address;
        try {
            const auto endpoint = environment.create_endpoint();
            endpoint->SetBoundIP(address);
            for (const Command* command : batch)
                endpoint->Broadcast(command->text, DISCOVERY_PORT);
        } catch (const std::exception& error) {
            environment.err << "norvane-cli: could not send from " << address << ": "
                            << error.what() << '\n';
        }
    }
}

CardResult Verify(const Command& command, const ScanResult& after) {
    const ScannedCard* card = FindCard(after, command.sent.mac);
    if (card == nullptr)
        return {command.planned,
                after.failures.empty() ? ApplyResult::Gone : ApplyResult::Unchecked,
                {}};
    auto differences = CompareSettings(command.sent, card->card);
    return {command.planned,
            differences.empty() ? ApplyResult::Applied : ApplyResult::StillDifferent,
            std::move(differences)};
}

ExitStatus Outcome(const std::vector<CardResult>& results) {
    bool different = false;
    bool unchecked = false;
    for (const CardResult& result : results) {
        if (result.result == ApplyResult::Gone)
            return ExitStatus::NoAnswer;
        different = different || result.result == ApplyResult::StillDifferent;
        unchecked = unchecked || result.result == ApplyResult::Unchecked;
    }
    return different   ? ExitStatus::NotApplied
           : unchecked ? ExitStatus::Failure
                       : ExitStatus::Success;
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
    Passwords passwords(options, environment);

    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const ScanResult before = RunReportedScan(locals, options.scan, environment);
    if (!before.failures.empty()) {
        environment.err << "norvane-cli: the plan is checked against every card, and not every "
                           "address could be scanned; nothing was sent\n";
        return ExitStatus::Failure;
    }
    const PlanCheck check = CheckPlan(rows, before);
    for (const PlanProblem& problem : check.problems)
        environment.err << "norvane-cli: " << Located(options.plan, problem.line, problem.message)
                        << '\n';
    if (!check.problems.empty())
        throw UsageError("the plan was refused; nothing was sent");

    std::vector<CardResult> results;
    if (options.dry_run) {
        for (const PlannedCard& planned : check.cards)
            results.push_back(
                {&planned,
                 planned.changes.empty() ? ApplyResult::Unchanged : ApplyResult::WouldChange,
                 {}});
        WriteResults(environment.out, results, options.dry_run, options.json);
        environment.err << "Dry run, nothing was sent: " << CountResults(results) << '\n';
        return ExitStatus::Success;
    }

    std::vector<Command> commands;
    std::vector<std::string> problems;
    for (const PlannedCard& planned : check.cards)
        if (!planned.changes.empty())
            if (auto command = PrepareCommand(planned, passwords, problems, environment))
                commands.push_back(std::move(*command));
    for (const std::string& problem : problems)
        environment.err << "norvane-cli: " << problem << '\n';
    if (!problems.empty())
        throw UsageError("the plan cannot be sent as it stands; nothing was sent");

    std::optional<ScanResult> after;
    if (!commands.empty()) {
        SendAll(commands, before, environment);
        environment.err << "Sent " << commands.size()
                        << (commands.size() == 1 ? " command" : " commands")
                        << "; checking: scanning again\n";
        environment.pause(SETTLE_PAUSE_MS);
        after = RunReportedScan(locals, options.scan, environment);
    }
    auto command = commands.begin();
    for (const PlannedCard& planned : check.cards) {
        if (command != commands.end() && command->planned == &planned)
            results.push_back(Verify(*command++, *after));
        else
            results.push_back({&planned, ApplyResult::Unchanged, {}});
    }
    WriteResults(environment.out, results, options.dry_run, options.json);
    environment.err << "Applied the plan: " << CountResults(results) << '\n';
    const ExitStatus status = Outcome(results);
    if (status == ExitStatus::NotApplied)
        environment.err << "A card that still reports other settings had a wrong password, or "
                           "refused them\n";
    return status;
}

} // namespace norvane::cli
