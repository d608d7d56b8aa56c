#pragma once

#include "Phrase.h"

#include <cstddef>
#include <string>

namespace norvane::commission {

// Text that cannot be read, and where: a line (1-based) and what on it, such as "column ip" or
// "character 12".
class ReadError : public PhraseError {
public:
    ReadError(std::size_t line, Phrase where, Phrase message)
        : PhraseError(std::move(message)), line(line), where(std::move(where)) {}
    // Words that no window shows, such as a password file's.
    ReadError(std::size_t line, std::string where, std::string message)
        : ReadError(line, Value(std::move(where)), Value(std::move(message))) {}

    std::size_t line;
    Words where;
};

} // namespace norvane::commission
