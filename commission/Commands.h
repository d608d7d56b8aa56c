#pragma once

#include "ConcurrentScan.h"
#include "PlanChecks.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

// One card's configure command.
struct Command {
    const PlannedCard* planned = nullptr;
    // What the command sets, the passwords cleared: what the check expects. change_password
    // tells whether it gives a new one.
    Anybus sent;
    std::u16string text; // the command itself, with the card's password
};

struct PreparedCommands {
    std::vector<Command> commands;  // one per planned card that the plan changes, in plan order
    std::vector<std::string> notes; // "MAC: ..." for values not kept as the card reported them
    std::vector<Words> problems;    // what stands in the way; then nothing is to be sent
};

// The current password of a card that reports one, as the command carries it. It throws an
// exception derived from std::exception whose message is the problem (never the password) when
// it has none to give; a PhraseError's phrase is kept.
using PasswordLookup = std::function<std::u16string(const ScannedCard& card)>;

// Each changed card's command: its reported settings with the row's, as the configure dialog
// starts from them, and its password from `password` for a card that reports one (none when
// `password` is empty: a dry run that asks nobody). With `new_password`, each command to such a
// card changes its password too, and such a card that the plan leaves as it is gets one for
// that alone.
PreparedCommands PrepareCommands(const PlanCheck& check, const PasswordLookup& password,
                                 const std::optional<std::u16string>& new_password = std::nullopt);

// Sends each command once, from the local address its card was heard on in `before`. Returns
// why each command that did not go out failed; the others went out.
std::map<const Command*, Words> SendCommands(const std::vector<Command>& commands,
                                             const ScanResult& before,
                                             const EndpointFactory& create_endpoint);

} // namespace norvane::commission
