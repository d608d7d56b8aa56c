#pragma once

#include "PasswordSource.h"

namespace norvane::cli {

// Asks at the terminal (the console on Windows) with echo off; the new password is asked
// twice. Nothing comes back without a terminal.
class TerminalPasswordSource final : public PasswordSource {
public:
    std::optional<std::string> Current(const std::string& mac) override;
    // Throws UsageError when the two entries differ.
    std::optional<std::string> New() override;
};

} // namespace norvane::cli
