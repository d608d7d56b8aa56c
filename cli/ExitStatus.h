#pragma once

namespace norvane::cli {

// The program's exit statuses; scripts rely on these numbers.
enum class ExitStatus : int {
    Success = 0,
    Failure = 1,
    Usage = 2,      // bad usage or a refused plan; nothing was sent but the first scan
    NotApplied = 3, // configure, apply: a card still reports other settings
    NoAnswer = 4,   // configure, apply: a card no longer answers
};

} // namespace norvane::cli
