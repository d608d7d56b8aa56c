#include "ReplyParser.h"

#include <string_view>

namespace norvane {
namespace {

struct Key {
    std::u16string_view text;
    std::u16string Anybus::*field;
};

// Tried in this order; none is a prefix of another.
constexpr Key KEYS[] = {
    {u"Protocol version =", &Anybus::protocol_version},
    {u"FB type =", &Anybus::fb_type},
    {u"Module version =", &Anybus::module_version},
    {u"MAC =", &Anybus::mac},
    {u"IP =", &Anybus::ip},
    {u"SN =", &Anybus::sn},
    {u"GW =", &Anybus::gw},
    {u"DHCP =", &Anybus::dhcp},
    {u"PSWD =", &Anybus::pswd},
    {u"HN =", &Anybus::hn},
    {u"DNS1 =", &Anybus::dns1},
    {u"DNS2 =", &Anybus::dns2},
};

constexpr std::u16string_view REPLY_MARKER = u"Protocol version = ";
constexpr std::u16string_view NOT_AVAILABLE = u"N/A";

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
}

// The cards' replies are read through an 8-bit code page, which has no U+FFFD.
std::u16string StoredValue(std::u16string_view value) {
    std::u16string stored(value);
    for (char16_t& unit : stored)
        if (unit == u'\uFFFD')
            unit = u'?';
    return stored;
}

// A ';' that follows a NUL is not a separator. `before_nul` counts the characters of `rest`
// before its first NUL (npos: none). Segments are cut only at a ';' before that NUL, so it stays
// the first NUL of what is left and is found once per reply, not once per segment: a long
// reply of many short segments costs one pass.
std::u16string_view NextSegment(std::u16string_view& rest, std::size_t& before_nul) {
    const auto separator = rest.substr(0, before_nul).find(u';');
    if (separator == std::u16string_view::npos) {
        const std::u16string_view segment = rest;
        rest = {};
        return segment;
    }
    const std::u16string_view segment = rest.substr(0, separator);
    rest.remove_prefix(separator + 1);
    if (before_nul != std::u16string_view::npos)
        before_nul -= separator + 1;
    return segment;
}

} // namespace

ReplyReading ReadReply(Anybus& entry) {
    const std::u16string working = entry.reply;
    if (working.find(REPLY_MARKER) == std::u16string::npos)
        return ReplyReading::NotAReply;

    for (const Key& key : KEYS)
        entry.*key.field = NOT_AVAILABLE;
    entry.new_password.clear();
    entry.change_password = false;

    std::u16string_view rest = working;
    std::size_t before_nul = rest.find(u'\0');
    while (!rest.empty()) {
        const std::u16string_view segment = NextSegment(rest, before_nul);
        const Key* match = nullptr;
        for (const Key& key : KEYS) {
            if (segment.starts_with(key.text)) {
                match = &key;
                break;
            }
        }
        if (match == nullptr)
            return ReplyReading::Unreadable;
        entry.*match->field = StoredValue(Trim(segment.substr(match->text.size())));
    }

    entry.new_password.clear();
    entry.change_password = false;
    return ReplyReading::Read;
}

bool ParseReply(Anybus& entry) {
    return ReadReply(entry) == ReplyReading::Read;
}

} // namespace norvane
