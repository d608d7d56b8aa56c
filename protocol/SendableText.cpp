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
        return sendable_words::FIELD_SEPARATOR;
    case Unsendable::NonAscii:
        return sendable_words::NON_ASCII;
    case Unsendable::Control:
        break;
    }
    return sendable_words::CONTROL;
}

std::optional<std::string> InEnglish(const std::optional<Phrase>& phrase) {
    return phrase ? std::optional(English(*phrase)) : std::nullopt;
}

} // namespace

std::optional<UnsendableCharacter> FindUnsendable(std::u16string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Single units are enough here: both halves of a surrogate pair lie above 0x7F, so a pair
        // is caught at its first half.
        const auto kind = Classify(value[i]);
        if (!kind)
            continue;
        // Every unit before this one is ASCII, so the place counts characters too.
        const CodePoint character = CodePointAt(value, i);
        return UnsendableCharacter{*kind, i + 1, character.value, character.units};
    }
    return std::nullopt;
}

std::optional<Phrase> WhyNotSendablePhrase(std::string_view value) {
    for (const char c : value)
        if (const auto kind = Classify(static_cast<unsigned char>(c)))
            return Say(Reason(*kind));
    return std::nullopt;
}

std::optional<std::string> WhyNotSendable(std::string_view value) {
    return InEnglish(WhyNotSendablePhrase(value));
}

std::optional<Phrase> WhyNotSendableTrimmedPhrase(std::string_view value) {
    if (auto reason = WhyNotSendablePhrase(value))
        return reason;
    if (!value.empty() && (value.front() == ' ' || value.back() == ' '))
        return Say(sendable_words::SPACE_AT_END);
    return std::nullopt;
}

std::optional<std::string> WhyNotSendableTrimmed(std::string_view value) {
    return InEnglish(WhyNotSendableTrimmedPhrase(value));
}

std::optional<Phrase> WhyHostNameTooLongPhrase(std::size_t length) {
    if (length <= MAX_HOST_NAME_LENGTH)
        return std::nullopt;
    return Say(sendable_words::TOO_LONG,
               {Value(std::to_string(length)), Value(std::to_string(MAX_HOST_NAME_LENGTH))});
}

std::optional<std::string> WhyHostNameTooLong(std::size_t length) {
    return InEnglish(WhyHostNameTooLongPhrase(length));
}

std::optional<Phrase> WhyNotHostNamePhrase(std::string_view name) {
    if (auto reason = WhyNotSendableTrimmedPhrase(name))
        return reason;
    return WhyHostNameTooLongPhrase(name.size());
}

std::optional<std::string> WhyNotHostName(std::string_view name) {
    return InEnglish(WhyNotHostNamePhrase(name));
}

} // namespace norvane
