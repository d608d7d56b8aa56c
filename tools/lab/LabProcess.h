#pragma once

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace norvane::lab {

// A program started in one of the lab's network namespaces, ended by its process id when the
// object goes (if it has not ended by itself).
class LabProcess {
public:
    // Runs `program arguments...` in `network_namespace` and waits until it has written
    // `ready_file`; throws when it cannot be started or does not get ready in time.
    LabProcess(const std::string& network_namespace, const std::string& program,
               const std::vector<std::string>& arguments, const std::string& ready_file,
               std::chrono::milliseconds ready_within = std::chrono::seconds(10));
    ~LabProcess();
    LabProcess(const LabProcess&) = delete;
    LabProcess& operator=(const LabProcess&) = delete;

    // Waits up to `within` for the program to end; its exit status, or -1 when it had to be
    // stopped.
    int Wait(std::chrono::milliseconds within);

private:
    void Stop();

    pid_t pid_ = -1;
};

// How a program run to its end went.
struct FinishedRun {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::chrono::steady_clock::duration wall{};
    rusage usage{}; // its CPU time and peak resident memory (ru_maxrss, kB)
};

// Runs `program arguments...` here to its end, its standard output and error written to the
// files named; throws when it cannot be started.
FinishedRun RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& out_file, const std::string& err_file);

// The value of an environment variable that the lab sets; empty when there is none.
std::string LabVariable(const char* name);

} // namespace norvane::lab
