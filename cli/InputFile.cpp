#include "InputFile.h"

#include "UsageError.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace norvane::cli {
namespace {

// Why the file cannot be opened; `error` is what the open left in errno.
std::string WhyNotOpened(const std::string& path, int error) {
    std::error_code status_error;
    const auto type = std::filesystem::status(path, status_error).type();
    if (type == std::filesystem::file_type::not_found)
        return "there is no such file";
    if (type == std::filesystem::file_type::directory)
        return "it is a directory, not a file";
    if (error == EACCES || error == EPERM)
        return "this user may not read it";
    return error != 0 ? std::generic_category().message(error) : "the system refused to open it";
}

} // namespace

std::string ReadInputFile(const std::string& path, std::istream& in, const std::string& what,
                          std::size_t max_bytes, const std::string& too_large) {
    std::ifstream file;
    if (path != "-") {
        // A directory opens on some systems and fails only when read: refuse it first.
        std::error_code status_error;
        if (std::filesystem::is_directory(path, status_error))
            throw std::runtime_error("cannot open " + what + ": it is a directory, not a file");
        errno = 0;
        file.open(path, std::ios::binary);
        if (!file)
            throw std::runtime_error("cannot open " + what + ": " + WhyNotOpened(path, errno));
    }
    std::istream& source = path == "-" ? in : file;
    std::string text;
    char buffer[4096];
    while (source.read(buffer, sizeof buffer) || source.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(source.gcount()));
        if (text.size() > max_bytes)
            throw UsageError(what + " " + too_large);
    }
    if (source.bad())
        throw std::runtime_error("cannot read " + what);
    return text;
}

} // namespace norvane::cli
