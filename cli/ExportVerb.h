#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `export`: scans and writes every card's settings as a plan that apply restores.
ExitStatus RunExportVerb(const ExportOptions& options, Environment& environment);

} // namespace norvane::cli
