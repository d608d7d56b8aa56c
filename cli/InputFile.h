#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <string>

namespace norvane::cli {

// The bytes of a file that a command reads (`path`, or standard input `in` for "-"), up to
// `max_bytes`. Throws std::runtime_error, for the program to exit with a failure, when the file
// cannot be opened or read, naming it as `what` ("the plan plan.csv") and the reason in this
// program's words: no such file, a directory, not readable by this user. Throws UsageError when
// it holds more than max_bytes, with `too_large` as the reason.
std::string ReadInputFile(const std::string& path, std::istream& in, const std::string& what,
                          std::size_t max_bytes = std::numeric_limits<std::size_t>::max(),
                          const std::string& too_large = {});

} // namespace norvane::cli
