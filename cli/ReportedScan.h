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

} // namespace norvane::cli
