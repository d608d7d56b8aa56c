// Any argument list (the input split at NUL bytes): the command line is accepted or refused
// with a UsageError and nothing else escapes; what is accepted names its own command and holds
// only values the program can use as they stand.

#include "CommandLine.h"
#include "Ipv4.h"
#include "Require.h"
#include "SendableText.h"
#include "UsageError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace norvane::fuzz {
namespace {

using namespace norvane::cli;

// The split stops once the list exceeds this, so at most 65 arguments arise, the last one empty,
// and the remaining input is ignored.
constexpr std::size_t MAX_ARGUMENTS = 64;

// Shared by both commands that scan, since a configure carries scan settings too.
void CheckScan(const ScanSettings& scan) {
    for (const std::string& address : scan.addresses)
        Require(ParseDottedQuad(std::string_view(address)).has_value(),
                "a scan address is dotted decimal");
    Require(scan.timeout_ms >= 1 && scan.timeout_ms <= 60000, "the time-out is 1 to 60000 ms");
}

// An option that was not given passes; one that was given must parse.
void CheckAddress(const std::optional<std::string>& value) {
    if (value)
        Require(ParseDottedQuad(std::string_view(*value)).has_value(),
                "a configured address is dotted decimal");
}

void CheckConfigure(const ConfigureOptions& configure) {
    CheckScan(configure.scan);
    CheckAddress(configure.ip);
    CheckAddress(configure.gateway);
    CheckAddress(configure.dns1);
    CheckAddress(configure.dns2);
    if (configure.mask) {
        const auto mask = ParseDottedQuad(std::string_view(*configure.mask));
        Require(mask && IsContiguousMask(*mask), "a configured mask is contiguous");
    }
    if (configure.hostname)
        Require(!WhyNotSendableTrimmed(*configure.hostname), "a host name can be sent");
    // Scan settings and the source of the current password do not count as changes.
    Require(configure.ip || configure.mask || configure.gateway || configure.dhcp ||
                configure.hostname || configure.dns1 || configure.dns2 || configure.new_password,
            "a configure changes something");
    Require(!configure.passwords.file || !configure.passwords.from_stdin,
            "the current password comes from one place");
}

} // namespace
} // namespace norvane::fuzz

// Splits the input, parses it, then checks the result by the alternative that the variant holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane::cli;
    using norvane::fuzz::Require;
    // Starting with one empty argument keeps front() valid even for empty input. The bytes "scan",
    // NUL, "x" give two arguments, and a trailing NUL adds an empty one.
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= norvane::fuzz::MAX_ARGUMENTS; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }

    Invocation invocation;
    try {
        // Only UsageError is caught, so any other exception leaves the function and ends the run
        // as a failure.
        invocation = ParseCommandLine(arguments);
    } catch (const UsageError& error) {
        Require(error.what()[0] != '\0', "a refusal says why");
        return 0;
    }
    // The list holds no program name, so the command comes first.
    const std::string& command = arguments.front();
    if (const auto* scan = std::get_if<ScanOptions>(&invocation)) {
        Require(command == "scan", "scan options come from the scan command");
        norvane::fuzz::CheckScan(scan->scan);
    } else if (const auto* configure = std::get_if<ConfigureOptions>(&invocation)) {
        Require(command == "configure", "configure options come from the configure command");
        norvane::fuzz::CheckConfigure(*configure);
    } else if (std::holds_alternative<DecodeOptions>(invocation)) {
        // Help is not tied to a command name, unlike the other three alternatives.
        Require(command == "decode", "decode options come from the decode command");
    } else if (const auto* help = std::get_if<HelpRequest>(&invocation)) {
        Require(!help->text.empty(), "help has text");
    }
    return 0;
}
