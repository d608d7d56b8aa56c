#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"
#include "MakePlan.h"

namespace norvane::cli {

// What the hand-out options ask for, as MakePlan takes it.
commission::PlanRequest HandOutRequest(const HandOutOptions& options);

// `plan`: scans and writes a plan that hands the cards consecutive free addresses of a range.
// Throws UsageError for an --only MAC that no card reported and for a range too small.
ExitStatus RunPlanVerb(const PlanOptions& options, Environment& environment);

} // namespace norvane::cli
