/*
 * Starts child programs and collects their exit status, in two ways. A LabProcess runs beside its
 * caller inside a network namespace: the constructor spawns it and polls for its ready file, and
 * Wait and Stop poll the same process id until it has been reaped. RunToEnd instead blocks until
 * its program ends and also measures time and resource use. Both report death by a signal as 128
 * plus the signal number.
 */
#include "LabProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace norvane::lab {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto POLL_STEP = std::chrono::milliseconds(10);
constexpr auto STOP_WITHIN = std::chrono::seconds(5);

// The exit status once the process has ended, nothing while it runs.
bool Reap(pid_t pid, int& status) {
    int raw = 0;
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    // With WNOHANG, waitpid returns 0 at once while the child still runs, and `status` is then
    // left untouched.
    if (done != pid)
        return false;
    // An exit with 3 gives 3; an end by SIGTERM, signal 15, gives 143.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return true;
}

} // namespace

LabProcess::LabProcess(const std::string& network_namespace, const std::string& program,
                       const std::vector<std::string>& arguments, const std::string& ready_file,
                       std::chrono::milliseconds ready_within) {
    // A ready file left by an earlier run would end the wait below before this program is ready.
    std::filesystem::remove(ready_file);
    std::vector<std::string> words = {"ip", "netns", "exec", network_namespace, program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `words`, so `words` must stay unchanged until the
    // spawn; the null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // `ip netns exec` replaces itself with the program, so the id is the program's.
    const int error = ::posix_spawnp(&pid_, "ip", nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));

    const auto deadline = Clock::now() + ready_within;
    int status = 0;
    while (!std::filesystem::exists(ready_file)) {
        if (Reap(pid_, status)) {
            // Once reaped, the id may be given to another process, so it is forgotten before
            // anything could signal it.
            pid_ = -1;
            throw std::runtime_error(program + " ended with status " + std::to_string(status) +
                                     " before it was ready");
        }
        if (Clock::now() >= deadline) {
            // The destructor does not run for an object whose constructor throws, so the child has
            // to be ended here.
            Stop();
            throw std::runtime_error(program + " was not ready in time");
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
}

LabProcess::~LabProcess() {
    Stop();
}

int LabProcess::Wait(std::chrono::milliseconds within) {
    const auto deadline = Clock::now() + within;
    int status = 0;
    while (pid_ > 0 && Clock::now() < deadline) {
        if (Reap(pid_, status)) {
            pid_ = -1;
            return status;
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
    // Reached when the time is up, or at once when the process was already reaped; Stop then does
    // nothing and the result is still -1.
    Stop();
    return -1;
}

void LabProcess::Stop() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + STOP_WITHIN;
    int status = 0;
    // SIGTERM lets the program end by itself within STOP_WITHIN. After that SIGKILL ends it, and
    // the blocking waitpid collects it so that no zombie stays behind.
    while (!Reap(pid_, status)) {
        if (Clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
    pid_ = -1;
}

FinishedRun RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& out_file, const std::string& err_file) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These opens happen in the child, as descriptors 1 and 2; the caller's own output is not
    // redirected.
    posix_spawn_file_actions_addopen(&files, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    FinishedRun run;
    const auto start = Clock::now();
    pid_t pid = -1;
    // Unlike posix_spawnp above, this does not search PATH, so `program` must be a path to the
    // file.
    const int error = ::posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    // wait4 reports the usage of this one child, where getrusage would add up all the children
    // waited for.
    int raw = 0;
    ::wait4(pid, &raw, 0, &run.usage);
    run.wall = Clock::now() - start;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return run;
}

std::string LabVariable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string cannot be built from a null pointer, so an unset variable becomes empty text.
    return value != nullptr ? value : "";
}

} // namespace norvane::lab
