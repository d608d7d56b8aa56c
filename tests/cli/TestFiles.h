#pragma once

#include <filesystem>
#include <string>

namespace norvane::cli::testing {

// Who may read a file a test writes besides its owner.
enum class Readers { OwnerAlone, Everyone };

// Writes TEXT to a new file at PATH that READERS may read, in the platform's own terms.
void WriteTestFile(const std::filesystem::path& path, const std::string& text, Readers readers);

} // namespace norvane::cli::testing
