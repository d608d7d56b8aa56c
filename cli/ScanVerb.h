#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `scan`: the cards on standard output, the report on standard error.
ExitStatus RunScanVerb(const ScanOptions& options, Environment& environment);

} // namespace norvane::cli
