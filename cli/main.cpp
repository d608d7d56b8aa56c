/*
 * Gathers the arguments, the network calls, the pause and the standard streams into one
 * Environment, hands both to RunCli and returns its result as the exit code. A password source is
 * built only when its factory is called, from standard input or the terminal.
 */
#include "Cli.h"
#include "ConfigureCycle.h"
#include "Network.h"
#include "StdinPasswordSource.h"
#include "TerminalPasswordSource.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace norvane;
    using namespace norvane::cli;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Environment environment{
        ListLocalInterfaces,
        ReadInterfaceAddresses,
        SystemNetwork().create_endpoint,
        Pause,
        [](bool from_stdin) -> std::unique_ptr<PasswordSource> {
            if (from_stdin)
                return std::make_unique<StdinPasswordSource>(std::cin);
            return std::make_unique<TerminalPasswordSource>();
        },
        std::cin,
        std::cout,
        std::cerr,
    };
    return static_cast<int>(RunCli(arguments, environment));
}
