/*
 * Serves passwords from a stream, one line per call whichever method asks, so the order of calls
 * decides which line is which.
 */
#include "StdinPasswordSource.h"

namespace norvane::cli {

std::optional<std::string> StdinPasswordSource::Current(std::u16string_view) {
    return NextLine();
}

std::optional<std::string> StdinPasswordSource::New() {
    return NextLine();
}

std::optional<std::string> StdinPasswordSource::NextLine() {
    std::string line;
    // An empty line is an empty password; only the end of input gives nothing.
    if (!std::getline(in_, line) && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace norvane::cli
