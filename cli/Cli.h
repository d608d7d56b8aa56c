#pragma once

#include "Environment.h"
#include "ExitStatus.h"

#include <span>
#include <string>

namespace norvane::cli {

// The whole program after start-up: parses the arguments (those after the program's name),
// runs the command and reports bad usage and failures on standard error.
ExitStatus RunCli(std::span<const std::string> arguments, Environment& environment);

} // namespace norvane::cli
