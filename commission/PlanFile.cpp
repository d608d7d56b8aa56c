#include "PlanFile.h"

#include <fstream>
#include <system_error>

namespace norvane::commission {

std::string ReadPlanText(std::istream& source) {
    std::string text;
    char buffer[4096];
    while (source.read(buffer, sizeof buffer) || source.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(source.gcount()));
        if (text.size() > MAX_PLAN_BYTES)
            throw PlanFileError(phrases::FILE_TOO_LARGE);
    }
    if (source.bad())
        throw PlanFileError(phrases::FILE_UNREADABLE);
    return text;
}

std::string ReadPlanFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        throw PlanFileError(phrases::FILE_UNOPENABLE);
    // Checked before the file is opened: opening a FIFO waits for a writer.
    if (!std::filesystem::is_regular_file(status))
        throw PlanFileError(phrases::FILE_NOT_REGULAR);
    if (std::filesystem::file_size(path, error) > MAX_PLAN_BYTES && !error)
        throw PlanFileError(phrases::FILE_TOO_LARGE);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw PlanFileError(phrases::FILE_UNOPENABLE);
    return ReadPlanText(file);
}

} // namespace norvane::commission
