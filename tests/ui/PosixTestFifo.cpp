#include "TestFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::testing {

bool MakeFifo(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

void ReleaseFifoReader(const std::filesystem::path& path) {
    // Not blocking: with no reader waiting this fails, and there is nothing to release.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
}

} // namespace norvane::testing
