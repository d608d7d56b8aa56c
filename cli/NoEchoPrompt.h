#pragma once

#include <optional>
#include <string>

namespace norvane::cli {

// Why no password is asked for when the terminal keeps echoing what is typed.
inline constexpr const char* ECHO_STAYS_ON =
    "the terminal would not turn echo off, so a password typed there would show; give it with "
    "--password-stdin or --password-file instead";

// Writes `prompt` to the terminal or console and reads one line there with echo off, so that
// standard input and output stay free for data. The line comes back without its end; nothing
// comes back without a terminal or when it ends before a line. Throws UsageError
// (ECHO_STAYS_ON), having written nothing, when echo cannot be turned off. One file per platform.
std::optional<std::string> PromptWithoutEcho(const std::string& prompt);

} // namespace norvane::cli
