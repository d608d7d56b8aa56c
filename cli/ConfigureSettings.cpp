/*
 * Builds the entry for a configure command by laying the given options over a copy of the card's
 * reported settings. The address fields share one helper, which also records a note when it has to
 * drop a reported value. The entry leaves here without passwords, so the caller must fill them in
 * before sending.
 */
#include "ConfigureSettings.h"

#include "DisplayText.h"
#include "Ipv4.h"
#include "SendableText.h"
#include "Text.h"
#include "UsageError.h"

namespace norvane::cli {
namespace {

void TakeAddress(std::u16string& field, std::string_view key,
                 const std::optional<std::string>& given, std::vector<std::string>& notes) {
    if (given) {
        field = *WidenAscii(*given);
        return;
    }
    if (ParseDottedQuad(std::u16string_view(field)))
        return;
    // The note quotes the field, so it must be built before the field is cleared.
    notes.push_back("the card reports " + std::string(key) + " '" + EscapeForDisplay(field) +
                    "', which is not an address: it is sent empty");
    field.clear();
}

} // namespace

SettingsToSend MakeSettingsToSend(const Anybus& card, const ConfigureOptions& options) {
    SettingsToSend settings{card, {}};
    Anybus& entry = settings.entry;
    // Keeps the reported address even when --ip replaces entry.ip just below.
    entry.old_ip = card.ip;
    TakeAddress(entry.ip, "ip", options.ip, settings.notes);
    TakeAddress(entry.sn, "sn", options.mask, settings.notes);
    TakeAddress(entry.gw, "gw", options.gateway, settings.notes);
    TakeAddress(entry.dns1, "dns1", options.dns1, settings.notes);
    TakeAddress(entry.dns2, "dns2", options.dns2, settings.notes);
    if (options.dhcp)
        entry.dhcp = *options.dhcp ? u"ON" : u"OFF";
    else
        entry.dhcp = card.dhcp == u"ON" ? u"ON" : u"OFF";
    if (options.hostname) {
        // The reported name is checked only when no option replaces it.
        entry.hn = *WidenAscii(*options.hostname);
    } else if (const auto reason = WhyNotSendable(ToUtf8(card.hn))) {
        throw UsageError("the card's host name " + *reason +
                         ", so it cannot be sent back; give --hostname");
    }
    entry.pswd.clear();
    entry.new_password.clear();
    entry.change_password = false;
    return settings;
}

} // namespace norvane::cli
