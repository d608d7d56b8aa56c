#pragma once

#include <cstddef>
#include <filesystem>
#include <iterator>

namespace norvane::e2e {

// The file descriptors this process holds open now, to show that cycles leave none behind.
inline std::size_t OpenDescriptors() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

} // namespace norvane::e2e
