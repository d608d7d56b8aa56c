#pragma once

#include "ScanResult.h"

#include <chrono>
#include <ostream>

namespace norvane::cli {

// The messages about a scan, for standard error: failed addresses, rejected datagrams (only
// when verbose), cards outside the subnet they were heard in, a one-line summary, and what to
// check when no card answered.
void ReportScan(std::ostream& err, const ScanResult& result, std::chrono::milliseconds elapsed,
                int timeout_ms, bool verbose);

} // namespace norvane::cli
