#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace norvane::commission {

// Text that cannot be read, and where: a line (1-based) and what on it, such as "column ip" or
// "character 12".
class ReadError : public std::runtime_error {
public:
    ReadError(std::size_t line, std::string where, const std::string& message)
        : std::runtime_error(message), line(line), where(std::move(where)) {}

    std::size_t line;
    std::string where;
};

} // namespace norvane::commission
