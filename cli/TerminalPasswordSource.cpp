#include "TerminalPasswordSource.h"

#include "NoEchoPrompt.h"
#include "UsageError.h"

namespace norvane::cli {

std::optional<std::string> TerminalPasswordSource::Current(const std::string& mac) {
    return PromptWithoutEcho("Password of card " + mac + ": ");
}

std::optional<std::string> TerminalPasswordSource::New() {
    auto first = PromptWithoutEcho("New password: ");
    if (!first)
        return std::nullopt;
    const auto second = PromptWithoutEcho("New password again: ");
    if (!second)
        return std::nullopt;
    if (*first != *second)
        throw UsageError("the two new passwords differ; nothing was sent");
    return first;
}

} // namespace norvane::cli
