#include "CommandLine.h"

#include "Ipv4.h"
#include "SendableText.h"
#include "UsageError.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace norvane::cli {
namespace {

constexpr int MAX_TIMEOUT_MS = 60000;

const char* const SCAN_HELP = R"(Usage: norvane-cli scan [OPTIONS]

Broadcasts "Module Scan." to UDP port 3250 from every IPv4 address of a
running network interface that takes broadcasts (not loopback, not a VPN
tunnel; loopback only when nothing else is left), all at once, and lists
every card that answers. Each address collects replies until
--timeout-ms pass without one, so a scan takes about one second whatever the
number of addresses. Cards are told apart by their exact MAC; a card heard on
two addresses is listed once, with its first reply.

Options:
  --address A       scan only from local address A, any address of an
                    interface that is up, loopback included (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --json            one JSON array of card objects on standard output
  --csv             CSV with a header row on standard output
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

Table, JSON and CSV carry the same data: the card's reply fields (ip, sn, gw,
dhcp, module_version, fb_type, mac, hn, pswd, dns1, dns2, protocol_version),
the local address the card was heard on (local_address), whether its IP lies
in that address's subnet (in_subnet: true, false, or null when unknown) and the
reply's source (source_address, source_port). A summary goes to standard error.

Exit status: 0 at least one card answered; 1 none did, or an address could not
be scanned (the cards heard are still listed); 2 bad usage.
)";

const char* const CONFIGURE_HELP = R"(Usage: norvane-cli configure MAC [OPTIONS]

Scans, takes the settings that the card named by MAC reports, replaces those
given below, and broadcasts the configure command from every scanned address.
Unless --no-verify is given, it then waits one second, scans again and compares
the card's settings with those sent.

MAC must be written exactly as the scan shows it. Addresses are dotted-decimal
IPv4. Nothing is sent when an option is wrong or no card reported MAC.

Options:
  --ip A            new IP address
  --mask A          new subnet mask
  --gateway A       new default gateway
  --dhcp on|off     DHCP on or off
  --hostname H      new host name (7-bit ASCII, no ';')
  --dns1 A          new primary DNS server
  --dns2 A          new secondary DNS server
  --new-password    also set a new password, asked for after the current one
  --password-stdin  read passwords from standard input instead of the terminal:
                    line 1 the current password (an empty line when the card
                    has none), line 2 the new one with --new-password
  --no-verify       send and stop; do not scan again
  --address A       scan and send only from local address A (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

When the card reports a password (PSWD other than OFF), the current password is
asked for on the terminal without echo. Passwords are never taken from the
command line and never printed.

Exit status: 0 applied (or sent, with --no-verify); 1 failure; 2 bad usage or
unknown MAC (no configure command sent); 3 the card still reports other
settings; 4 the card no longer answers.
)";

const char* const DECODE_HELP = R"(Usage: norvane-cli decode [FILE]

Reads the bytes of one reply datagram from FILE (standard input when FILE is
absent or "-"), decodes them as a scan does and prints
  {"accepted": true|false, "fields": {...}}
where fields holds the twelve reply fields as the reader left them (partly
filled for a reply rejected midway, empty when the text never looked like a
reply). A datagram longer than 8192 bytes is not read: a scan drops it.

Exit status: 0 decoded (accepted or not); 1 the input could not be read;
2 bad usage.
)";

const char* const PROGRAM_HELP = R"(Usage: norvane-cli COMMAND [OPTIONS]

Finds and configures Anybus Ethernet communication cards over UDP port 3250.

Commands:
  scan        list the cards that answer on this computer's networks
  configure   give one card new network settings, and check them
  decode      show how one reply datagram is read

Run "norvane-cli COMMAND --help" for a command's options.
Data goes to standard output, messages to standard error.

Options:
  -h, --help     show this help
  --version      show the version
)";

// One option of a command: its name without "--", and what to do with it.
struct OptionSpec {
    std::string_view name;
    bool takes_value;
    std::function<void(const std::string& value)> apply;
};

std::uint32_t RequireAddress(std::string_view option, const std::string& value) {
    const auto address = ParseDottedQuad(std::string_view(value));
    if (!address)
        throw UsageError("--" + std::string(option) + ": '" + value +
                         "' is not a dotted-decimal IPv4 address");
    return *address;
}

OptionSpec AddressOption(std::string_view name, std::optional<std::string>& target) {
    return {name, true, [name, &target](const std::string& value) {
                RequireAddress(name, value);
                target = value;
            }};
}

std::vector<OptionSpec> ScanSettingOptions(ScanSettings& scan) {
    return {
        {"address", true,
         [&scan](const std::string& value) {
             RequireAddress("address", value);
             scan.addresses.push_back(value);
         }},
        {"timeout-ms", true,
         [&scan](const std::string& value) {
             int ms = 0;
             const auto [end, error] =
                 std::from_chars(value.data(), value.data() + value.size(), ms);
             if (error != std::errc{} || end != value.data() + value.size() || ms < 1 ||
                 ms > MAX_TIMEOUT_MS)
                 throw UsageError("--timeout-ms: '" + value + "' is not a number from 1 to " +
                                  std::to_string(MAX_TIMEOUT_MS));
             scan.timeout_ms = ms;
         }},
        {"verbose", false, [&scan](const std::string&) { scan.verbose = true; }},
    };
}

// Applies the options and returns the positional arguments, or nothing when --help was asked.
std::optional<std::vector<std::string>> ParseOptions(std::span<const std::string> arguments,
                                                     const std::vector<OptionSpec>& options,
                                                     std::string_view command) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            positional.insert(positional.end(), arguments.begin() + static_cast<long>(i) + 1,
                              arguments.end());
            break;
        }
        if (argument == "-h" || argument == "--help")
            return std::nullopt;
        if (!argument.starts_with("-") || argument == "-") {
            positional.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* known = nullptr;
        for (const OptionSpec& option : options)
            if (name == "--" + std::string(option.name))
                known = &option;
        if (known == nullptr)
            throw UsageError(std::string(command) + ": unknown option '" + name + "'");
        if (!known->takes_value) {
            if (equals != std::string::npos)
                throw UsageError(name + " takes no value");
            known->apply({});
        } else if (equals != std::string::npos) {
            known->apply(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            known->apply(arguments[++i]);
        } else {
            throw UsageError(name + " needs a value");
        }
    }
    return positional;
}

Invocation ParseScan(std::span<const std::string> arguments) {
    ScanOptions scan;
    bool json = false;
    bool csv = false;
    std::vector<OptionSpec> options = ScanSettingOptions(scan.scan);
    options.push_back({"json", false, [&json](const std::string&) { json = true; }});
    options.push_back({"csv", false, [&csv](const std::string&) { csv = true; }});
    const auto positional = ParseOptions(arguments, options, "scan");
    if (!positional)
        return HelpRequest{SCAN_HELP};
    if (!positional->empty())
        throw UsageError("scan: unexpected argument '" + positional->front() + "'");
    if (json && csv)
        throw UsageError("scan: --json and --csv cannot be combined");
    scan.format = json ? OutputFormat::Json : csv ? OutputFormat::Csv : OutputFormat::Table;
    return scan;
}

Invocation ParseConfigure(std::span<const std::string> arguments) {
    ConfigureOptions configure;
    std::vector<OptionSpec> options = ScanSettingOptions(configure.scan);
    options.push_back(AddressOption("ip", configure.ip));
    options.push_back({"mask", true, [&configure](const std::string& value) {
                           if (!IsContiguousMask(RequireAddress("mask", value)))
                               throw UsageError("--mask: '" + value + "' is not a subnet mask");
                           configure.mask = value;
                       }});
    options.push_back(AddressOption("gateway", configure.gateway));
    options.push_back(AddressOption("dns1", configure.dns1));
    options.push_back(AddressOption("dns2", configure.dns2));
    options.push_back({"dhcp", true, [&configure](const std::string& value) {
                           if (value != "on" && value != "off")
                               throw UsageError("--dhcp: '" + value + "' is neither on nor off");
                           configure.dhcp = value == "on";
                       }});
    options.push_back({"hostname", true, [&configure](const std::string& value) {
                           if (const auto reason = WhyNotSendableTrimmed(value))
                               throw UsageError("--hostname: the name " + *reason);
                           configure.hostname = value;
                       }});
    options.push_back({"new-password", false,
                       [&configure](const std::string&) { configure.new_password = true; }});
    options.push_back({"password-stdin", false,
                       [&configure](const std::string&) { configure.password_stdin = true; }});
    options.push_back(
        {"no-verify", false, [&configure](const std::string&) { configure.verify = false; }});

    const auto positional = ParseOptions(arguments, options, "configure");
    if (!positional)
        return HelpRequest{CONFIGURE_HELP};
    if (positional->empty())
        throw UsageError("configure: which card? Give its MAC as the scan shows it");
    if (positional->size() > 1)
        throw UsageError("configure: unexpected argument '" + (*positional)[1] + "'");
    configure.mac = positional->front();
    return configure;
}

Invocation ParseDecode(std::span<const std::string> arguments) {
    const auto positional = ParseOptions(arguments, {}, "decode");
    if (!positional)
        return HelpRequest{DECODE_HELP};
    if (positional->size() > 1)
        throw UsageError("decode: unexpected argument '" + (*positional)[1] + "'");
    DecodeOptions decode;
    if (!positional->empty() && positional->front() != "-")
        decode.file = positional->front();
    return decode;
}

} // namespace

Invocation ParseCommandLine(std::span<const std::string> arguments) {
    if (arguments.empty())
        throw UsageError("a command is needed: scan, configure or decode (see --help)");
    const std::string& command = arguments.front();
    const auto rest = arguments.subspan(1);
    if (command == "-h" || command == "--help" || command == "help")
        return HelpRequest{PROGRAM_HELP};
    if (command == "--version")
        return VersionRequest{};
    if (command == "scan")
        return ParseScan(rest);
    if (command == "configure")
        return ParseConfigure(rest);
    if (command == "decode")
        return ParseDecode(rest);
    throw UsageError("unknown command '" + command + "' (commands: scan, configure, decode)");
}

} // namespace norvane::cli
