#pragma once

#include <stdexcept>

namespace norvane::cli {

// Bad usage: the program ends with ExitStatus::Usage and the message, having sent nothing
// that the message's command would have sent.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace norvane::cli
