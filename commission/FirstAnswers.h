#pragma once

#include "Lan.h"
#include "ScanResult.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace norvane::commission {

// What sending commands and waiting for their cards has just done, in the order it happens. Its
// pointers are good for the length of the progress call.
struct WaitEvent {
    enum class Kind {
        Sent,     // commands went out to the cards in `macs` (ApplyCommands only)
        Scanned,  // a scan has ended: `scan`, `took`, and whether it is the wait's first
        Awaiting, // cards have not answered: `macs`, and `time` left of the wait before a pause
        Answered, // cards answered this scan: `macs`, and `time` since the commands
    };
    Kind kind = Kind::Scanned;
    const ScanResult* scan = nullptr;
    bool first_scan = false;
    std::chrono::milliseconds took{0}; // the scan's own length, on the steady clock
    std::vector<const std::u16string*> macs;
    std::chrono::milliseconds time{0};
};

using WaitProgress = std::function<void(const WaitEvent&)>;

struct FirstAnswers {
    // Per card awaited, in the order given: its first answer since the command, or none.
    std::vector<std::optional<ScannedCard>> cards;
    // Whether the last scan reached every address: only then is a card that never answered gone.
    bool last_scan_whole = true;
    // The wait was stopped before every card answered or the time was up: a card without an
    // answer may still be restarting.
    bool stopped = false;
};

// The check after commands to the cards with these MACs, to be called as soon as they are sent.
// It pauses SETTLE_PAUSE_MS and scans; then, while a card has not answered and less than wait_ms
// have passed on lan.now since the call, it pauses SETTLE_PAUSE_MS again and scans again. A card
// is judged on its first answer and not looked for again, so a card that answered at once costs
// no further scan. A stop request ends the wait at its next pause (a scan under way ends
// first). `progress` is called on the calling thread, as each step happens.
FirstAnswers AwaitFirstAnswers(const std::vector<std::u16string>& macs, const Lan& lan, int wait_ms,
                               const WaitProgress& progress, std::stop_token stop = {});

} // namespace norvane::commission
