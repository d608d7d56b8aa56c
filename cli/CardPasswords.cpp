/*
 * Gets each card's current password, and a new one, from a file, standard input or the terminal,
 * and refuses what a command cannot carry. Standard input is read in order, the current password
 * in the constructor and the new one in New.
 */
#include "CardPasswords.h"

#include "DisplayText.h"
#include "SendableText.h"
#include "TextConversion.h"
#include "UsageError.h"

namespace norvane::cli {

CardPasswords::CardPasswords(const PasswordOptions& options, Environment& environment)
    : options_(options), environment_(environment) {
    if (options.file) {
        by_mac_ = ReadPasswordFile(*options.file);
    } else if (options.from_stdin) {
        // True opens standard input, false the terminal.
        stdin_ = environment.open_passwords(true);
        first_line_ = stdin_->Current(u"");
    }
}

std::u16string CardPasswords::Current(std::u16string_view mac) {
    const std::string shown = EscapeForDisplay(mac);
    std::optional<std::string> password;
    std::string missing;
    if (by_mac_) {
        if (const auto found = by_mac_->find(std::u16string(mac)); found != by_mac_->end())
            password = found->second;
        missing = "the password file " + *options_.file + " has no line for it";
    } else if (stdin_) {
        // One line serves every card, so it is kept and not read again.
        password = first_line_;
        missing = "standard input held no password line for it";
    } else {
        password = Terminal().Current(mac);
        missing = "none could be read at the terminal (without one, use --password-stdin or "
                  "--password-file)";
    }
    if (!password)
        throw UsageError(shown + " has a password and " + missing);
    // An empty password is no password: sent to a card that has one, it is a wrong one.
    if (password->empty())
        throw UsageError("the password given for " + shown + " is empty, but the card has one");
    if (const auto reason = WhyNotSendable(*password))
        throw UsageError("the password for " + shown + " " + *reason);
    // Dereferenced without a check: this relies on WhyNotSendable refusing whatever WidenAscii
    // cannot convert.
    return *commission::WidenAscii(*password);
}

// With a password file, which holds only current passwords, the new one comes from the terminal.
std::u16string CardPasswords::New() {
    const auto password = stdin_ ? stdin_->New() : Terminal().New();
    if (!password)
        throw UsageError(std::string("no new password could be read (") +
                         (stdin_ ? "standard input held no line for it after the current one"
                                 : "without a terminal, use --password-stdin") +
                         ")");
    if (const auto reason = WhyNotSendable(*password))
        throw UsageError("the new password " + *reason);
    return *commission::WidenAscii(*password);
}

// Opened on first need, so a run that asks nothing needs no terminal.
PasswordSource& CardPasswords::Terminal() {
    if (!terminal_)
        terminal_ = environment_.open_passwords(false);
    return *terminal_;
}

} // namespace norvane::cli
