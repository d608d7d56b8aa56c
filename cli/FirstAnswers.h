#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ScanResult.h"

#include <optional>
#include <string>
#include <vector>

namespace norvane::cli {

struct FirstAnswers {
    // Per card awaited, in the order given: its first answer since the command, or none.
    std::vector<std::optional<ScannedCard>> cards;
    // Whether the last scan reached every address: only then is a card that never answered gone.
    bool last_scan_whole = true;
};

// The check after commands to the cards with these MACs, to be called as soon as they are sent.
// It pauses SETTLE_PAUSE_MS and scans (reported as any scan, `before` being the run's first);
// then, while a card has not answered and less than wait_ms have passed since the call, it names
// the cards awaited on standard error, pauses SETTLE_PAUSE_MS again and scans again, reporting
// only that scan's problems. A card is judged on its first answer and not looked for again, so a
// card that answered at once costs no further scan.
FirstAnswers AwaitFirstAnswers(const std::vector<std::u16string>& macs,
                               const std::vector<LocalInterface>& locals,
                               const ScanSettings& settings, int wait_ms, const ScanResult& before,
                               Environment& environment);

} // namespace norvane::cli
