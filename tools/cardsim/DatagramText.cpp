/*
 * Turns received bytes into log text. A datagram is decoded and tried as a configure command
 * first; the mention of a password is looked for only after that fails, and the bytes are shown as
 * they came only when neither test matches.
 */
#include "DatagramText.h"

#include "Anybus.h"
#include "ConfigureCommand.h"
#include "ConfigureRequest.h"
#include "DisplayText.h"
#include "WireEncoding.h"

#include <algorithm>
#include <string_view>

namespace norvane::cardsim {
namespace {

constexpr std::u16string_view MASK = u"***";

// The command as received (reading is exact), with both password values masked.
std::u16string MaskedCommand(const ConfigureRequest& request) {
    // The mask has a fixed length, so the log shows neither how long a password is nor whether it
    // is empty.
    Anybus entry;
    entry.mac = request.mac;
    entry.pswd = MASK;
    entry.change_password = request.new_password.has_value();
    entry.new_password = MASK;
    entry.ip = request.ip;
    entry.sn = request.sn;
    entry.gw = request.gw;
    entry.dhcp = request.dhcp;
    entry.hn = request.hn;
    entry.dns1 = request.dns1;
    entry.dns2 = request.dns2;
    return BuildConfigureCommand(entry);
}

std::string Quoted(std::span<const std::uint8_t> bytes) {
    return '"' + EscapeBytes(bytes) + '"';
}

} // namespace

std::string EscapeBytes(std::span<const std::uint8_t> bytes, std::size_t limit) {
    std::string text = EscapeForDisplay(bytes.first(std::min(limit, bytes.size())), "\"\\");
    // The limit counts input bytes, not escaped characters: 300 bytes at a limit of 256 end in
    // "...(44 more bytes)".
    if (bytes.size() > limit)
        text += "...(" + std::to_string(bytes.size() - limit) + " more bytes)";
    return text;
}

std::string DescribeDatagram(std::span<const std::uint8_t> bytes) {
    const std::u16string text = DecodeWire(bytes);
    if (const auto request = ReadConfigureCommand(text))
        return Quoted(EncodeWire(MaskedCommand(*request)));
    if (text.find(u"Password") != std::u16string::npos)
        return "<withheld: may hold a password>";
    return Quoted(bytes);
}

} // namespace norvane::cardsim
