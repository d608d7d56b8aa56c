#include "ConfigureSettings.h"

#include "DisplayText.h"
#include "Ipv4.h"
#include "Phrases.h"
#include "SendableText.h"
#include "TextConversion.h"

namespace norvane::commission {
namespace {

void TakeAddress(std::u16string& field, std::string_view key,
                 const std::optional<std::u16string>& given, std::vector<std::string>& notes) {
    if (given) {
        field = *given;
        return;
    }
    if (ParseDottedQuad(std::u16string_view(field)))
        return;
    // The note quotes the reported value, so it has to be built before the field is cleared.
    notes.push_back("the card reports " + std::string(key) + " '" + EscapeForDisplay(field) +
                    "', which is not an address: it is sent empty");
    field.clear();
}

} // namespace

SettingsToSend MakeSettingsToSend(const Anybus& card, const SettingsGiven& given) {
    SettingsToSend settings{card, {}, {}};
    Anybus& entry = settings.entry;
    entry.old_ip = card.ip;
    TakeAddress(entry.ip, "ip", given.ip, settings.notes);
    TakeAddress(entry.sn, "sn", given.mask, settings.notes);
    TakeAddress(entry.gw, "gw", given.gateway, settings.notes);
    TakeAddress(entry.dns1, "dns1", given.dns1, settings.notes);
    TakeAddress(entry.dns2, "dns2", given.dns2, settings.notes);
    if (given.dhcp)
        entry.dhcp = *given.dhcp ? u"ON" : u"OFF";
    else
        entry.dhcp = card.dhcp == u"ON" ? u"ON" : u"OFF";
    if (given.hostname)
        entry.hn = *given.hostname;
    else if (auto reason = WhyNotSendablePhrase(ToUtf8(card.hn)))
        settings.refusal = Say(phrases::HOST_NAME_NOT_SENDABLE, {std::move(*reason)});
    entry.pswd.clear();
    entry.new_password.clear();
    entry.change_password = false;
    return settings;
}

} // namespace norvane::commission
