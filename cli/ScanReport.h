#pragma once

#include "ScanResult.h"

#include <chrono>
#include <ostream>

namespace norvane::cli {

// The messages about a scan, for standard error: failed addresses, rejected datagrams (only
// when verbose), cards outside the subnet they were heard in (but those that `before`, an
// earlier scan of the same run, already showed there with the same IP), a one-line summary,
// and what to check when no card answered.
void ReportScan(std::ostream& err, const ScanResult& result, std::chrono::milliseconds elapsed,
                int timeout_ms, bool verbose, const ScanResult* before = nullptr);

} // namespace norvane::cli
