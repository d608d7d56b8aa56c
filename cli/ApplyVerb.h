#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `apply`: reads and checks a plan against a scan, sends one command to each card whose settings
// differ, then pauses once, scans once and reports a result per card. Throws UsageError, with
// nothing sent, when the plan or a password cannot be used; a dry run makes the same checks,
// but asks no password at the terminal.
ExitStatus RunApplyVerb(const ApplyOptions& options, Environment& environment);

} // namespace norvane::cli
