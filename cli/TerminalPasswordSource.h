#pragma once

#include "NoEchoPrompt.h"
#include "PasswordSource.h"

#include <functional>

namespace norvane::cli {

// Asks at the terminal (the console on Windows) with echo off; the new password is asked
// twice. Nothing comes back without a terminal.
class TerminalPasswordSource final : public PasswordSource {
public:
    using Prompt = std::function<std::optional<std::string>(const std::string& prompt)>;

    explicit TerminalPasswordSource(Prompt prompt = PromptWithoutEcho)
        : prompt_(std::move(prompt)) {}

    // The prompt names the card by its MAC, escaped: the MAC came from the network.
    std::optional<std::string> Current(std::u16string_view mac) override;
    // Throws UsageError when the two entries differ.
    std::optional<std::string> New() override;

private:
    Prompt prompt_;
};

} // namespace norvane::cli
