#pragma once

namespace norvane::cli {

// The program's exit statuses; scripts rely on these numbers.
enum class ExitStatus : int {
    Success = 0,
    Failure = 1,
    Usage = 2,      // bad usage; nothing was sent but, for configure, the first scan
    NotApplied = 3, // configure: the card still reports other settings
    NoAnswer = 4,   // configure: the card no longer answers
};

} // namespace norvane::cli
