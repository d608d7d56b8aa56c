/*
 * Changes the settings of one card, found by its MAC in a first scan. The card's reported
 * settings, overlaid with the options, become an entry; the passwords are filled into it, and it
 * is broadcast once from the local address that heard the card. The refusals thrown here all come
 * before that broadcast, so they leave the card untouched, while a failed send ends in an exit
 * status. Unless checking is turned off, the same entry then serves as the expectation that a
 * later scan is compared with.
 */
#include "ConfigureVerb.h"

#include "ApplyResult.h"
#include "CardLookup.h"
#include "CardPasswords.h"
#include "ConfigureCommand.h"
#include "ConfigureSettings.h"
#include "Constants.h"
#include "DisplayText.h"
#include "FirstAnswers.h"
#include "InterfaceSelection.h"
#include "ReportedScan.h"
#include "TextConversion.h"
#include "UsageError.h"
#include "Verification.h"

namespace norvane::cli {
namespace {

void TakePasswords(const ConfigureOptions& options, const commission::ScannedCard& card,
                   CardPasswords& passwords, Anybus& entry) {
    try {
        // The match is exact: a card that reports anything but OFF, even an empty value, counts as
        // having a password. For OFF, entry.pswd stays as the caller passed it.
        if (card.card.pswd != u"OFF")
            entry.pswd = passwords.Current(card.card.mac);
        if (options.new_password) {
            // The flag is set only once New has returned, so the entry never asks for a change
            // without a new password to go with it.
            entry.new_password = passwords.New();
            entry.change_password = true;
        }
    } catch (const UsageError& error) {
        // The added words hold because the caller broadcasts only after this function has
        // returned. Other exception types pass through unchanged.
        throw UsageError(std::string(error.what()) + "; nothing was sent");
    }
}

ExitStatus Verify(const ConfigureOptions& options, const std::vector<LocalInterface>& locals,
                  const commission::ScanResult& before, const commission::ScannedCard& before_card,
                  const Anybus& sent, Environment& environment) {
    environment.err << "Checking: scanning again\n";
    // One MAC is asked for, so front() below is that card's slot; it is empty when the card did
    // not answer.
    const commission::FirstAnswers answers = commission::AwaitFirstAnswers(
        {sent.mac}, MakeLan(locals, options.scan, environment), options.wait_ms,
        ReportWait(options.scan, before, environment));
    const std::optional<commission::ScannedCard>& card = answers.cards.front();
    if (!card) {
        // Silence proves nothing if an address could not be scanned, as the card may be behind
        // that one. This test must therefore come before the no-answer result: scripts get 1 here,
        // and 4 only after a whole scan.
        if (!answers.last_scan_whole) {
            environment.err << "norvane-cli: the check could not scan every address\n";
            return ExitStatus::Failure;
        }
        environment.out << "no answer\n";
        environment.err << "The card " << EscapeForDisplay(sent.mac)
                        << " no longer answers a scan (--wait-ms " << options.wait_ms
                        << "): it may still be restarting (a longer --wait-ms gives it more "
                           "time), or no longer be on these networks\n";
        return ExitStatus::NoAnswer;
    }
    // These remarks go to err, as out carries only the result: one word or phrase, or the list of
    // differences.
    if (sent.dhcp == u"ON")
        environment.err << "DHCP is on: the addresses come from the DHCP server and are not "
                           "compared\n";
    if (sent.change_password)
        environment.err << "A scan cannot show whether the password changed\n";
    const auto differences = commission::CompareSettings(sent, card->card);
    // When only the password changes, the comparison finds no difference even if the card refused
    // the command. The settings from before the sending tell this case apart, and it is reported
    // as PasswordSent instead of Applied, though both exit with 0.
    if (differences.empty()) {
        environment.out << commission::ResultName(
                               commission::ChangesOnlyPassword(sent, before_card.card)
                                   ? commission::ApplyResult::PasswordSent
                                   : commission::ApplyResult::Applied)
                        << '\n';
        return ExitStatus::Success;
    }
    for (const commission::FieldDifference& difference : differences)
        environment.out << difference.key << ": sent " << EscapeForDisplay(difference.sent)
                        << ", card reports " << EscapeForDisplay(difference.reported) << '\n';
    environment.err << "The card still reports other settings (a wrong password, or a card that "
                       "refused them)\n";
    return ExitStatus::NotApplied;
}

// The options' values, which the command line has checked to be 7-bit ASCII.
commission::SettingsGiven Given(const ConfigureOptions& options) {
    // An empty result from WidenAscii looks just like an option that was not given, so a value
    // that slipped past the earlier check would be dropped without a message.
    const auto wide = [](const std::optional<std::string>& value) {
        return value ? commission::WidenAscii(*value) : std::nullopt;
    };
    // The values are matched by position, and most share one type: two swapped entries would still
    // compile and send, say, the mask as the gateway.
    return {wide(options.ip),       wide(options.mask), wide(options.gateway), options.dhcp,
            wide(options.hostname), wide(options.dns1), wide(options.dns2)};
}

} // namespace

ExitStatus RunConfigureVerb(const ConfigureOptions& options, Environment& environment) {
    // Standard input always gives the current password first, so that a script need not know
    // whether the card has one; a password file is read before anything is sent.
    CardPasswords passwords(options.passwords, environment);
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const commission::ScanResult before = RunReportedScan(locals, options.scan, environment);
    const auto mac = commission::WidenAscii(options.mac);
    const commission::CardLookup lookup(before);
    // A MAC that cannot be widened ends like an unknown one. The card found is used until the
    // final check, so the scan result and the lookup must live as long as this function.
    const commission::ScannedCard* card = mac ? lookup.Find(*mac) : nullptr;
    if (card == nullptr)
        throw UsageError("no card reported MAC " + commission::EscapeBytesForDisplay(options.mac) +
                         "; nothing was sent" + lookup.UnknownMacHint(options.mac, true));
    const std::string shown = EscapeForDisplay(card->card.mac);

    commission::SettingsToSend settings =
        commission::MakeSettingsToSend(card->card, Given(options));
    // Thrown before TakePasswords runs, so the card's password is not requested for a command that
    // cannot be built.
    if (settings.refusal)
        throw UsageError(*settings.refusal + "; give --hostname");
    for (const std::string& note : settings.notes)
        environment.err << note << '\n';
    TakePasswords(options, *card, passwords, settings.entry);

    // Only from where the card was heard: the command carries its passwords, which no other
    // network is to see.
    const std::string& address = before.locals[card->local_index].address;
    try {
        const auto endpoint = environment.create_endpoint();
        endpoint->SetBoundIP(address);
        endpoint->Broadcast(BuildConfigureCommand(settings.entry), DISCOVERY_PORT);
    } catch (const std::exception& error) {
        environment.err << "norvane-cli: could not send the settings to " << shown << " from "
                        << address << ", where it was heard: " << FailureReason(error) << '\n';
        return ExitStatus::Failure;
    }
    environment.err << "Sent the settings to " << shown << " from " << address << '\n';
    // Here success means only that the broadcast raised no error; whether the card took the
    // settings stays unknown.
    if (!options.verify) {
        environment.out << "sent\n";
        return ExitStatus::Success;
    }
    return Verify(options, locals, before, *card, settings.entry, environment);
}

} // namespace norvane::cli
