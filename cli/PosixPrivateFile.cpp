// ReadPrivateFile on POSIX systems: the file's mode bits.

#include "FileDescriptor.h"
#include "PrivateFile.h"
#include "UsageError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::cli {

std::string ReadPrivateFile(const std::string& path, std::size_t max_bytes) {
    // Not blocking: a FIFO given as the file must not hang the program.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw UsageError("cannot open " + path + ": " + std::strerror(errno));
    struct stat status {};
    // The status comes from the open descriptor, so it describes the very file that is read below.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw UsageError(path + " is not a regular file");
    // Any group or other bit refuses the file, execute included: mode 600 passes, 640 does not.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw UsageError(path + " may be read or changed by others than its owner; "
                                "make it private first (chmod 600)");
    // An early refusal by the reported size; the loop checks again because the file can grow after
    // this point.
    if (static_cast<std::uintmax_t>(status.st_size) > max_bytes)
        throw UsageError(path + " is too large (more than " + std::to_string(max_bytes) +
                         " bytes)");
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw UsageError("cannot read " + path + ": " + std::strerror(errno));
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        // Checked after each block, so text never exceeds max_bytes by more than one buffer of
        // 4096 bytes. A file of exactly max_bytes is accepted.
        if (text.size() > max_bytes)
            throw UsageError(path + " is too large (more than " + std::to_string(max_bytes) +
                             " bytes)");
    }
    return text;
}

} // namespace norvane::cli
