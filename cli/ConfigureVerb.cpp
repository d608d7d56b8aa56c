#include "ConfigureVerb.h"

#include "CardLookup.h"
#include "ConfigureCommand.h"
#include "ConfigureCycle.h"
#include "ConfigureSettings.h"
#include "Constants.h"
#include "InterfaceSelection.h"
#include "ReportedScan.h"
#include "SendableText.h"
#include "Text.h"
#include "UsageError.h"
#include "Verification.h"

namespace norvane::cli {
namespace {

std::u16string SendablePassword(const std::optional<std::string>& password, const char* which,
                                bool from_stdin) {
    if (!password)
        throw UsageError(std::string("no ") + which + " password could be read (" +
                         (from_stdin ? "standard input held no password line for it"
                                     : "without a terminal, use --password-stdin") +
                         "); nothing was sent");
    if (const auto reason = WhyNotSendable(*password))
        throw UsageError(std::string("the ") + which + " password " + *reason +
                         "; nothing was sent");
    return *WidenAscii(*password);
}

void ReadPasswords(const ConfigureOptions& options, const ScannedCard& card, Anybus& entry,
                   Environment& environment) {
    const bool card_has_password = card.card.pswd != u"OFF";
    if (!card_has_password && !options.new_password && !options.password_stdin)
        return;
    const auto passwords = environment.open_passwords(options.password_stdin);
    // Standard input always gives the current password first, so that a script need not know
    // whether the card has one.
    if (card_has_password || options.password_stdin) {
        const auto current = passwords->Current(options.mac);
        if (card_has_password)
            entry.pswd = SendablePassword(current, "current", options.password_stdin);
    }
    if (options.new_password) {
        entry.new_password = SendablePassword(passwords->New(), "new", options.password_stdin);
        entry.change_password = true;
    }
}

// Returns how many addresses sent the command.
std::size_t SendFromAll(const std::vector<LocalInterface>& locals, const std::u16string& command,
                        Environment& environment) {
    std::size_t sent = 0;
    for (const LocalInterface& local : locals) {
        try {
            const auto endpoint = environment.create_endpoint();
            endpoint->SetBoundIP(local.address);
            endpoint->Broadcast(command, DISCOVERY_PORT);
            ++sent;
        } catch (const std::exception& error) {
            environment.err << "norvane-cli: could not send from " << local.address << ": "
                            << error.what() << '\n';
        }
    }
    return sent;
}

ExitStatus Verify(const ConfigureOptions& options, const std::vector<LocalInterface>& locals,
                  const Anybus& sent, Environment& environment) {
    environment.pause(SETTLE_PAUSE_MS);
    environment.err << "Checking: scanning again\n";
    const ScanResult result = RunReportedScan(locals, options.scan, environment);
    const ScannedCard* card = FindCard(result, sent.mac);
    if (card == nullptr) {
        if (!result.failures.empty()) {
            environment.err << "norvane-cli: the check could not scan every address\n";
            return ExitStatus::Failure;
        }
        environment.out << "no answer\n";
        environment.err << "The card " << options.mac
                        << " no longer answers a scan: it may be restarting, or no longer be "
                           "on these networks\n";
        return ExitStatus::NoAnswer;
    }
    if (sent.dhcp == u"ON")
        environment.err << "DHCP is on: the addresses come from the DHCP server and are not "
                           "compared\n";
    if (sent.change_password)
        environment.err << "A scan cannot show whether the password changed\n";
    const auto differences = CompareSettings(sent, card->card);
    if (differences.empty()) {
        environment.out << "applied\n";
        return ExitStatus::Success;
    }
    for (const FieldDifference& difference : differences)
        environment.out << difference.key << ": sent " << ToUtf8(difference.sent)
                        << ", card reports " << ToUtf8(difference.reported) << '\n';
    environment.err << "The card still reports other settings (a wrong password, or a card that "
                       "refused them)\n";
    return ExitStatus::NotApplied;
}

} // namespace

ExitStatus RunConfigureVerb(const ConfigureOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const ScanResult before = RunReportedScan(locals, options.scan, environment);
    const auto mac = WidenAscii(options.mac);
    const ScannedCard* card = mac ? FindCard(before, *mac) : nullptr;
    if (card == nullptr)
        throw UsageError("no card reported MAC " + options.mac + "; nothing was sent" +
                         UnknownMacHint(before, options.mac, true));

    SettingsToSend settings = MakeSettingsToSend(card->card, options);
    for (const std::string& note : settings.notes)
        environment.err << note << '\n';
    ReadPasswords(options, *card, settings.entry, environment);

    const std::u16string command = BuildConfigureCommand(settings.entry);
    const std::size_t sent = SendFromAll(locals, command, environment);
    if (sent == 0) {
        environment.err << "norvane-cli: the command could not be sent from any address\n";
        return ExitStatus::Failure;
    }
    environment.err << "Sent the settings to " << options.mac << " from "
                    << (sent == 1 ? "1 address" : std::to_string(sent) + " addresses") << '\n';
    if (!options.verify) {
        environment.out << "sent\n";
        return ExitStatus::Success;
    }
    return Verify(options, locals, settings.entry, environment);
}

} // namespace norvane::cli
