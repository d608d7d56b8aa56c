#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "FirstAnswers.h"
#include "Lan.h"
#include "ScanResult.h"

#include <functional>

namespace norvane::cli {

// The networks of the environment as the commissioning core reaches them: scans from `locals`
// as `settings` ask, pauses on the environment's clock.
commission::Lan MakeLan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                        Environment& environment);

// Scans from the given addresses at once, hands the result to `show` (so that data comes
// before the summary) and reports on standard error (ReportScan; `before` is the run's earlier
// scan, when this one checks what it found).
commission::ScanResult
RunReportedScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                Environment& environment,
                const std::function<void(const commission::ScanResult&)>& show = nullptr,
                const commission::ScanResult* before = nullptr);

// Reports the wait for cards after their commands on standard error: the first scan of the check
// as any scan (`before` being the run's first), later scans by their problems alone, whose
// summaries would bury what matters, the cards still awaited before each further scan and those
// that answered after it.
commission::WaitProgress ReportWait(const ScanSettings& settings,
                                    const commission::ScanResult& before, Environment& environment);

} // namespace norvane::cli
