// The configure command between the program and a card. Any record built into a command and
// read back by the simulator gives the same fields where they hold no ';', as text and after the
// wire encoding; any datagram the simulator accepts as a command is exactly the command the
// program would build from what it read.

#include "ConfigureCommand.h"
#include "ConfigureRequest.h"
#include "Require.h"
#include "WireEncoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace norvane::fuzz {
namespace {

using cardsim::ConfigureRequest;
using cardsim::ReadConfigureCommand;

using Field = std::u16string Anybus::*;
using RequestField = std::u16string ConfigureRequest::*;

struct Pair {
    Field entry;
    RequestField request;
};

// Every field a command carries, new_password apart.
constexpr std::array<Pair, 9> SENT = {{
    {&Anybus::mac, &ConfigureRequest::mac},
    {&Anybus::pswd, &ConfigureRequest::password},
    {&Anybus::ip, &ConfigureRequest::ip},
    {&Anybus::sn, &ConfigureRequest::sn},
    {&Anybus::gw, &ConfigureRequest::gw},
    {&Anybus::dhcp, &ConfigureRequest::dhcp},
    {&Anybus::hn, &ConfigureRequest::hn},
    {&Anybus::dns1, &ConfigureRequest::dns1},
    {&Anybus::dns2, &ConfigureRequest::dns2},
}};

std::u16string Text(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return DecodeWireText(bytes);
}

// What a value becomes on the wire and back.
std::u16string AfterWire(std::u16string value) {
    for (char16_t& unit : value)
        if (unit > 0x7F)
            unit = u'?';
    return value;
}

bool HasSeparator(const std::u16string& value) {
    return value.find(u';') != std::u16string::npos;
}

// The record's fields through `read`, compared after `as_sent`.
template <typename AsSent>
void CheckReadBack(const Anybus& entry, const std::optional<ConfigureRequest>& read,
                   AsSent as_sent) {
    Require(read.has_value(), "a command built from values without ';' is read");
    for (const Pair& pair : SENT)
        Require((*read).*pair.request == as_sent(entry.*pair.entry), "a field reads back");
    Require(read->new_password.has_value() == entry.change_password,
            "a new password is read exactly when one is sent");
    if (entry.change_password)
        Require(*read->new_password == as_sent(entry.new_password), "the new password reads back");
}

void CheckRecord(FuzzedDataProvider& input) {
    Anybus entry;
    for (const Pair& pair : SENT)
        entry.*pair.entry = Text(input);
    entry.new_password = Text(input);
    entry.change_password = input.ConsumeBool();
    bool separator = HasSeparator(entry.new_password) && entry.change_password;
    for (const Pair& pair : SENT)
        separator = separator || HasSeparator(entry.*pair.entry);

    const std::u16string command = BuildConfigureCommand(entry);
    const std::optional<ConfigureRequest> as_text = ReadConfigureCommand(command);
    const std::optional<ConfigureRequest> from_wire =
        ReadConfigureCommand(DecodeWire(EncodeWire(command)));
    if (separator)
        return;
    CheckReadBack(entry, as_text, [](const std::u16string& value) { return value; });
    CheckReadBack(entry, from_wire, AfterWire);
}

void CheckDatagram(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = DecodeWire({data, size});
    const std::optional<ConfigureRequest> read = ReadConfigureCommand(text);
    if (!read)
        return;
    Anybus entry;
    for (const Pair& pair : SENT)
        entry.*pair.entry = (*read).*pair.request;
    entry.change_password = read->new_password.has_value();
    entry.new_password = read->new_password.value_or(u"");
    Require(BuildConfigureCommand(entry) == text, "an accepted command is one the program builds");
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    norvane::fuzz::CheckDatagram(data, size);
    FuzzedDataProvider input(data, size);
    norvane::fuzz::CheckRecord(input);
    return 0;
}
