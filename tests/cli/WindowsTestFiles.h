#pragma once

#include <filesystem>
#include <string>

namespace norvane::cli::testing {

// The SID of the user running the test, as SDDL writes it.
std::string CurrentUserSid();

// Whether the test runs under Wine rather than on Windows itself.
bool RunsUnderWine();

// Writes TEXT to a new file whose security descriptor is SDDL; false when it cannot.
bool WriteFileWithSecurity(const std::filesystem::path& path, const std::string& sddl,
                           const std::string& text);

} // namespace norvane::cli::testing
