#include "UnsendableSetting.h"

#include "CodePoint.h"
#include "SendableText.h"

#include <string>

namespace norvane {
namespace {

struct Field {
    std::u16string_view name;
    bool secret;
    std::optional<std::u16string_view> value;
};

std::u16string CodeOf(char32_t character) {
    constexpr std::u16string_view DIGITS = u"0123456789ABCDEF";
    std::u16string hex;
    for (; character != 0 || hex.size() < 4; character >>= 4)
        hex.insert(hex.begin(), DIGITS[character & 0xF]);
    return u"U+" + hex;
}

// The character as it was typed and its code; a control character or a lone surrogate has no
// glyph, so its code alone names it.
std::u16string Shown(std::u16string_view value, const UnsendableCharacter& found) {
    const char32_t c = found.character;
    if (found.kind == Unsendable::Control || IsSurrogate(c))
        return CodeOf(c);
    const std::u16string_view glyph = value.substr(found.position - 1, found.units);
    return u"\"" + std::u16string(glyph) + u"\" (" + CodeOf(c) + u")";
}

std::u16string_view What(Unsendable kind) {
    switch (kind) {
    case Unsendable::FieldSeparator:
        return u"a semicolon, which would end the field early in the command";
    case Unsendable::NonAscii:
        return u"outside 7-bit ASCII and would reach the card as \"?\"";
    case Unsendable::Control:
        break;
    }
    return u"a control character, which cannot be sent to the card";
}

std::u16string Refusal(const Field& field, const UnsendableCharacter& found) {
    const std::string position = std::to_string(found.position);
    std::u16string text = u"Character " + std::u16string(position.begin(), position.end());
    text += u" of the ";
    text += field.name;
    // "semicolon" already names the character.
    if (!field.secret && found.kind != Unsendable::FieldSeparator)
        text += u", " + Shown(*field.value, found) + u",";
    text += u" is ";
    text += What(found.kind);
    text += u".\n\nNothing has been sent.";
    return text;
}

} // namespace

std::optional<std::u16string> WhyNotSendableSettings(const TypedSettings& settings) {
    const Field fields[] = {
        {u"host name", false, settings.host_name},
        {u"password", true, settings.password},
        {u"new password", true, settings.new_password},
    };
    for (const Field& field : fields)
        if (field.value)
            if (const auto found = FindUnsendable(*field.value))
                return Refusal(field, *found);
    // Every character is ASCII by now: units count characters.
    if (const auto reason = WhyHostNameTooLong(settings.host_name.size())) {
        const std::string text = "The host name " + *reason + ".\n\nNothing has been sent.";
        return std::u16string(text.begin(), text.end());
    }
    return std::nullopt;
}

} // namespace norvane
