/*
 * Scans from the selected addresses and writes the cards, then the report, with an exit status for
 * scripts.
 */
#include "ScanVerb.h"

#include "CardFormat.h"
#include "InterfaceSelection.h"
#include "ReportedScan.h"

namespace norvane::cli {

ExitStatus RunScanVerb(const ScanOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const commission::ScanResult result = RunReportedScan(
        locals, options.scan, environment, [&](const commission::ScanResult& scanned) {
            WriteCards(environment.out, scanned, options.format);
            // Flushed before the report starts, so the cards come first where both streams share a
            // terminal.
            environment.out.flush();
        });
    // One failed address makes the run a failure, although the cards found were written.
    return result.cards.empty() || !result.failures.empty() ? ExitStatus::Failure
                                                            : ExitStatus::Success;
}

} // namespace norvane::cli
