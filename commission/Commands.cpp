#include "Commands.h"

#include "ConfigureCommand.h"
#include "ConfigureSettings.h"
#include "Constants.h"
#include "DisplayText.h"
#include "Phrases.h"

#include <exception>
#include <memory>
#include <optional>

namespace norvane::commission {
namespace {

std::optional<Command> Prepare(const PlannedCard& planned, const PasswordLookup& password,
                               const std::optional<std::u16string>& new_password,
                               PreparedCommands& prepared) {
    const Anybus& card = planned.card->card;
    const std::string mac = EscapeForDisplay(card.mac);
    SettingsGiven keep;
    for (const PlanCell& cell : planned.row->settings)
        if (cell.field->member == &Anybus::hn)
            keep.hostname = cell.value;
    SettingsToSend settings = MakeSettingsToSend(card, keep);
    if (settings.refusal) {
        prepared.problems.push_back(Say(phrases::ABOUT, {Value(mac), settings.refusal->phrase()}));
        return std::nullopt;
    }
    for (const std::string& note : settings.notes)
        prepared.notes.push_back(mac + ": " + note);
    for (const PlanCell& cell : planned.row->settings)
        settings.entry.*cell.field->member = cell.value;
    Command command{&planned, settings.entry, {}};
    if (card.pswd != u"OFF" && password) {
        try {
            settings.entry.pswd = password(*planned.card);
        } catch (const std::exception& error) {
            prepared.problems.push_back(PhraseOf(error));
            return std::nullopt;
        }
        if (new_password) {
            settings.entry.change_password = true;
            settings.entry.new_password = *new_password;
            command.sent.change_password = true;
        }
    }
    command.text = BuildConfigureCommand(settings.entry);
    return command;
}

} // namespace

PreparedCommands PrepareCommands(const PlanCheck& check, const PasswordLookup& password,
                                 const std::optional<std::u16string>& new_password) {
    PreparedCommands prepared;
    for (const PlannedCard& planned : check.cards)
        // A new password is a change of its own, for a card that has one.
        if (!planned.changes.empty() ||
            (new_password && password && planned.card->card.pswd != u"OFF"))
            if (auto command = Prepare(planned, password, new_password, prepared))
                prepared.commands.push_back(std::move(*command));
    return prepared;
}

std::map<const Command*, Words> SendCommands(const std::vector<Command>& commands,
                                             const ScanResult& before,
                                             const EndpointFactory& create_endpoint) {
    std::map<std::size_t, std::vector<const Command*>> by_address;
    for (const Command& command : commands)
        by_address[command.planned->card->local_index].push_back(&command);
    std::map<const Command*, Words> unsent;
    const auto could_not = [](const std::string& address, const std::exception& error) {
        return Say(phrases::COULD_NOT_SEND_FROM, {Value(address), Value(FailureReason(error))});
    };
    for (const auto& [index, batch] : by_address) {
        const std::string& address = before.locals[index].address;
        std::unique_ptr<UdpEndpoint> endpoint;
        try {
            endpoint = create_endpoint();
            endpoint->SetBoundIP(address);
        } catch (const std::exception& error) {
            for (const Command* command : batch)
                unsent.emplace(command, could_not(address, error));
            continue;
        }
        for (const Command* command : batch) {
            try {
                endpoint->Broadcast(command->text, DISCOVERY_PORT);
            } catch (const std::exception& error) {
                unsent.emplace(command, could_not(address, error));
            }
        }
    }
    return unsent;
}

} // namespace norvane::commission
