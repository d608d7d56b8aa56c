/*
 * Waits for cards to answer again after a command, by repeated scans. Answers are kept by
 * position: slot i belongs to macs[i], and an empty slot means that card is still awaited. Each
 * round works out who is missing, stops if nobody is or the time is up, and otherwise pauses,
 * scans and fills more slots.
 */
#include "FirstAnswers.h"

#include "CardLookup.h"
#include "ConfigureCycle.h"
#include "DisplayText.h"
#include "ReportedScan.h"

#include <chrono>
#include <cstdio>

namespace norvane::cli {
namespace {

// A progress line names this many cards at most, so that a wait for a whole segment stays one
// readable line.
constexpr std::size_t NAMED_CARDS = 8;

// Formats with one decimal: 2300 ms becomes "2.3".
std::string Seconds(std::chrono::milliseconds ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms.count()) / 1000.0);
    return text;
}

// Records the first answer of each card still awaited; returns the MACs of those it found.
std::vector<const std::u16string*> TakeAnswers(const std::vector<std::u16string>& macs,
                                               const ScanResult& scan, FirstAnswers& answers) {
    // These pointers refer into macs, so the caller's vector must stay alive and unchanged while
    // they are used.
    std::vector<const std::u16string*> heard;
    for (std::size_t i = 0; i < macs.size(); ++i) {
        // A filled slot is left alone, so a later scan cannot replace a card's first answer.
        if (answers.cards[i])
            continue;
        if (const ScannedCard* card = FindCard(scan, macs[i])) {
            answers.cards[i] = *card;
            heard.push_back(&macs[i]);
        }
    }
    // Overwritten by every scan, so a failure in an earlier round is forgotten once a later scan
    // reaches every address.
    answers.last_scan_whole = scan.failures.empty();
    return heard;
}

// Ten MACs give the first eight, then " and 2 more".
std::string MacList(const std::vector<const std::u16string*>& macs) {
    std::string list;
    for (std::size_t i = 0; i < macs.size() && i < NAMED_CARDS; ++i)
        list += (i ? ", " : "") + EscapeForDisplay(*macs[i]);
    if (macs.size() > NAMED_CARDS)
        list += " and " + std::to_string(macs.size() - NAMED_CARDS) + " more";
    return list;
}

std::vector<const std::u16string*> Awaited(const std::vector<std::u16string>& macs,
                                           const FirstAnswers& answers) {
    std::vector<const std::u16string*> awaited;
    for (std::size_t i = 0; i < macs.size(); ++i)
        if (!answers.cards[i])
            awaited.push_back(&macs[i]);
    return awaited;
}

} // namespace

FirstAnswers AwaitFirstAnswers(const std::vector<std::u16string>& macs,
                               const std::vector<LocalInterface>& locals,
                               const ScanSettings& settings, int wait_ms, const ScanResult& before,
                               Environment& environment) {
    // Taken before the first pause, so the pauses and scans all count towards wait_ms.
    const auto sent = environment.now();
    const auto waited = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(environment.now() - sent);
    };
    FirstAnswers answers{std::vector<std::optional<ScannedCard>>(macs.size()), true};
    environment.pause(SETTLE_PAUSE_MS);
    TakeAnswers(macs, RunReportedScan(locals, settings, environment, nullptr, &before), answers);
    // Each round pauses as the first did: a short --timeout-ms must not turn the wait into a
    // stream of broadcasts.
    for (;;) {
        const auto awaited = Awaited(macs, answers);
        const auto elapsed = waited();
        // Tested only between rounds: even a wait_ms of 0 gets the first scan, and a round begun
        // just before the limit runs to its end, past it.
        if (awaited.empty() || elapsed.count() >= wait_ms)
            return answers;
        environment.err << "Not answered since the command: " << MacList(awaited)
                        << "; scanning again ("
                        << Seconds(std::chrono::milliseconds(wait_ms) - elapsed) << " s left)\n";
        environment.pause(SETTLE_PAUSE_MS);
        // Read before the scan starts, so the time reported is when the card was asked, not when
        // the scan's own wait for silence ended.
        const auto asked = waited();
        const auto heard = TakeAnswers(macs, RunQuietScan(locals, settings, environment), answers);
        if (!heard.empty())
            environment.err << "Answered " << Seconds(asked)
                            << " s after the command: " << MacList(heard) << '\n';
    }
}

} // namespace norvane::cli
