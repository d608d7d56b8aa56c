#pragma once

#include "Phrase.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// What keeps a character of a value from reaching the card as it was typed.
enum class Unsendable {
    // ';' would end the value's segment early and turn the rest into a segment of its own.
    FieldSeparator,
    // Goes out as '?': a password would be set to something the user never typed.
    NonAscii,
    // Could never be read back from the card's reply.
    Control,
};

struct UnsendableCharacter {
    Unsendable kind;
    // Counted from 1.
    std::size_t position;
    // A surrogate pair as the one character it stands for; a lone surrogate as itself.
    char32_t character;
    // The UTF-16 units it takes in the value: 2 for a surrogate pair, else 1.
    std::size_t units;
};

// The first character of the value that cannot go into the configure command as it stands,
// or nothing when the whole value can.
std::optional<UnsendableCharacter> FindUnsendable(std::u16string_view value);

// The reasons below, as the patterns of their phrases.
namespace sendable_words {
inline constexpr std::string_view FIELD_SEPARATOR =
    "contains ';', which separates the command's fields";
inline constexpr std::string_view NON_ASCII =
    "contains a character outside 7-bit ASCII, which would reach the card as '?'";
inline constexpr std::string_view CONTROL = "contains a control character";
inline constexpr std::string_view SPACE_AT_END =
    "starts or ends with a space, which the card's reply would not show";
// %1: the length, %2: the most a card keeps.
inline constexpr std::string_view TOO_LONG = "is %1 characters long, and a card keeps %2 at most";
} // namespace sendable_words

// Why a value given for the configure command (UTF-8) cannot go into it as it stands, or
// nothing when it can.
std::optional<Phrase> WhyNotSendablePhrase(std::string_view value);
std::optional<std::string> WhyNotSendable(std::string_view value);

// WhyNotSendable, and also no space at either end: a card's reply drops those, so the value
// could never be read back as given.
std::optional<Phrase> WhyNotSendableTrimmedPhrase(std::string_view value);
std::optional<std::string> WhyNotSendableTrimmed(std::string_view value);

// A card keeps a host name of one DNS label: this many characters at most.
inline constexpr std::size_t MAX_HOST_NAME_LENGTH = 63;

// Why a card would not keep a host name (UTF-8) as given: WhyNotSendableTrimmed, or longer than
// MAX_HOST_NAME_LENGTH; nothing when it would. The one rule of every command and window.
std::optional<Phrase> WhyNotHostNamePhrase(std::string_view name);
std::optional<std::string> WhyNotHostName(std::string_view name);

// The length part of WhyNotHostName, in characters of ASCII text.
std::optional<Phrase> WhyHostNameTooLongPhrase(std::size_t length);
std::optional<std::string> WhyHostNameTooLong(std::size_t length);

} // namespace norvane
