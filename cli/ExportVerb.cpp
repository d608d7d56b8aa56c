/*
 * Scans the chosen addresses and writes the cards found as a plan to out, with remarks about
 * left-out cards, emptied values and shared addresses on err. That split lets out be redirected
 * straight into a plan file. The plan is made in the callback handed to RunReportedScan, and the
 * scan result that call returns decides the exit status.
 */
#include "ExportVerb.h"

#include "DisplayText.h"
#include "ExportPlan.h"
#include "InterfaceSelection.h"
#include "PlanWriter.h"
#include "ReportedScan.h"

namespace norvane::cli {

ExitStatus RunExportVerb(const ExportOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    const commission::ScanResult result = RunReportedScan(
        locals, options.scan, environment, [&](const commission::ScanResult& scanned) {
            const commission::ExportedPlan plan = commission::ExportPlan(scanned);
            for (const std::string& word : plan.left_out)
                environment.err << word << '\n';
            // The MAC and the value are text from the card, so both are escaped before they reach
            // the terminal.
            for (const commission::LeftEmpty& left : plan.left_empty)
                environment.err << "card " << EscapeForDisplay(left.mac) << " reports "
                                << left.column->plan << " '" << EscapeForDisplay(left.value)
                                << "', which " << left.reason
                                << ": left empty, so applying the plan keeps it\n";
            // Apply refuses a conflict among the cards it changes: a plan that holds one
            // restores it only to cards that still have it.
            for (const commission::AddressConflict& conflict : plan.shared)
                environment.err << "norvane-cli: warning: in this plan "
                                << commission::DescribeConflict(conflict)
                                << "; apply refuses the plan while it would change one of them\n";
            environment.out << commission::WritePlan(plan.rows, PlanFormatOf(options.format));
            environment.out.flush();
        });
    // The status judges the scan and not the writing: with 12 cards found but one address failed,
    // the plan is written and the exit status is still 1, because cards may be missing from it.
    return result.cards.empty() || !result.failures.empty() ? ExitStatus::Failure
                                                            : ExitStatus::Success;
}

} // namespace norvane::cli
