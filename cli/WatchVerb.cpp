/*
 * Runs a watch from its options to its exit status. Interfaces, record and passwords are taken
 * first, so that a refusal comes before the scanning; then the settings are filled and RunWatch
 * calls back with each event. The callback prints the event, appends it to the record when it
 * settles an assignment, and counts it. Signals, the duration and the count all end the watch
 * through one stop source, after which the summary is written and the record's stream is tested.
 */
#include "WatchVerb.h"

#include "CardPasswords.h"
#include "InterfaceSelection.h"
#include "PlanVerb.h"
#include "ReportedScan.h"
#include "ScanReport.h"
#include "TextConversion.h"
#include "UsageError.h"
#include "Watch.h"
#include "WatchLines.h"
#include "WatchRecord.h"

#include <algorithm>
#include <csignal>
#include <fstream>

namespace norvane::cli {
namespace {

// A signal handler may portably write little more than a flag of this type, so the handler only
// sets it and check_stop polls it.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void Interrupt(int) {
    interrupted = 1;
}

// SIGINT and SIGTERM ask the watch to stop, for as long as it runs.
class StopOnSignals {
public:
    // std::signal returns the handler it replaces; both are kept for the destructor to put back.
    StopOnSignals() : int_(std::signal(SIGINT, Interrupt)), term_(std::signal(SIGTERM, Interrupt)) {
        interrupted = 0;
    }
    ~StopOnSignals() {
        std::signal(SIGINT, int_);
        std::signal(SIGTERM, term_);
    }
    // A copy would restore the old handlers when it ended, while the other object was still meant
    // to catch signals.
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    void (*int_)(int);
    void (*term_)(int);
};

// The record, opened for appending: a new or empty file gets the header, an old one must be a
// record already.
std::ofstream OpenRecord(const std::string& path) {
    std::string first;
    {
        // The block closes the reader before the file is opened again for appending. A file that
        // does not exist leaves first empty, just as an empty one does.
        std::ifstream old(path, std::ios::binary);
        if (old)
            std::getline(old, first);
    }
    // Binary mode keeps the CR of a CRLF line end, and getline takes off only the LF; without this
    // a record with such line ends would be refused.
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    if (!first.empty() && first != commission::RecordHeader())
        throw UsageError("--record " + path +
                         ": the file is not a watch's record; nothing was sent");
    std::ofstream record(path, std::ios::binary | std::ios::app);
    // Flushed at once, so that a failed write shows in the test below and not during the watch.
    if (record && first.empty())
        record << commission::RecordHeader() << '\n' << std::flush;
    if (!record)
        throw UsageError("--record " + path + ": cannot be written; nothing was sent");
    return record;
}

// Whether the event gives an assignment its outcome, and so a record line. The kind is tested
// first, so assignment is read only for Assigned.
bool Settles(const commission::WatchEvent& event) {
    using Kind = commission::WatchEvent::Kind;
    return event.kind == Kind::Checked ||
           (event.kind == Kind::Assigned && event.assignment->result.has_value());
}

} // namespace

ExitStatus RunWatchVerb(const WatchOptions& options, Environment& environment) {
    const auto locals = SelectInterfaces(environment, options.scan.addresses);
    std::ofstream record;
    if (options.record)
        record = OpenRecord(*options.record);
    std::optional<CardPasswords> passwords;
    if (options.password_file)
        passwords.emplace(PasswordOptions{options.password_file, false}, environment);

    commission::WatchSettings settings;
    settings.interval_ms = options.interval_ms;
    settings.gone_after = options.gone_after;
    // Looks the addresses up afresh at each call. Named addresses come in the order given, once
    // each, and absent ones are left out: for A, B, A with only A present, the list is A.
    settings.list_locals = [&] {
        if (options.scan.addresses.empty())
            return environment.list_interfaces();
        std::vector<LocalInterface> up;
        const std::vector<LocalInterface> own = OwnAddresses(environment);
        for (const std::string& wanted : options.scan.addresses)
            for (const LocalInterface& local : own)
                if (local.address == wanted &&
                    std::none_of(up.begin(), up.end(),
                                 [&](const LocalInterface& u) { return u.address == wanted; }))
                    up.push_back(local);
        return up;
    };
    if (options.assign) {
        commission::HandOut handout;
        handout.request = HandOutRequest(*options.assign);
        if (options.only_ip)
            handout.only_ip = commission::WidenAscii(*options.only_ip);
        // The function holds a reference, so passwords must outlive the RunWatch call.
        if (passwords)
            handout.password = [&passwords](const commission::ScannedCard& card) {
                return passwords->Current(card.card.mac);
            };
        handout.wait_ms = options.wait_ms;
        settings.assign = std::move(handout);
    }

    const StopOnSignals signals;
    std::stop_source stop;
    const auto start = environment.now();
    // A duration of 0 sets no limit; otherwise the time runs from start, taken just before the
    // watch.
    const auto check_stop = [&] {
        if (interrupted || (options.duration_s > 0 &&
                            environment.now() - start >= std::chrono::seconds(options.duration_s)))
            stop.request_stop();
    };
    // The signal is seen between slices, as a window sees its events.
    commission::Lan lan = MakeLan(locals, options.scan, environment);
    lan.between_slices = check_stop;
    int counted = 0;
    const commission::WatchCounts counts = commission::RunWatch(
        std::move(lan), settings,
        [&](const commission::WatchEvent& event) {
            if (event.kind == commission::WatchEvent::Kind::Round) {
                ReportScanProblems(environment.err, *event.scan, options.scan.timeout_ms,
                                   options.scan.verbose);
                check_stop();
                return;
            }
            // std::endl flushes, so a program reading through a pipe gets each event as it
            // happens.
            environment.out << WatchLine(event, options.json) << std::endl;
            if (record.is_open() && Settles(event))
                record << commission::RecordLine(*event.assignment, event.time) << '\n'
                       << std::flush;
            // With --assign, settled assignments and refusals count; without it, new cards that
            // were not there at the start. A count of 2 stops at the second such event, and 0 sets
            // no limit.
            const bool counts_toward =
                options.assign
                    ? Settles(event) || event.kind == commission::WatchEvent::Kind::Refused
                    : event.kind == commission::WatchEvent::Kind::Appeared && !event.initial;
            if (options.count > 0 && counts_toward && ++counted >= options.count)
                stop.request_stop();
        },
        stop.get_token());
    environment.err << "Watched " << WatchSummary(counts) << '\n';
    // A stream stays failed after a failed write, so one test here covers the lines of the whole
    // watch.
    if (record.is_open() && !record)
        throw std::runtime_error("the record " + *options.record + " could not be written whole");
    return ExitStatus::Success;
}

} // namespace norvane::cli
