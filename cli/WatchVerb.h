#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `watch`: rounds of scans reported as events, one line each on standard output, flushed, until
// SIGINT or SIGTERM, --count or --duration; with --assign, new cards handed their rows and
// appended to the record. Throws UsageError, before anything is sent, for an --address this
// computer does not have, a password file it cannot take and a record it cannot write.
ExitStatus RunWatchVerb(const WatchOptions& options, Environment& environment);

} // namespace norvane::cli
