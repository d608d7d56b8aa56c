#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ScanResult.h"

#include <functional>

namespace norvane::cli {

// Scans from the given addresses at once, hands the result to `show` (so that data comes
// before the summary) and reports on standard error (ReportScan; `before` is the run's earlier
// scan, when this one checks what it found).
ScanResult RunReportedScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                           Environment& environment,
                           const std::function<void(const ScanResult&)>& show = nullptr,
                           const ScanResult* before = nullptr);

// A scan that reports only its problems (ReportScanProblems): for scans repeated while cards are
// awaited, whose summaries would bury what matters.
ScanResult RunQuietScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                        Environment& environment);

} // namespace norvane::cli
