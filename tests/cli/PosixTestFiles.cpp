/*
 * Writes the text unchanged, then sets the mode with chmod so that the umask has no say.
 */
#include "TestFiles.h"

#include <fstream>
#include <sys/stat.h>

namespace norvane::cli::testing {

void WriteTestFile(const std::filesystem::path& path, const std::string& text, Readers readers) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), readers == Readers::OwnerAlone ? 0600 : 0644);
}

} // namespace norvane::cli::testing
