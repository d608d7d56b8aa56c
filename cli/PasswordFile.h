#pragma once

#include <map>
#include <string>
#include <string_view>

namespace norvane::cli {

// Card passwords by exact MAC.
using PasswordsByMac = std::map<std::u16string, std::string>;

// Lines of "MAC<TAB>password"; a CR before the line end is dropped, blank lines and lines
// starting with '#' are skipped. Throws ReadError for a line without a tab, a MAC given twice or
// a password the command cannot carry; the message names the line and the MAC, never a password.
PasswordsByMac ReadPasswordLines(std::string_view text);

// Reads the file, refused (UsageError) unless it is a regular file that nobody but its owner may
// read or write: a password file that others can read has already leaked.
PasswordsByMac ReadPasswordFile(const std::string& path);

} // namespace norvane::cli
