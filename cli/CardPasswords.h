#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "PasswordFile.h"

#include <memory>
#include <optional>
#include <string>

namespace norvane::cli {

// The passwords that configure and apply send: a card's current one from the password file,
// standard input's first line or the terminal, and a new one from standard input's next line or
// the terminal. Each refusal is a UsageError that names the card, never a password.
class CardPasswords {
public:
    // Reads the password file, or standard input's first line, at once.
    CardPasswords(const PasswordOptions& options, Environment& environment);

    // Whether Current asks the terminal.
    bool AsksTerminal() const { return !options_.file && !options_.from_stdin; }

    // The current password of a card that reports one, as the command carries it. Refused when
    // none was given for it, when it is empty (the card has one) or when the command cannot
    // carry it.
    std::u16string Current(std::u16string_view mac);

    // The new password, as the command carries it.
    std::u16string New();

private:
    PasswordSource& Terminal();

    PasswordOptions options_;
    Environment& environment_;
    std::optional<PasswordsByMac> by_mac_;
    std::unique_ptr<PasswordSource> stdin_;
    std::optional<std::string> first_line_;
    std::unique_ptr<PasswordSource> terminal_;
};

} // namespace norvane::cli
