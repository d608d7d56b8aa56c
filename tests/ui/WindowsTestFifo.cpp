#include "TestFifo.h"

namespace norvane::testing {

// A Windows named pipe lives outside the file system that a file box shows.
bool MakeFifo(const std::filesystem::path&) {
    return false;
}

void ReleaseFifoReader(const std::filesystem::path&) {}

} // namespace norvane::testing
