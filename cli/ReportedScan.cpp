#include "ReportedScan.h"

#include "InterfaceSelection.h"
#include "ScanReport.h"

#include <chrono>

namespace norvane::cli {

ScanResult RunReportedScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                           Environment& environment,
                           const std::function<void(const ScanResult&)>& show,
                           const ScanResult* before) {
    const auto start = std::chrono::steady_clock::now();
    ScanResult result = ScanAll(locals, environment.create_endpoint, settings.timeout_ms);
    result.own = OwnAddresses(environment);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (show)
        show(result);
    ReportScan(environment.err, result, elapsed, settings.timeout_ms, settings.verbose, before);
    return result;
}

} // namespace norvane::cli
