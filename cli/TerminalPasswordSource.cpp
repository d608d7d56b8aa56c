/*
 * Gets passwords through the prompt function it was given; a prompt that returns nothing ends the
 * request with nothing.
 */
#include "TerminalPasswordSource.h"

#include "DisplayText.h"
#include "UsageError.h"

namespace norvane::cli {

std::optional<std::string> TerminalPasswordSource::Current(std::u16string_view mac) {
    return prompt_("Password of card " + EscapeForDisplay(mac) + ": ");
}

std::optional<std::string> TerminalPasswordSource::New() {
    auto first = prompt_("New password: ");
    if (!first)
        return std::nullopt;
    const auto second = prompt_("New password again: ");
    if (!second)
        return std::nullopt;
    // Compared only once both entries are there, so a cancelled second prompt is not reported as a
    // mismatch.
    if (*first != *second)
        throw UsageError("the two new passwords differ");
    return first;
}

} // namespace norvane::cli
