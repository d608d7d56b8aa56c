/*
 * Joins key, value and ';' for each setting in a fixed order, starting with the MAC that names the
 * card.
 */
#include "ConfigureCommand.h"

#include <string_view>

namespace norvane {
namespace {

// The ';' alone marks where a value stops, so the value must not contain one.
void AppendSegment(std::u16string& command, std::u16string_view key, const std::u16string& value) {
    command += key;
    command += value;
    command += u';';
}

} // namespace

std::u16string BuildConfigureCommand(const Anybus& entry) {
    std::u16string command;
    AppendSegment(command, u"Configure: ", entry.mac);
    // Written even without a password, as "Password: ;".
    AppendSegment(command, u"Password: ", entry.pswd);
    if (entry.change_password)
        AppendSegment(command, u"New Password = ", entry.new_password);
    AppendSegment(command, u"IP = ", entry.ip);
    AppendSegment(command, u"SN = ", entry.sn);
    AppendSegment(command, u"GW = ", entry.gw);
    AppendSegment(command, u"DHCP = ", entry.dhcp);
    AppendSegment(command, u"HN = ", entry.hn);
    AppendSegment(command, u"DNS1 = ", entry.dns1);
    AppendSegment(command, u"DNS2 = ", entry.dns2);
    return command;
}

} // namespace norvane
