/*
 * Sends the commands of a checked plan, waits for the cards to answer and gives one result per
 * planned card, in plan order. ApplyCommands pairs cards, commands and answers by walking them
 * side by side, and Verify judges each command that was sent. DryRunResults gives the same list
 * without sending. Results point into the PlanCheck, which must outlive them.
 */
#include "ApplyPlan.h"

namespace norvane::commission {
namespace {

// Without an answer, a stopped wait is tested first: only a wait that ran its course and ended in
// a whole scan lets a card count as Gone.
CardResult Verify(const Command& command, const std::optional<ScannedCard>& card,
                  const FirstAnswers& answers) {
    if (!card)
        return {command.planned,
                answers.stopped           ? ApplyResult::NotHeardYet
                : answers.last_scan_whole ? ApplyResult::Gone
                                          : ApplyResult::Unchecked,
                {},
                {},
                {}};
    auto differences = CompareSettings(command.sent, card->card);
    ApplyResult result = ApplyResult::StillDifferent;
    // A password change cannot be confirmed by comparing settings, so it gets a result of its own
    // when nothing else was to change.
    if (differences.empty())
        result = ChangesOnlyPassword(command.sent, command.planned->card->card)
                     ? ApplyResult::PasswordSent
                     : ApplyResult::Applied;
    return {command.planned, result, std::move(differences), {}, card};
}

} // namespace

std::vector<CardResult> DryRunResults(const PlanCheck& check) {
    std::vector<CardResult> results;
    for (const PlannedCard& planned : check.cards)
        results.push_back(
            {&planned,
             planned.changes.empty() ? ApplyResult::Unchanged : ApplyResult::WouldChange,
             {},
             {},
             {}});
    return results;
}

std::vector<CardResult> ApplyCommands(const PlanCheck& check, const std::vector<Command>& commands,
                                      const ScanResult& before, const Lan& lan, int wait_ms,
                                      const WaitProgress& progress, std::stop_token stop) {
    const auto unsent = SendCommands(commands, before, lan.create_endpoint);
    WaitEvent sent{WaitEvent::Kind::Sent, nullptr, false, {}, {}, {}};
    std::vector<std::u16string> awaited;
    // unsent is keyed by the commands' own addresses, so these must be references into the vector,
    // not copies.
    for (const Command& command : commands)
        if (!unsent.contains(&command)) {
            sent.macs.push_back(&command.sent.mac);
            awaited.push_back(command.sent.mac);
        }
    progress(sent);
    FirstAnswers answers;
    if (!awaited.empty())
        answers = AwaitFirstAnswers(awaited, lan, wait_ms, progress, stop);

    std::vector<CardResult> results;
    // The commands must follow the order of check.cards and point into it. For cards A, B, C with
    // commands for A and C, of which A's was not sent, A is NotSent, B is Unchanged and C takes
    // the first answer.
    auto command = commands.begin();
    auto answer = answers.cards.begin(); // in the order of the commands sent
    for (const PlannedCard& planned : check.cards) {
        if (command == commands.end() || command->planned != &planned) {
            results.push_back({&planned, ApplyResult::Unchanged, {}, {}, {}});
            continue;
        }
        // An unsent command was never awaited, so answer must not advance for it; otherwise later
        // cards would get each other's answers.
        const auto failed = unsent.find(&*command);
        results.push_back(failed != unsent.end()
                              ? CardResult{&planned, ApplyResult::NotSent, {}, failed->second, {}}
                              : Verify(*command, *answer++, answers));
        ++command;
    }
    return results;
}

} // namespace norvane::commission
