#pragma once

#include "ScanResult.h"

#include <chrono>
#include <ostream>

namespace norvane::cli {

// What went wrong in a scan, for standard error: failed addresses, collections cut short
// (timeout_ms is the silence that ended each wait), and rejected datagrams when verbose.
// ReportScan starts with it.
void ReportScanProblems(std::ostream& err, const commission::ScanResult& result, int timeout_ms,
                        bool verbose);

// The messages about a scan, for standard error: ReportScanProblems, cards outside the subnet
// they were heard in (but those that `before`, an earlier scan of the same run, already showed
// there with the same IP), a one-line summary, and what to check when no card answered (unless
// `before` heard some).
void ReportScan(std::ostream& err, const commission::ScanResult& result,
                std::chrono::milliseconds elapsed, int timeout_ms, bool verbose,
                const commission::ScanResult* before = nullptr);

} // namespace norvane::cli
