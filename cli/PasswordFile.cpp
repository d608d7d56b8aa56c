#include "PasswordFile.h"

#include "ReadError.h"
#include "SendableText.h"
#include "UsageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvane::cli {
namespace {

constexpr off_t MAX_PASSWORD_FILE_BYTES = 1 << 20;

// Closes the descriptor however the reading ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

PasswordsByMac ReadPasswordLines(std::string_view text) {
    PasswordsByMac passwords;
    std::size_t line_number = 0;
    while (!text.empty()) {
        ++line_number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0)
            throw ReadError(line_number, "MAC",
                            "a line is a MAC, a tab and the password (no tab found)");
        const std::string_view mac = line.substr(0, tab);
        const std::string password(line.substr(tab + 1));
        if (const auto reason = WhyNotSendable(mac))
            throw ReadError(line_number, "MAC", "the MAC " + *reason);
        if (const auto reason = WhyNotSendable(password))
            throw ReadError(line_number, "password",
                            "the password for " + std::string(mac) + " " + *reason);
        if (!passwords.emplace(std::u16string(mac.begin(), mac.end()), password).second)
            throw ReadError(line_number, "MAC", std::string(mac) + " is given twice");
    }
    return passwords;
}

PasswordsByMac ReadPasswordFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw UsageError("--password-file: cannot open " + path + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw UsageError("--password-file: " + path + " is not a regular file");
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw UsageError("--password-file: " + path +
                         " may be read or changed by others than its owner; "
                         "make it private first (chmod 600)");
    if (status.st_size > MAX_PASSWORD_FILE_BYTES)
        throw UsageError("--password-file: " + path + " is too large for a password list");
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw UsageError("--password-file: cannot read " + path + ": " + std::strerror(errno));
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > static_cast<std::size_t>(MAX_PASSWORD_FILE_BYTES))
            throw UsageError("--password-file: " + path + " is too large for a password list");
    }
    try {
        return ReadPasswordLines(text);
    } catch (const ReadError& error) {
        throw UsageError("--password-file: " + path + ":" + std::to_string(error.line) + ": " +
                         error.what());
    }
}

} // namespace norvane::cli
