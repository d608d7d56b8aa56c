#pragma once

#include <filesystem>

namespace norvane::testing {

// Makes a FIFO at `path`; false where the file system has none.
bool MakeFifo(const std::filesystem::path& path);

// Lets a reader that waits to open the FIFO at `path` go on, to the end of an empty stream.
void ReleaseFifoReader(const std::filesystem::path& path);

} // namespace norvane::testing
