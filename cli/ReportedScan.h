#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ScanResult.h"

namespace norvane::cli {

// Scans from the given addresses at once and reports on standard error (ReportScan).
ScanResult RunReportedScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                           Environment& environment);

} // namespace norvane::cli
