#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `plan`: scans and writes a plan that hands the cards consecutive free addresses of a range.
// Throws UsageError for an --only MAC that no card reported and for a range too small.
ExitStatus RunPlanVerb(const PlanOptions& options, Environment& environment);

} // namespace norvane::cli
