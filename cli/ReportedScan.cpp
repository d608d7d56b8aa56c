/*
 * Connects the commissioning core to the program's environment and reports what its scans find.
 * MakeLan bundles the environment's functions for the core, RunReportedScan runs one scan over
 * that bundle, and ReportWait supplies the callback that reports a longer wait event by event. The
 * reports go to the environment's error stream.
 */
#include "ReportedScan.h"

#include "DisplayText.h"
#include "InterfaceSelection.h"
#include "ScanReport.h"

#include <chrono>
#include <cstdio>

namespace norvane::cli {
namespace {

// A progress line names this many cards at most, so that a wait for a whole segment stays one
// readable line.
constexpr std::size_t NAMED_CARDS = 8;

std::string Seconds(std::chrono::milliseconds ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms.count()) / 1000.0);
    return text;
}

// Ten MACs give eight names and " and 2 more"; exactly eight give no such ending.
std::string MacList(const std::vector<const std::u16string*>& macs) {
    std::string list;
    for (std::size_t i = 0; i < macs.size() && i < NAMED_CARDS; ++i)
        list += (i ? ", " : "") + EscapeForDisplay(*macs[i]);
    if (macs.size() > NAMED_CARDS)
        list += " and " + std::to_string(macs.size() - NAMED_CARDS) + " more";
    return list;
}

} // namespace

// The lambdas hold environment by reference, so it must outlive the returned Lan. The pause
// ignores its stop token: a stop request does not shorten a pause already begun.
commission::Lan MakeLan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                        Environment& environment) {
    return {locals,
            environment.create_endpoint,
            settings.timeout_ms,
            [&environment] { return OwnAddresses(environment); },
            [&environment](int ms, std::stop_token) { environment.pause(ms); },
            environment.now,
            {}};
}

commission::ScanResult
RunReportedScan(const std::vector<LocalInterface>& locals, const ScanSettings& settings,
                Environment& environment,
                const std::function<void(const commission::ScanResult&)>& show,
                const commission::ScanResult* before) {
    const auto start = std::chrono::steady_clock::now();
    commission::ScanResult result = commission::ScanLan(MakeLan(locals, settings, environment));
    // The time is taken before show runs, so that writing the cards does not count as scanning.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (show)
        show(result);
    ReportScan(environment.err, result, elapsed, settings.timeout_ms, settings.verbose, before);
    return result;
}

commission::WaitProgress ReportWait(const ScanSettings& settings,
                                    const commission::ScanResult& before,
                                    Environment& environment) {
    // settings is copied, but before and environment are held by reference: both must outlive the
    // returned callback.
    return [settings, &before, &environment](const commission::WaitEvent& event) {
        using Kind = commission::WaitEvent::Kind;
        std::ostream& err = environment.err;
        switch (event.kind) {
        case Kind::Sent:
            break;
        case Kind::Scanned:
            // Only the first scan is compared with before and gets a summary. A Scanned event must
            // carry a scan, as the pointer is used unchecked.
            if (event.first_scan)
                ReportScan(err, *event.scan, event.took, settings.timeout_ms, settings.verbose,
                           &before);
            else
                ReportScanProblems(err, *event.scan, settings.timeout_ms, settings.verbose);
            break;
        case Kind::Awaiting:
            err << "Not answered since the command: " << MacList(event.macs) << "; scanning again ("
                << Seconds(event.time) << " s left)\n";
            break;
        case Kind::Answered:
            err << "Answered " << Seconds(event.time)
                << " s after the command: " << MacList(event.macs) << '\n';
            break;
        }
    };
}

} // namespace norvane::cli
