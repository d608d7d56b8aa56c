#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// A message that the libraries compose: an English pattern with the placeholders %1 ... %9 and
// its arguments, so that a window can say it in its own language while norvane-cli prints the
// English. An argument is a phrase itself or a plain value (an address, a MAC escaped for
// display, a number, a column's key), which no language changes. A plain value has no pattern.
struct Phrase {
    std::string_view pattern; // a named constant, so that a catalog can hold it
    std::string value;        // a plain value's text
    std::vector<Phrase> arguments;
};

Phrase Say(std::string_view pattern, std::vector<Phrase> arguments = {});
Phrase Value(std::string text);

// The phrase in English: each %N of its pattern replaced by argument N; a "%" before anything
// else stays.
std::string English(const Phrase& phrase);

// English words that keep the phrase they were said from, where a message has always been
// text: the text for norvane-cli, the phrase for a window.
class Words : public std::string {
public:
    Words() = default;
    Words(Phrase phrase) : std::string(English(phrase)), phrase_(std::move(phrase)) {}

    const Phrase& phrase() const { return phrase_; }

private:
    Phrase phrase_;
};

// An error whose what() is a phrase's English.
class PhraseError : public std::runtime_error {
public:
    explicit PhraseError(Phrase phrase)
        : std::runtime_error(English(phrase)), phrase_(std::move(phrase)) {}

    const Phrase& phrase() const { return phrase_; }

private:
    Phrase phrase_;
};

// The error's phrase, or its what() as a plain value.
Phrase PhraseOf(const std::exception& error);

} // namespace norvane
