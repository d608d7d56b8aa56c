#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `configure`: scan, build the command from the card's settings and the options, broadcast it
// from every scanned address, then scan again and compare. Throws UsageError, with nothing
// sent, for an unknown MAC or a password that the command cannot carry.
ExitStatus RunConfigureVerb(const ConfigureOptions& options, Environment& environment);

} // namespace norvane::cli
