#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `configure`: scan, build the command from the card's settings and the options, broadcast it
// from the address the card was heard on, then scan again and compare. Throws UsageError, with
// nothing sent, for an unknown MAC or a password that cannot be had or carried.
ExitStatus RunConfigureVerb(const ConfigureOptions& options, Environment& environment);

} // namespace norvane::cli
