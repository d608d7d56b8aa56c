/*
 * Checks the dialog's typed values and builds the text that refuses them. WhyNotSendableSettings
 * tries the fields in order and stops at the first character that cannot be sent; the host name's
 * length comes last. Refusal and its helpers translate the sentence, the field's name and the
 * reason separately, then FillIn joins them.
 */
#include "UnsendableSetting.h"

#include "CodePoint.h"
#include "SendableText.h"
#include "Translation.h"

#include <string>

namespace norvane {
namespace {

// The sentences of the box; the field's name and the kind of character fill them in.
constexpr std::u16string_view SHOWN_CHARACTER = u"Character %1 of the %2, %3, is %4.";
constexpr std::u16string_view NAMED_CHARACTER = u"Character %1 of the %2 is %3.";
constexpr std::u16string_view TOO_LONG = u"The host name is %1 characters long, and a card "
                                         u"keeps %2 at most.";
constexpr std::u16string_view NOTHING_SENT = u"Nothing has been sent.";
constexpr std::u16string_view HOST_NAME = u"host name";
constexpr std::u16string_view PASSWORD = u"password";
constexpr std::u16string_view NEW_PASSWORD = u"new password";
// The reasons end a sentence after "is", so they begin in lower case and carry no full stop.
constexpr std::u16string_view SEMICOLON =
    u"a semicolon, which would end the field early in the command";
constexpr std::u16string_view NON_ASCII = u"outside 7-bit ASCII and would reach the card as \"?\"";
constexpr std::u16string_view CONTROL = u"a control character, which cannot be sent to the card";

// ShownTexts reads this table for the catalogs, so a sentence added above must be listed here too.
constexpr std::u16string_view TEXTS[] = {
    SHOWN_CHARACTER, NAMED_CHARACTER, TOO_LONG,  NOTHING_SENT, HOST_NAME,
    PASSWORD,        NEW_PASSWORD,    SEMICOLON, NON_ASCII,    CONTROL};

std::u16string_view Translated(std::u16string_view english) {
    return Translate(text_context::UNSENDABLE_SETTING, english);
}

// Decimal digits are ASCII, so widening each char gives the right UTF-16 unit.
std::u16string Number(std::size_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

std::u16string NothingSent(const std::u16string& sentence) {
    return sentence + u"\n\n" + std::u16string(Translated(NOTHING_SENT));
}

// `secret` keeps the character itself out of the message; a field without a value is not checked.
struct Field {
    std::u16string_view name;
    bool secret;
    std::optional<std::u16string_view> value;
};

// Takes the lowest hex digit first and inserts each at the front, going on until there are at
// least four: 0xE9 gives U+00E9, 0x1F600 gives U+1F600.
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
    // The position counts from 1, hence the subtraction; a character may take more than one unit,
    // so `units` sets the length.
    const std::u16string_view glyph = value.substr(found.position - 1, found.units);
    return u"\"" + std::u16string(glyph) + u"\" (" + CodeOf(c) + u")";
}

// Control shares the return after the switch, which also gives a value outside the enumeration a
// text.
std::u16string_view What(Unsendable kind) {
    switch (kind) {
    case Unsendable::FieldSeparator:
        return SEMICOLON;
    case Unsendable::NonAscii:
        return NON_ASCII;
    case Unsendable::Control:
        break;
    }
    return CONTROL;
}

// For "é" as the third character of the host name, the English text begins: Character 3 of the
// host name, "é" (U+00E9), is outside 7-bit ASCII. A secret field takes the pattern without the
// character, so its %3 is the reason.
std::u16string Refusal(const Field& field, const UnsendableCharacter& found) {
    const std::u16string position = Number(found.position);
    const std::u16string_view name = Translated(field.name);
    const std::u16string_view what = Translated(What(found.kind));
    // "semicolon" already names the character.
    if (!field.secret && found.kind != Unsendable::FieldSeparator)
        return NothingSent(FillIn(Translated(SHOWN_CHARACTER),
                                  {position, name, Shown(*field.value, found), what}));
    return NothingSent(FillIn(Translated(NAMED_CHARACTER), {position, name, what}));
}

} // namespace

std::optional<std::u16string> WhyNotSendableSettings(const TypedSettings& settings) {
    const Field fields[] = {
        {HOST_NAME, false, settings.host_name},
        {PASSWORD, true, settings.password},
        {NEW_PASSWORD, true, settings.new_password},
    };
    // An overlong host name that also holds a semicolon is refused for the semicolon, and a bad
    // character in a password is likewise reported before the length.
    for (const Field& field : fields)
        if (field.value)
            if (const auto found = FindUnsendable(*field.value))
                return Refusal(field, *found);
    // Every character is ASCII by now: units count characters.
    if (WhyHostNameTooLong(settings.host_name.size()))
        return NothingSent(FillIn(Translated(TOO_LONG), {Number(settings.host_name.size()),
                                                         Number(MAX_HOST_NAME_LENGTH)}));
    return std::nullopt;
}

std::span<const std::u16string_view> UnsendableSettingTexts() {
    return TEXTS;
}

} // namespace norvane
