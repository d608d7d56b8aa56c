#pragma once

#include "Phrase.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::commission {

// Why a pattern, or a name it makes, cannot serve; the message says where and why.
class PatternError : public PhraseError {
public:
    using PhraseError::PhraseError;
};

// Host names numbered from a pattern: "{n}" stands for the card's number, "{n:02}" for it
// zero-padded to 2 digits (any width from 1 to 9); every other character stands for itself, and
// a brace outside a placeholder is refused.
class HostNamePattern {
public:
    // Throws PatternError for a brace that opens no placeholder this class knows.
    explicit HostNamePattern(std::string_view pattern);

    // The names of `count` cards numbered from `first`, in order. Throws PatternError when a card
    // would not keep a name as made (WhyNotHostName), naming the first such name.
    std::vector<std::u16string> Names(std::size_t count, std::size_t first = 1) const;

private:
    struct Piece {
        std::string text; // literal text, or empty for the number
        int width = 0;    // the number's digits at least, zero-padded
    };

    std::string Name(std::size_t number) const;

    std::string pattern_;
    std::vector<Piece> pieces_;
};

} // namespace norvane::commission
