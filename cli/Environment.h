#pragma once

#include "ConcurrentScan.h"
#include "Network.h"
#include "PasswordSource.h"

#include <chrono>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

namespace norvane::cli {

// Everything the commands take from the outside world, so that tests can stand in for it.
struct Environment {
    // The addresses a scan uses unless told otherwise.
    std::function<std::vector<LocalInterface>()> list_interfaces;
    // Every address of every interface, with the interface's state (ReadInterfaceAddresses).
    std::function<std::vector<InterfaceAddress>()> read_interfaces;
    commission::EndpointFactory create_endpoint;
    std::function<void(int ms)> pause;
    // The clock that pause moves on: what a wait measures itself by.
    std::function<std::chrono::steady_clock::time_point()> now;
    // A terminal prompt, or standard input's lines when from_stdin.
    std::function<std::unique_ptr<PasswordSource>(bool from_stdin)> open_passwords;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

} // namespace norvane::cli
