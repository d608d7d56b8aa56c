#include "SendableText.h"

#include "CodePoint.h"

namespace norvane {
namespace {

std::optional<Unsendable> Classify(char32_t character) {
    if (character == U';')
        return Unsendable::FieldSeparator;
    if (character > 0x7F)
        return Unsendable::NonAscii;
    if (character < 0x20 || character == 0x7F)
        return Unsendable::Control;
    return std::nullopt;
}

std::string_view Reason(Unsendable kind) {
    switch (kind) {
    case Unsendable::FieldSeparator:
        return "contains ';', which separates the command's fields";
    case Unsendable::NonAscii:
        return "contains a character outside 7-bit ASCII, which would reach the card as '?'";
    case Unsendable::Control:
        break;
    }
    return "contains a control character";
}

} // namespace

std::optional<UnsendableCharacter> FindUnsendable(std::u16string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto kind = Classify(value[i]);
        if (!kind)
            continue;
        // Every unit before this one is ASCII, so the place counts characters too.
        const CodePoint character = CodePointAt(value, i);
        return UnsendableCharacter{*kind, i + 1, character.value, character.units};
    }
    return std::nullopt;
}

std::optional<std::string> WhyNotSendable(std::string_view value) {
    for (const char c : value)
        if (const auto kind = Classify(static_cast<unsigned char>(c)))
            return std::string(Reason(*kind));
    return std::nullopt;
}

std::optional<std::string> WhyNotSendableTrimmed(std::string_view value) {
    if (auto reason = WhyNotSendable(value))
        return reason;
    if (!value.empty() && (value.front() == ' ' || value.back() == ' '))
        return "starts or ends with a space, which the card's reply would not show";
    return std::nullopt;
}

std::optional<std::string> WhyHostNameTooLong(std::size_t length) {
    if (length <= MAX_HOST_NAME_LENGTH)
        return std::nullopt;
    return "is " + std::to_string(length) + " characters long, and a card keeps " +
           std::to_string(MAX_HOST_NAME_LENGTH) + " at most";
}

std::optional<std::string> WhyNotHostName(std::string_view name) {
    if (auto reason = WhyNotSendableTrimmed(name))
        return reason;
    return WhyHostNameTooLong(name.size());
}

} // namespace norvane
