#include "Phrase.h"

namespace norvane {

Phrase Say(std::string_view pattern, std::vector<Phrase> arguments) {
    return {pattern, {}, std::move(arguments)};
}

Phrase Value(std::string text) {
    return {{}, std::move(text), {}};
}

std::string English(const Phrase& phrase) {
    if (phrase.pattern.empty())
        return phrase.value;
    const std::string_view pattern = phrase.pattern;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? next - '0' : 0;
        if (pattern[i] == '%' && number != 0 && number <= phrase.arguments.size()) {
            text += English(phrase.arguments[number - 1]);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

Phrase PhraseOf(const std::exception& error) {
    const auto* said = dynamic_cast<const PhraseError*>(&error);
    return said != nullptr ? said->phrase() : Value(error.what());
}

} // namespace norvane
