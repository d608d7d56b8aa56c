#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvane::cli {

// Where configure gets passwords: never the command line. Nothing comes back when no password
// could be read; a password is never printed or logged by anyone.
class PasswordSource {
public:
    virtual ~PasswordSource() = default;

    // The current password of the card with this MAC, as the card reported it; asked only when
    // the card reports one, except that standard input always gives it as its first line.
    virtual std::optional<std::string> Current(std::u16string_view mac) = 0;
    virtual std::optional<std::string> New() = 0;
};

} // namespace norvane::cli
