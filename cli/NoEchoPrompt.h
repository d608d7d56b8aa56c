#pragma once

#include <optional>
#include <string>

namespace norvane::cli {

// Writes `prompt` to the terminal or console and reads one line there with echo off, so that
// standard input and output stay free for data. The line comes back without its end; nothing
// comes back without a terminal or when it ends before a line. One file per platform.
std::optional<std::string> PromptWithoutEcho(const std::string& prompt);

} // namespace norvane::cli
