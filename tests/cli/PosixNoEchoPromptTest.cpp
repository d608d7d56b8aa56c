// The prompt on a real pseudo-terminal, in a child process whose controlling terminal it is.

#include "NoEchoPrompt.h"
#include "UsageError.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace norvane::cli {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t THIS_ARCH = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t THIS_ARCH = AUDIT_ARCH_AARCH64;
#else
// Zero means that no filter is built for this architecture; the test that needs one checks for it
// and is skipped.
constexpr std::uint32_t THIS_ARCH = 0;
#endif

// Limits each wait for output, not the whole run: every chunk that arrives starts the time anew.
constexpr int WAIT_MS = 10000;
const std::string PROMPT = "Password of card 02-00-00-00-00-01: ";
const std::string SECRET = "typed-secret";

// From now on every ioctl that sets a terminal's attributes fails with EPERM, as on a terminal
// that refuses them.
bool RefuseTerminalSettings() {
    constexpr std::uint32_t SETTERS[] = {TCSETS, TCSETSW, TCSETSF};
    // A jump counts the instructions to skip after itself, so adding or removing one means
    // counting again. A system call of another architecture is allowed at once, since its numbers
    // mean something else. A call other than ioctl skips 5, to the final ALLOW. A match with the
    // first setter skips 2, with the second 1 and with the third 0, all landing on the EPERM
    // return; no match skips that return.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, THIS_ARCH, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ioctl, 0, 5),
        // The request's low 32 bits: the architectures above are little-endian.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SETTERS[0], 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SETTERS[1], 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SETTERS[2], 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // The order matters: without no_new_privs, an unprivileged process may not install a filter. A
    // filter cannot be removed again, so this is called in the forked child and never in the test
    // process itself.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct TerminalRun {
    // Stays -1 when no terminal could be made or the child did not exit by itself.
    int exit_code = -1;
    std::string transcript; // what the terminal showed
};

// Runs `child` (its result is the exit code) in a new session whose controlling terminal is a
// fresh pseudo-terminal; `typed`, when not empty, is typed once the terminal shows `PROMPT`,
// after checking that echo is off by then.
TerminalRun RunOnTerminal(const std::function<int()>& child, const std::string& typed) {
    TerminalRun run;
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process;
    // it is meant for the child alone.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << errno;
        return run;
    }
    const std::string slave = ::ptsname(master);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        // TIOCSCTTY works only for a session leader without a controlling terminal, hence the
        // setsid before it. The descriptor stays open until the child exits, so the parent sees
        // the terminal close only then. _exit skips the exit handlers and buffered output copied
        // from the parent.
        const int terminal = ::open(slave.c_str(), O_RDWR);
        if (terminal < 0 || ::ioctl(terminal, TIOCSCTTY, 0) != 0)
            ::_exit(100);
        ::_exit(child());
    }
    // With nothing to type, the loop below only collects output until the child ends.
    bool typed_yet = typed.empty();
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        // A child that hangs is killed, so that the waitpid below returns; its exit code is then
        // reported as -1.
        if (::poll(&ready, 1, WAIT_MS) <= 0) {
            ADD_FAILURE() << "the terminal stayed silent; it showed: " << run.transcript;
            ::kill(pid, SIGKILL);
            break;
        }
        char chunk[256];
        // Once the last descriptor of the child's side is closed, Linux fails this read with EIO,
        // which is the normal end of the loop.
        const ssize_t got = ::read(master, chunk, sizeof chunk);
        if (got <= 0)
            break; // the child closed the terminal: it has ended
        run.transcript.append(chunk, static_cast<std::size_t>(got));
        // The prompt may arrive in pieces, so the search covers all the text so far and not just
        // the last chunk.
        if (!typed_yet && run.transcript.find(PROMPT) != std::string::npos) {
            // Both ends share one set of attributes, so the master can read the echo flag that the
            // child has set. It is looked at before typing, because the child may turn echo back
            // on once it has its line.
            termios now{};
            EXPECT_EQ(::tcgetattr(master, &now), 0);
            EXPECT_EQ(now.c_lflag & ECHO, 0u) << "echo is still on when the prompt shows";
            EXPECT_EQ(::write(master, typed.data(), typed.size()),
                      static_cast<ssize_t>(typed.size()));
            typed_yet = true;
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    // A child ended by a signal has no exit code, and -1 cannot be mistaken for a result of the
    // test.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(PosixNoEchoPromptTest, ReadsALineWithEchoOffAndTurnsEchoBackOn) {
    // The child checks the line and the echo flag itself and reports through its exit code; 3
    // means that it could not look at the terminal. The typed text ends with a newline because the
    // terminal hands over input by the line.
    const TerminalRun run = RunOnTerminal(
        [] {
            const auto line = PromptWithoutEcho(PROMPT);
            termios after{};
            const int terminal = ::open("/dev/tty", O_RDONLY);
            if (terminal < 0 || ::tcgetattr(terminal, &after) != 0)
                return 3;
            if ((after.c_lflag & ECHO) == 0)
                return 2;
            return line == SECRET ? 0 : 1;
        },
        SECRET + "\n");
    EXPECT_EQ(run.exit_code, 0) << "1: another line came back, 2: echo stayed off";
    EXPECT_NE(run.transcript.find(PROMPT), std::string::npos) << run.transcript;
    // Had echo been on, the terminal itself would have repeated the typed text into the
    // transcript.
    EXPECT_EQ(run.transcript.find(SECRET), std::string::npos) << run.transcript;
}

TEST(PosixNoEchoPromptTest, ATerminalThatKeepsEchoOnIsNotAskedAndSaysWhatToUseInstead) {
    if (THIS_ARCH == 0)
        GTEST_SKIP() << "no seccomp filter for this architecture";
    // Nothing is typed: a child that prompted all the same would wait for input until the time
    // limit and be killed.
    const TerminalRun run = RunOnTerminal(
        [] {
            if (!RefuseTerminalSettings())
                return 4;
            try {
                PromptWithoutEcho(PROMPT);
                return 1;
            } catch (const UsageError& error) {
                // The whole message must match, so a refusal for another reason, such as no
                // terminal, does not pass.
                return std::string(error.what()) == ECHO_STAYS_ON ? 0 : 2;
            }
        },
        "");
    EXPECT_EQ(run.exit_code, 0) << "1: it prompted, 2: another refusal, 4: no seccomp filter";
    EXPECT_EQ(run.transcript, "") << "nothing is written to the terminal";
    EXPECT_NE(std::string(ECHO_STAYS_ON).find("--password-stdin"), std::string::npos);
}

} // namespace
} // namespace norvane::cli
