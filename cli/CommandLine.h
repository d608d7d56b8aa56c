#pragma once

#include "HostNamePattern.h"
#include "PlanWriter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace norvane::cli {

enum class OutputFormat { Table, Json, Csv };

// The plan file's format for export and plan: JSON, or else CSV.
inline commission::PlanFormat PlanFormatOf(OutputFormat format) {
    return format == OutputFormat::Json ? commission::PlanFormat::Json
                                        : commission::PlanFormat::Csv;
}

// What both scanning commands share.
struct ScanSettings {
    std::vector<std::string> addresses; // empty: every local address
    int timeout_ms = 1000;
    bool verbose = false;
};

struct ScanOptions {
    ScanSettings scan;
    OutputFormat format = OutputFormat::Table;
};

// Where the current passwords of cards that have one come from; neither: the terminal.
struct PasswordOptions {
    std::optional<std::string> file; // lines of MAC, tab, password
    bool from_stdin = false;
};

// How long configure and apply look for a card that has not answered since its command: long
// enough for a card that restarts to take new settings, DHCP included.
inline constexpr int DEFAULT_WAIT_MS = 30000;

struct ConfigureOptions {
    ScanSettings scan;
    std::string mac;
    std::optional<std::string> ip;
    std::optional<std::string> mask;
    std::optional<std::string> gateway;
    std::optional<bool> dhcp;
    std::optional<std::string> hostname;
    std::optional<std::string> dns1;
    std::optional<std::string> dns2;
    bool new_password = false;
    PasswordOptions passwords;
    bool verify = true;
    int wait_ms = DEFAULT_WAIT_MS; // 0: the check is one scan
};

struct ExportOptions {
    ScanSettings scan;
    OutputFormat format = OutputFormat::Csv; // Csv or Json
};

enum class PlanOrder { Mac, Scan };

// What plan and watch --assign hand out, from the same options.
struct HandOutOptions {
    std::uint32_t first = 0; // the range, host byte order, first <= last
    std::uint32_t last = 0;
    int step = 1;
    std::optional<std::string> mask;
    std::optional<std::string> gateway;
    std::optional<commission::HostNamePattern> hostname;
};

struct PlanOptions : HandOutOptions {
    ScanSettings scan;
    PlanOrder order = PlanOrder::Mac;
    std::vector<std::string> only; // empty: every card seen
    OutputFormat format = OutputFormat::Csv;
};

struct ApplyOptions {
    ScanSettings scan;
    std::string plan; // a file, or "-" for standard input
    bool dry_run = false;
    PasswordOptions passwords;
    bool json = false;
    int wait_ms = DEFAULT_WAIT_MS; // 0: the check is one scan
};

struct WatchOptions {
    ScanSettings scan; // --address: only these, each round that they are up
    bool json = false;
    int interval_ms = 1000;
    int gone_after = 3;
    std::optional<HandOutOptions> assign;
    std::optional<std::string> only_ip; // --assign only to cards that appear with this IP
    std::optional<std::string> password_file;
    std::optional<std::string> record;
    int wait_ms = DEFAULT_WAIT_MS;
    int count = 0;      // new cards to end after; 0: no end
    int duration_s = 0; // 0: no end
};

struct DecodeOptions {
    std::optional<std::string> file; // empty: standard input
};

struct VersionRequest {};

// The text asked for with --help, for the program or one command.
struct HelpRequest {
    std::string text;
};

using Invocation =
    std::variant<HelpRequest, VersionRequest, ScanOptions, ConfigureOptions, DecodeOptions,
                 ExportOptions, PlanOptions, ApplyOptions, WatchOptions>;

// The arguments after the program's name. Throws UsageError for anything it cannot accept:
// unknown commands or options, an option given twice (but those that may be repeated), missing
// values, addresses that are not dotted-decimal IPv4, configure values that the command's text
// cannot carry, and a configure that would change nothing.
Invocation ParseCommandLine(std::span<const std::string> arguments);

// What to run for help after ParseCommandLine refused `arguments`: "norvane-cli COMMAND --help"
// when they start with a command, else "norvane-cli --help".
std::string HelpCommand(std::span<const std::string> arguments);

} // namespace norvane::cli
