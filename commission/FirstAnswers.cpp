#include "FirstAnswers.h"

#include "CardLookup.h"
#include "ConfigureCycle.h"

namespace norvane::commission {
namespace {

using std::chrono::milliseconds;

// Records the first answer of each card still awaited; returns the MACs of those it found.
std::vector<const std::u16string*> TakeAnswers(const std::vector<std::u16string>& macs,
                                               const ScanResult& scan, FirstAnswers& answers) {
    std::vector<const std::u16string*> heard;
    const CardLookup lookup(scan);
    for (std::size_t i = 0; i < macs.size(); ++i) {
        if (answers.cards[i])
            continue;
        if (const ScannedCard* card = lookup.Find(macs[i])) {
            answers.cards[i] = *card;
            heard.push_back(&macs[i]);
        }
    }
    answers.last_scan_whole = scan.failures.empty();
    return heard;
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

FirstAnswers AwaitFirstAnswers(const std::vector<std::u16string>& macs, const Lan& lan, int wait_ms,
                               const WaitProgress& progress, std::stop_token stop) {
    const auto sent = lan.now();
    const auto waited = [&] { return std::chrono::duration_cast<milliseconds>(lan.now() - sent); };
    // If a stop comes in the first pause, this is returned with no answers and last_scan_whole
    // still true, though nothing was scanned; stopped tells the two cases apart.
    FirstAnswers answers{std::vector<std::optional<ScannedCard>>(macs.size()), true, false};
    // False when a stop was asked for instead.
    const auto pause = [&] {
        PauseLan(lan, SETTLE_PAUSE_MS, stop);
        answers.stopped = stop.stop_requested();
        return !answers.stopped;
    };
    const auto scan = [&](bool first) {
        // The scan's length is taken on the real steady clock, while the wait itself runs on
        // lan.now.
        const auto start = std::chrono::steady_clock::now();
        ScanResult result = ScanLan(lan);
        progress(
            {WaitEvent::Kind::Scanned,
             &result,
             first,
             std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start),
             {},
             {}});
        return result;
    };
    if (!pause())
        return answers;
    // Cards found by this first scan get no Answered event; only later rounds report one.
    TakeAnswers(macs, scan(true), answers);
    // Each round pauses as the first did: a short silence must not turn the wait into a stream
    // of broadcasts.
    for (;;) {
        const auto awaited = Awaited(macs, answers);
        const auto elapsed = waited();
        // The limit is tested only between rounds. With wait_ms 10000 and 9900 elapsed, 100 ms are
        // reported as left, yet a full pause and scan still follow, so the call can last longer
        // than wait_ms.
        if (awaited.empty() || elapsed.count() >= wait_ms)
            return answers;
        progress({WaitEvent::Kind::Awaiting,
                  nullptr,
                  false,
                  {},
                  awaited,
                  milliseconds(wait_ms) - elapsed});
        if (!pause())
            return answers;
        // Read before the scan, so the time reported with an answer leaves out the scan's own
        // length.
        const auto asked = waited();
        const auto heard = TakeAnswers(macs, scan(false), answers);
        if (!heard.empty())
            progress({WaitEvent::Kind::Answered, nullptr, false, {}, heard, asked});
    }
}

} // namespace norvane::commission
