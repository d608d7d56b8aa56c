#pragma once

#include "ApplyResult.h"
#include "Commands.h"
#include "FirstAnswers.h"
#include "Lan.h"

#include <stop_token>
#include <vector>

namespace norvane::commission {

// What a dry run would do: each planned card in the plan's order, WouldChange or Unchanged.
std::vector<CardResult> DryRunResults(const PlanCheck& check);

// Sends the commands (SendCommands), reports the commands that went out (a Sent event with
// their cards' MACs), and, when any did, checks their cards (AwaitFirstAnswers): each card is
// judged on its first answer since its command. Returns one result per planned card in the
// plan's order: Unchanged without a command, NotSent with the reason, Applied or StillDifferent
// with the differences (PasswordSent in place of Applied for a command that changes only the
// password), Gone when it never answered and the last scan reached every address,
// Unchecked when it did not, NotHeardYet when the wait was stopped first.
std::vector<CardResult> ApplyCommands(const PlanCheck& check, const std::vector<Command>& commands,
                                      const ScanResult& before, const Lan& lan, int wait_ms,
                                      const WaitProgress& progress, std::stop_token stop = {});

} // namespace norvane::commission
