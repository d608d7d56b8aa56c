// PromptWithoutEcho on POSIX systems: the controlling terminal (/dev/tty).

#include "NoEchoPrompt.h"

#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace norvane::cli {
namespace {

// A signal during the prompt must not leave the terminal without echo.
constexpr int RESTORING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
volatile std::sig_atomic_t g_terminal = -1;
termios g_saved{};

extern "C" void RestoreAndReraise(int signal_number) {
    if (g_terminal >= 0)
        ::tcsetattr(g_terminal, TCSAFLUSH, &g_saved);
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

} // namespace

std::optional<std::string> PromptWithoutEcho(const std::string& prompt) {
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;
    termios saved{};
    if (::tcgetattr(terminal, &saved) != 0) {
        ::close(terminal);
        return std::nullopt;
    }
    g_saved = saved;
    g_terminal = terminal;
    struct sigaction restoring {};
    restoring.sa_handler = RestoreAndReraise;
    struct sigaction previous[std::size(RESTORING_SIGNALS)] = {};
    for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i)
        ::sigaction(RESTORING_SIGNALS[i], &restoring, &previous[i]);

    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    // Echo off before the prompt: what is typed once the prompt shows is never echoed.
    ::tcsetattr(terminal, TCSAFLUSH, &quiet);
    WriteAll(terminal, prompt);
    std::string line;
    bool got_any = false;
    char c = 0;
    while (::read(terminal, &c, 1) == 1) {
        got_any = true;
        if (c == '\n')
            break;
        line += c;
    }
    ::tcsetattr(terminal, TCSAFLUSH, &saved);

    for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i)
        ::sigaction(RESTORING_SIGNALS[i], &previous[i], nullptr);
    g_terminal = -1;
    ::close(terminal);
    if (!got_any)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace norvane::cli
