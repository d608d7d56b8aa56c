#include "HostNamePattern.h"

#include "Phrases.h"
#include "SendableText.h"
#include "TextConversion.h"

namespace norvane::commission {
namespace {

Phrase At(std::size_t index) {
    return Say(phrases::AT_CHARACTER, {Value(std::to_string(index + 1))});
}

} // namespace

HostNamePattern::HostNamePattern(std::string_view pattern) : pattern_(pattern) {
    std::string literal;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '}')
            throw PatternError(Say(phrases::STRAY_CLOSING_BRACE, {At(i)}));
        if (pattern[i] != '{') {
            literal += pattern[i++];
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        const std::string_view inside =
            pattern.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
        int width = 0;
        if (inside.size() == 4 && inside.starts_with("n:0") && inside[3] >= '1' && inside[3] <= '9')
            width = inside[3] - '0';
        else if (inside != "n" || close == std::string_view::npos)
            throw PatternError(Say(phrases::UNKNOWN_PLACEHOLDER, {At(i)}));
        if (!literal.empty())
            pieces_.push_back({std::move(literal), 0});
        literal.clear();
        pieces_.push_back({{}, width});
        i = close + 1;
    }
    if (!literal.empty())
        pieces_.push_back({std::move(literal), 0});
}

std::string HostNamePattern::Name(std::size_t number) const {
    std::string name;
    for (const Piece& piece : pieces_) {
        if (!piece.text.empty()) {
            name += piece.text;
            continue;
        }
        const std::string digits = std::to_string(number);
        // The width is a minimum: at width 2, 7 becomes "07" and 123 stays "123". Width 0, from a
        // plain {n}, never pads.
        if (digits.size() < static_cast<std::size_t>(piece.width))
            name.append(static_cast<std::size_t>(piece.width) - digits.size(), '0');
        name += digits;
    }
    return name;
}

std::vector<std::u16string> HostNamePattern::Names(std::size_t count, std::size_t first) const {
    std::vector<std::u16string> names;
    names.reserve(count);
    for (std::size_t number = first; number < first + count; ++number) {
        const std::string name = Name(number);
        if (auto reason = WhyNotHostNamePhrase(name))
            throw PatternError(Say(phrases::PATTERN_MAKES,
                                   {Value(EscapeBytesForDisplay(pattern_)),
                                    Value(EscapeBytesForDisplay(name)), std::move(*reason)}));
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

} // namespace norvane::commission
