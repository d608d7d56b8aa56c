#pragma once

#include "PasswordSource.h"

namespace norvane::cli {

// Asks on the controlling terminal (/dev/tty) with echo off, so that standard input and output
// stay free for data; the new password is asked twice. Nothing comes back without a terminal.
class TerminalPasswordSource final : public PasswordSource {
public:
    std::optional<std::string> Current(const std::string& mac) override;
    // Throws UsageError when the two entries differ.
    std::optional<std::string> New() override;
};

} // namespace norvane::cli
