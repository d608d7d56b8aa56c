// Any datagram, decoded and parsed as a scan does: the decoding is exact, and the parser
// writes only what it may, keeps its values clean and reads back what it accepted.

#include "ReplyParser.h"
#include "Require.h"
#include "WireEncoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace norvane::fuzz {
namespace {

using Field = std::u16string Anybus::*;

// The key holds its blanks and '=' exactly as a reply spells them, so key, value and ';' joined
// together form one segment.
struct Item {
    std::u16string_view key;
    Field field;
};

// The fields that a parse may fill, in the order CheckRebuilt writes them. The reply, old_ip and
// the password state are not listed, because different rules hold for them and they are checked by
// name.
constexpr std::array<Item, 12> ITEMS = {{
    {u"Protocol version = ", &Anybus::protocol_version},
    {u"FB type = ", &Anybus::fb_type},
    {u"Module version = ", &Anybus::module_version},
    {u"MAC = ", &Anybus::mac},
    {u"IP = ", &Anybus::ip},
    {u"SN = ", &Anybus::sn},
    {u"GW = ", &Anybus::gw},
    {u"DHCP = ", &Anybus::dhcp},
    {u"PSWD = ", &Anybus::pswd},
    {u"HN = ", &Anybus::hn},
    {u"DNS1 = ", &Anybus::dns1},
    {u"DNS2 = ", &Anybus::dns2},
}};

constexpr std::u16string_view UNTOUCHED = u"untouched";

// Each field starts with a value that differs from a cleared one, change_password included, so a
// write and a clearing both show afterwards.
Anybus EntryHolding(const std::u16string& reply) {
    Anybus entry;
    for (const Item& item : ITEMS)
        entry.*item.field = UNTOUCHED;
    entry.old_ip = UNTOUCHED;
    entry.new_password = UNTOUCHED;
    entry.change_password = true;
    entry.reply = reply;
    return entry;
}

// Byte 0x41 must become u'A' and go back to 0x41; byte 0x80 must become U+FFFD and go back as '?'.
// The sizes are compared first, so the loop can index all three sequences with one counter.
void CheckDecoding(std::span<const std::uint8_t> bytes, const std::u16string& text) {
    Require(text.size() == bytes.size(), "one character per byte");
    const Bytes back = EncodeWire(text);
    Require(back.size() == bytes.size(), "one byte per character");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool ascii = bytes[i] <= 0x7F;
        Require(text[i] == (ascii ? char16_t{bytes[i]} : u'\uFFFD'), "byte decoded exactly");
        Require(back[i] == (ascii ? bytes[i] : std::uint8_t{'?'}), "decoded text encodes back");
    }
}

// Blanks and control characters, NUL included, are refused at both ends only: "a b" passes, " a"
// does not. The test for empty guards front() and back(), which need at least one character.
bool IsCleanValue(const std::u16string& value) {
    if (value.find(u'\uFFFD') != std::u16string::npos)
        return false;
    return value.empty() || (value.front() > u' ' && value.back() > u' ');
}

// The accepted fields written out as a reply of their own parse to the same fields. A value
// can hold a ';' only where a NUL hid it, and a NUL would hide the separators after it, so
// values with either are not rebuilt.
void CheckRebuilt(const Anybus& accepted) {
    std::u16string rebuilt;
    for (const Item& item : ITEMS) {
        const std::u16string& value = accepted.*item.field;
        // The length 2 is given because the literal begins with NUL; without it the view would end
        // there and the search would find nothing.
        if (value.find_first_of(std::u16string_view(u"\0;", 2)) != std::u16string::npos)
            return;
        rebuilt += item.key;
        rebuilt += value;
        rebuilt += u';';
    }
    // Starting from the marker text rather than from empty fields shows up a key that the second
    // parse failed to read.
    Anybus again = EntryHolding(rebuilt);
    Require(ParseReply(again), "rebuilt reply is accepted");
    for (const Item& item : ITEMS)
        Require(again.*item.field == accepted.*item.field, "rebuilt reply gives the same fields");
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane;
    using namespace norvane::fuzz;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::u16string text = DecodeWire(bytes);
    CheckDecoding(bytes, text);

    Anybus entry = EntryHolding(text);
    const bool accepted = ParseReply(entry);
    Require(entry.reply == text, "reply is never written");
    Require(entry.old_ip == UNTOUCHED, "old_ip is never written");

    if (text.find(u"Protocol version = ") == std::u16string::npos) {
        Require(!accepted, "no marker, no acceptance");
        for (const Item& item : ITEMS)
            Require(entry.*item.field == UNTOUCHED, "a failed first check writes nothing");
        Require(entry.new_password == UNTOUCHED && entry.change_password,
                "a failed first check leaves the password state");
        return 0;
    }
    // Holds for refused replies as well: once the marker is found, the password state is cleared
    // whatever the parse returns.
    Require(entry.new_password.empty() && !entry.change_password,
            "a parse past the first check clears the password state");
    for (const Item& item : ITEMS)
        Require(IsCleanValue(entry.*item.field), "values are trimmed and hold no U+FFFD");

    // The same text parsed into an empty entry: a field that kept its former content would now
    // differ between the two.
    Anybus fresh;
    fresh.reply = text;
    Require(ParseReply(fresh) == accepted, "the result depends on the reply alone");
    for (const Item& item : ITEMS)
        Require(fresh.*item.field == entry.*item.field, "the fields depend on the reply alone");

    if (accepted)
        CheckRebuilt(entry);
    return 0;
}
