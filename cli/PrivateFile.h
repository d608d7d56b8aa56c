#pragma once

#include <cstddef>
#include <string>

namespace norvane::cli {

// The whole content of a regular file that nobody but its owner may read or change, checked on
// the open file so that it cannot be swapped between the check and the read. Throws UsageError,
// naming the path, when the file cannot be read, is not private or is longer than max_bytes.
std::string ReadPrivateFile(const std::string& path, std::size_t max_bytes);

} // namespace norvane::cli
