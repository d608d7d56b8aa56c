// PromptWithoutEcho on POSIX systems: the controlling terminal (/dev/tty).

#include "FileDescriptor.h"
#include "NoEchoPrompt.h"
#include "UsageError.h"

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

// Echo off for the life of the object, the signals above restoring it meanwhile.
class QuietTerminal {
public:
    QuietTerminal(int terminal, const termios& saved) : terminal_(terminal), saved_(saved) {
        g_saved = saved;
        g_terminal = terminal;
        struct sigaction restoring {};
        restoring.sa_handler = RestoreAndReraise;
        for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i)
            ::sigaction(RESTORING_SIGNALS[i], &restoring, &previous_[i]);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        // tcsetattr succeeds when any one of the changes took: what the terminal does now is
        // read back.
        termios now{};
        quiet_ = ::tcsetattr(terminal, TCSAFLUSH, &quiet) == 0 &&
                 ::tcgetattr(terminal, &now) == 0 && (now.c_lflag & ECHO) == 0;
    }
    ~QuietTerminal() {
        ::tcsetattr(terminal_, TCSAFLUSH, &saved_);
        for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i)
            ::sigaction(RESTORING_SIGNALS[i], &previous_[i], nullptr);
        g_terminal = -1;
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    bool quiet() const { return quiet_; }

private:
    int terminal_;
    termios saved_;
    struct sigaction previous_[std::size(RESTORING_SIGNALS)] = {};
    bool quiet_ = false;
};

} // namespace

std::optional<std::string> PromptWithoutEcho(const std::string& prompt) {
    const FileDescriptor terminal(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios saved{};
    if (terminal.get() < 0 || ::tcgetattr(terminal.get(), &saved) != 0)
        return std::nullopt;
    std::string line;
    bool got_any = false;
    {
        // Echo off before the prompt: what is typed once the prompt shows is never echoed.
        const QuietTerminal quiet(terminal.get(), saved);
        if (!quiet.quiet())
            throw UsageError(ECHO_STAYS_ON);
        WriteAll(terminal.get(), prompt);
        char c = 0;
        while (::read(terminal.get(), &c, 1) == 1) {
            got_any = true;
            if (c == '\n')
                break;
            line += c;
        }
    }
    if (!got_any)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace norvane::cli
