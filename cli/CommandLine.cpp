/*
 * Turns the arguments into an Invocation, the options of one command or a request for help or the
 * version, without touching the network or any file. The first argument picks a parse function
 * from a table. That function lists its options as specs whose callbacks write into a local
 * options object, lets one shared loop walk the arguments, and then checks the rules that involve
 * several options. Refusals are thrown as UsageError, and a request for help ends the loop early
 * with no such checks made.
 */
#include "CommandLine.h"

#include "Ipv4.h"
#include "SendableText.h"
#include "UsageError.h"

#include <charconv>
#include <functional>
#include <limits>
#include <set>
#include <string_view>

namespace norvane::cli {
namespace {

// One minute, the largest --timeout-ms accepted by the commands that scan.
constexpr int MAX_TIMEOUT_MS = 60000;
// Ten minutes. It bounds --wait-ms and also the pause between rounds that watch takes as
// --interval-ms.
constexpr int MAX_WAIT_MS = 600000;

// The help texts are raw strings, printed as they stand, so line breaks and column alignment count
// and a closing parenthesis followed by a double quote would end the text. Defaults and limits in
// them are typed by hand: a changed constant or option needs its text changed too.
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
in that address's subnet (in_subnet: true, false, or null when unknown),
whether another card or this computer holds the same IP (conflict; each
conflict is also named on standard error) and the reply's source
(source_address, source_port). A summary goes to standard error.

Exit status: 0 at least one card answered; 1 none did, or an address could not
be scanned (the cards heard are still listed); 2 bad usage.
)";

// The rule that at least one setting is given is enforced at the end of ParseConfigure, where
// --new-password counts as a setting.
const char* const CONFIGURE_HELP = R"(Usage: norvane-cli configure MAC [OPTIONS]

Scans, takes the settings that the card named by MAC reports, replaces those
given below, and broadcasts the configure command from the local address the
card was heard on, and from no other: the command carries the card's password.
Unless --no-verify is given, it then waits one second, scans again and compares
the card's first answer with the settings sent. A card that has not answered
(one that restarts to take its settings) is scanned for again, after a pause
of one second each time, until it answers or --wait-ms pass since the command.

MAC must be written exactly as the scan shows it. Addresses are dotted-decimal
IPv4. Give at least one setting to change. Nothing is sent when an option is
wrong or no card reported MAC.

Options:
  --ip A            new IP address
  --mask A          new subnet mask
  --gateway A       new default gateway
  --dhcp on|off     DHCP on or off
  --hostname H      new host name (7-bit ASCII, no ';', 63 characters at most)
  --dns1 A          new primary DNS server
  --dns2 A          new secondary DNS server
  --new-password    also set a new password, asked for after the current one
  --password-file F the current password from F, lines of MAC, a tab and the
                    password; F must be private to its owner (chmod 600)
  --password-stdin  read passwords from standard input instead of the terminal:
                    line 1 the current password (an empty line when the card
                    has none), line 2 the new one with --new-password
  --no-verify       send and stop; do not scan again
  --wait-ms N       how long after the command a card that has not answered is
                    scanned for (default 30000; 0: one scan only)
  --address A       scan only from local address A (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

When the card reports a password (PSWD other than OFF), the current password is
asked for on the terminal without echo, unless --password-file or
--password-stdin gives it. Passwords are never taken from the command line and
never printed.

Exit status: 0 applied (or sent, with --no-verify); 1 failure, such as a
command that could not be sent; 2 bad usage or unknown MAC (no configure
command sent); 3 the card still reports other settings; 4 the card did not
answer within --wait-ms.
)";

// CSV is what PlanFileFormat returns without --json, so --csv merely states the default.
const char* const EXPORT_HELP = R"(Usage: norvane-cli export [OPTIONS]

Scans and writes the settings every card reports as a plan: mac, ip, mask,
gateway, dhcp, hostname, dns1, dns2 (never a password). Keep it as a record;
"norvane-cli apply" restores it. An address the card does not report as dotted
decimal, and a host name that a command cannot carry, are left empty: applying
the plan keeps them as they are.

Options:
  --csv             CSV with a header row (the default)
  --json            one JSON array of objects
  --address A       scan only from local address A (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

Exit status: 0 at least one card answered; 1 none did, or an address could not
be scanned; 2 bad usage.
)";

// The case "without LAST" reaches the planning code as a last address of 0, set by TakeRange.
const char* const PLAN_HELP = R"(Usage: norvane-cli plan --range FIRST[-LAST] [OPTIONS]

Scans and writes a plan that gives the cards seen consecutive IP addresses from
the range, for you to read, edit and then apply. Addresses in use are skipped:
those that cards left out of the plan report, every one of this computer's
(scanned or not, of interfaces that are down too), the gateway, and the network
and broadcast addresses of the mask each card will have (--mask, or else its
own). Each planned row also sets DHCP off; every other column is left empty,
which keeps the card's value. A plan that apply would refuse, such as one with a
gateway outside a card's subnet, is not written; a card planned outside the
subnet of the address it was heard on is warned about.

Options:
  --range FIRST[-LAST]  the addresses to hand out (without LAST: up to the end
                        of FIRST's subnet, a /32's one address and a /31's
                        two, or 255 addresses when no mask is known)
  --step N          try every Nth address of the range (default 1)
  --mask M          also give every planned card this subnet mask
  --gateway G       also give every planned card this default gateway
  --hostname P      also give every planned card a host name from the pattern P:
                    {n} is its number from 1, {n:02} that number zero-padded to
                    2 digits (press-{n:02}: press-01, press-02, ...); a card
                    keeps 63 characters at most
  --order mac|scan  hand out addresses by MAC (default) or in scan order
  --only MAC        plan only this card (repeatable); the others keep theirs
  --csv | --json    the plan's format (CSV by default)
  --address A       scan only from local address A (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

Exit status: 0 plan written; 1 no card answered, or an address could not be
scanned; 2 bad usage, an --only MAC no card reported, too few addresses, host
names the pattern cannot make, or a plan that apply would refuse.
)";

// The ranking of exit statuses 4, 3 and 1 in the last lines is the one that Outcome applies to the
// results of a run.
const char* const APPLY_HELP = R"(Usage: norvane-cli apply PLAN [OPTIONS]

Reads a plan (CSV or JSON, as export and plan write it; "-" is standard input),
scans, and checks everything before anything is sent. A cell left empty keeps
the card's current value. Refused with nothing sent (exit 2): a row that cannot
be read (its line and column are named), a plan that names no card, a MAC twice
or one no card reported, an address that a card the plan changes would share
with another card or this computer once the plan is applied (a conflict among
cards the plan leaves as they are is only warned about), a planned address that
is the network or broadcast address of its mask, a value a card would not keep
as given, a card that has a password and none (or an empty one) given for it.

Then one command goes to each card whose settings differ, from the local
address it was heard on; cards already as planned get nothing. After a pause of
one second a scan checks every card that got a command; the cards that have not
answered (those that restart to take their settings) are scanned for again,
after a pause of one second each time, until they answer or --wait-ms pass
since the commands. Each card is judged on its first answer, and a line per
card says: applied, unchanged, not sent (the send failed here, with the
reason), still different (with what differs) or gone (it did not answer).

Options:
  --dry-run             print what would change per card and send nothing,
                        after every check the real run makes (a password is
                        not asked for on the terminal)
  --password-file F     passwords as lines of MAC, a tab and the password; F
                        must be private to its owner (chmod 600)
  --password-stdin      one password for every card that has one, read from
                        the first line of standard input
  --json                the results as one JSON array
  --wait-ms N           how long after the commands a card that has not
                        answered is scanned for (default 30000; 0: one scan)
  --address A           scan and send only from local address A (repeatable)
  --timeout-ms N        silence that ends an address's collection (default 1000)
  --verbose             report every rejected datagram on standard error
  -h, --help            show this help

A card that reports a password (PSWD other than OFF) needs it; without either
option it is asked for on the terminal. Passwords are never taken from the
command line or the plan, and never printed.

Exit status: 0 every card applied or unchanged; 1 failure: the plan could not be
read, a command not sent, or an address that could not be scanned; 2 refused,
nothing sent; 3 a card still reports other settings; 4 a card did not answer
within --wait-ms (4 wins over 3, and both over 1).
)";

// The options indented under --assign are the ones ParseWatch refuses without it; a new one
// belongs in that function's list of names as well.
const char* const WATCH_HELP = R"(Usage: norvane-cli watch [OPTIONS]

Scans again and again, as scan does (a round ends on --timeout-ms of silence on
every address), and prints one line per event as it happens: a card appeared
(first heard; those of the first round are marked as listed at start), changed
(which settings, old and new), gone (not heard in --gone-after rounds in a
row), back (heard again after gone); a local address left or returned (the
addresses are read again for every round). With --json each line is one JSON
object (the keys are in docs/cli.md). It ends on Ctrl+C or SIGTERM, after
--count new cards or after --duration seconds, with a summary on standard
error.

With --assign, each card that appears after the first round (or, with
--only-ip, each that appears with that IP address: its factory address) is
handed the next free address of --range and the next host name, as plan hands
them out and with the same skips, and sent the command that apply would send
for that row, from the address it was heard on. It is judged on its first
answer at least a second after its command, while the watch goes on: applied,
still different, gone (no answer within --wait-ms) or not heard yet (the watch
ended first). Cards that first answer in the same round are handed out in the
order their answers arrived, which may not be the order they were powered on:
their lines say so.

Options:
  --json            one JSON object per line
  --interval-ms N   pause between rounds (default 1000; 0: none)
  --gone-after N    rounds in a row without a card before it is gone (default 3)
  --count N         end after N new cards (with --assign: N results)
  --duration S      end after S seconds
  --assign          hand out addresses and names to new cards, with:
    --range FIRST[-LAST], --step N, --mask M, --gateway G, --hostname P
                    as for plan (see norvane-cli plan --help)
    --only-ip A     only to cards that appear with IP address A
    --password-file F  passwords of cards that have one (MAC, a tab, the
                    password; private to its owner); without it such a card is
                    not sent anything
    --wait-ms N     how long an assigned card is awaited (default 30000)
    --record FILE   append one CSV line per card handed out, as its result is
                    known: the plan's columns, then old_ip, result,
                    order_uncertain and time. The record is a plan: a dry
                    run of norvane-cli apply checks it
  --address A       scan only from local address A, in the rounds it is up
                    (repeatable)
  --timeout-ms N    silence that ends an address's collection (default 1000)
  --verbose         report every rejected datagram on standard error
  -h, --help        show this help

Exit status: 0 the watch ended as asked; 1 failure; 2 bad usage or a record
that cannot be written (nothing sent).
)";

// There is no option to list but help, because ParseDecode passes an empty list of specs.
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

// This list of commands is kept by hand beside COMMANDS and the two messages in ParseCommandLine.
// --version is recognised as the first argument and not after a command.
const char* const PROGRAM_HELP = R"(Usage: norvane-cli COMMAND [OPTIONS]

Finds and configures Anybus Ethernet communication cards over UDP port 3250.

Commands:
  scan        list the cards that answer on this computer's networks
  configure   give one card new network settings, and check them
  export      write the cards' settings as a plan
  plan        write a plan that hands out a range of addresses
  apply       check a plan, send it to the cards and check them
  watch       report cards as they come, change and go, and commission each
              new card as it is powered on
  decode      show how one reply datagram is read

Run "norvane-cli COMMAND --help" for a command's options.
Data goes to standard output, messages to standard error.

Options:
  -h, --help     show this help
  --version      show the version
)";

// One option of a command: its name without "--", and what to do with it.
struct OptionSpec {
    // A view, not a copy: the text must outlive the spec. The specs here are named by string
    // literals, which last as long as the program.
    std::string_view name;
    // When false, "--name=value" is refused and apply gets an empty string.
    bool takes_value;
    // Runs during the parse, in the order of the command line, and refuses a value by throwing
    // UsageError. The callbacks hold references to the caller's options object, which must
    // therefore stay alive and in place until ParseOptions returns.
    std::function<void(const std::string& value)> apply;
    bool repeatable = false; // otherwise a second one is refused: which of two would count?
};

// Returns the parsed number for callers that test it further, such as the mask options. The
// option's name comes without its dashes, which the message adds.
std::uint32_t RequireAddress(std::string_view option, const std::string& value) {
    const auto address = ParseDottedQuad(std::string_view(value));
    if (!address)
        throw UsageError("--" + std::string(option) + ": '" + value +
                         "' is not a dotted-decimal IPv4 address");
    return *address;
}

// Keeps the address as the text that was typed; the parsed number is dropped after the check. The
// target stays unset when the option is not given, which is how later checks tell the two cases
// apart.
OptionSpec AddressOption(std::string_view name, std::optional<std::string>& target) {
    return {name, true, [name, &target](const std::string& value) {
                RequireAddress(name, value);
                target = value;
            }};
}

// Accepts a whole decimal number from least to most, both included. The target is written after
// the checks, so it holds its earlier value, the default, unless a good number was given.
OptionSpec IntegerOption(std::string_view name, int least, int most, int& target) {
    return {name, true, [name, least, most, &target](const std::string& value) {
                int number = 0;
                const auto [end, error] =
                    std::from_chars(value.data(), value.data() + value.size(), number);
                // Each test catches a different input. An empty value or "abc" sets the error, as
                // does a number too large for int. "12x" parses as 12 but stops before the end of
                // the text, so it is refused too. from_chars skips no leading space and takes no
                // plus sign, so " 5" and "+5" fail.
                if (error != std::errc{} || end != value.data() + value.size() || number < least ||
                    number > most)
                    throw UsageError("--" + std::string(name) + ": '" + value +
                                     "' is not a number from " + std::to_string(least) + " to " +
                                     std::to_string(most));
                target = number;
            }};
}

// Shared by configure, apply and watch, so that they accept the same range. 0 is allowed, unlike
// for --timeout-ms, whose least value is 1.
OptionSpec WaitOption(int& wait_ms) {
    return IntegerOption("wait-ms", 0, MAX_WAIT_MS, wait_ms);
}

// The options common to every command that scans. Callers append their own specs to the returned
// list, and the callbacks go on writing into the scan object passed in.
std::vector<OptionSpec> ScanSettingOptions(ScanSettings& scan) {
    return {
        {"address", true,
         [&scan](const std::string& value) {
             RequireAddress("address", value);
             // Adds to the list, which is why this option is marked repeatable: "--address A
             // --address B" keeps both, in that order. The same address given twice is stored
             // twice.
             scan.addresses.push_back(value);
         },
         true},
        IntegerOption("timeout-ms", 1, MAX_TIMEOUT_MS, scan.timeout_ms),
        {"verbose", false, [&scan](const std::string&) { scan.verbose = true; }},
    };
}

// Applies the options and returns the positional arguments, or nothing when --help was asked.
std::optional<std::vector<std::string>> ParseOptions(std::span<const std::string> arguments,
                                                     const std::vector<OptionSpec>& options,
                                                     std::string_view command) {
    // Positional arguments are collected wherever they stand, before, between or after options.
    // Each caller decides how many it accepts.
    std::vector<std::string> positional;
    // Holds the names from the specs rather than the text typed, so "--ip=A" and "--ip A" count as
    // the same option.
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Everything after "--" is positional, even text that starts with a dash, so a file called
        // "-x" can be named. The marker itself is dropped.
        if (argument == "--") {
            positional.insert(positional.end(), arguments.begin() + static_cast<long>(i) + 1,
                              arguments.end());
            break;
        }
        // Wins over whatever follows it, but not over what came before: "--bogus --help" is
        // refused at the first word. Help is also missed where the word is taken as the value of
        // the option before it.
        if (argument == "-h" || argument == "--help")
            return std::nullopt;
        // A lone "-" is an argument, not an option, because apply and decode read it as standard
        // input.
        if (!argument.starts_with("-") || argument == "-") {
            positional.push_back(argument);
            continue;
        }
        // Splits at the first "=", so "--only=a=b" has the name "--only" and the value "a=b".
        // Without "=", find returns npos and substr takes the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* known = nullptr;
        // The name must match in full; "--time" does not stand for "--timeout-ms". The loop does
        // not stop at a match, so if two specs shared a name the later one would be used.
        for (const OptionSpec& option : options)
            if (name == "--" + std::string(option.name))
                known = &option;
        if (known == nullptr)
            throw UsageError(std::string(command) + ": unknown option '" + name + "'");
        // The insertion fails on a second use, flags included, so "--json --json" is refused. The
        // test comes before apply, so the first value is not overwritten.
        if (!given.insert(known->name).second && !known->repeatable)
            throw UsageError(std::string(command) + ": " + name + " is given twice");
        if (!known->takes_value) {
            // Without this "--json=false" would switch JSON on, since a flag's callback ignores
            // its argument.
            if (equals != std::string::npos)
                throw UsageError(name + " takes no value");
            known->apply({});
        } else if (equals != std::string::npos) {
            // An empty value is passed on as such: "--record=" calls the callback with an empty
            // string, and it is up to the callback to refuse it.
            known->apply(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // Steps over the value so that the loop does not read it again as an argument. The
            // next word is taken whatever it looks like: in "--password-file --json" the file name
            // is "--json".
            known->apply(arguments[++i]);
        } else {
            throw UsageError(name + " needs a value");
        }
    }
    return positional;
}

// The specs refer to the local scan object and the two flags, so the result is returned once the
// parse has filled them. The other parse functions follow the same pattern.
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
    // Checked after the parse, as neither callback knows of the other. It makes the order of the
    // tests below irrelevant.
    if (json && csv)
        throw UsageError("scan: --json and --csv cannot be combined");
    // Scan is the one command with a table, which it writes when neither format is asked for.
    scan.format = json ? OutputFormat::Json : csv ? OutputFormat::Csv : OutputFormat::Table;
    return scan;
}

// Shared by configure and apply. The callbacks record the choice without opening the file or
// reading standard input, and CheckPasswordOptions must run after the parse to refuse the two
// together.
void AddPasswordOptions(std::vector<OptionSpec>& options, PasswordOptions& passwords) {
    options.push_back({"password-file", true,
                       [&passwords](const std::string& value) { passwords.file = value; }});
    options.push_back({"password-stdin", false,
                       [&passwords](const std::string&) { passwords.from_stdin = true; }});
}

// The command's name is passed in so that the message says which command refused the pair.
void CheckPasswordOptions(const PasswordOptions& passwords, std::string_view command) {
    if (passwords.file && passwords.from_stdin)
        throw UsageError(std::string(command) +
                         ": --password-file and --password-stdin cannot be combined");
}

// Takes one positional argument, the MAC, and as many changes as are given. A setting that is not
// given stays unset in the result.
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
                           // Exactly "on" or "off" is taken; "ON", "yes" and "1" are refused
                           // rather than read as off by the comparison below.
                           if (value != "on" && value != "off")
                               throw UsageError("--dhcp: '" + value + "' is neither on nor off");
                           configure.dhcp = value == "on";
                       }});
    options.push_back({"hostname", true, [&configure](const std::string& value) {
                           // The helper returns a reason when the name is refused and nothing when
                           // it will do. Its text continues the sentence begun here, so it has to
                           // read on from "the name".
                           if (const auto reason = WhyNotHostName(value))
                               throw UsageError("--hostname: the name " + *reason);
                           configure.hostname = value;
                       }});
    options.push_back({"new-password", false,
                       [&configure](const std::string&) { configure.new_password = true; }});
    AddPasswordOptions(options, configure.passwords);
    options.push_back(
        {"no-verify", false, [&configure](const std::string&) { configure.verify = false; }});
    // Records that --wait-ms was typed. The number cannot show it: "--wait-ms 30000" gives the
    // same value as the default that the help states.
    bool wait = false;
    options.push_back(WaitOption(configure.wait_ms));
    // Wraps the callback just added, so this must directly follow the push_back. The old callback
    // is copied into take before the new one replaces it, and it runs first, so a refused number
    // does not count as given.
    options.back().apply = [&wait, take = options.back().apply](const std::string& value) {
        take(value);
        wait = true;
    };

    const auto positional = ParseOptions(arguments, options, "configure");
    if (!positional)
        return HelpRequest{CONFIGURE_HELP};
    if (positional->empty())
        throw UsageError("configure: which card? Give its MAC as the scan shows it");
    if (positional->size() > 1)
        throw UsageError("configure: unexpected argument '" + (*positional)[1] + "'");
    // Stored as typed, with no check of its form: the MAC has to match what the scan shows,
    // character for character.
    configure.mac = positional->front();
    CheckPasswordOptions(configure.passwords, "configure");
    // With --no-verify there is no later scan for the wait to apply to, so the pair is refused
    // instead of the number being silently ignored.
    if (wait && !configure.verify)
        throw UsageError("configure: --wait-ms and --no-verify cannot be combined (--wait-ms is "
                         "how long the check waits)");
    // Runs last, so that a missing card or options that clash are reported before a missing
    // change.
    if (!configure.ip && !configure.mask && !configure.gateway && !configure.dhcp &&
        !configure.hostname && !configure.dns1 && !configure.dns2 && !configure.new_password)
        throw UsageError("configure: no setting to change; give one or more of --ip, --mask, "
                         "--gateway, --dhcp, --hostname, --dns1, --dns2, --new-password (scan "
                         "shows what the card has now)");
    return configure;
}

// For the commands that write a plan. Unlike scan they have no table, so CSV is the result when
// neither flag is given as well as for --csv.
OutputFormat PlanFileFormat(bool json, bool csv, std::string_view command) {
    if (json && csv)
        throw UsageError(std::string(command) + ": --json and --csv cannot be combined");
    return json ? OutputFormat::Json : OutputFormat::Csv;
}

// Export takes no positional argument: it covers the cards the scan finds and offers no option to
// choose among them.
Invocation ParseExport(std::span<const std::string> arguments) {
    ExportOptions exported;
    bool json = false;
    bool csv = false;
    std::vector<OptionSpec> options = ScanSettingOptions(exported.scan);
    options.push_back({"json", false, [&json](const std::string&) { json = true; }});
    options.push_back({"csv", false, [&csv](const std::string&) { csv = true; }});
    const auto positional = ParseOptions(arguments, options, "export");
    if (!positional)
        return HelpRequest{EXPORT_HELP};
    if (!positional->empty())
        throw UsageError("export: unexpected argument '" + positional->front() + "'");
    exported.format = PlanFileFormat(json, csv, "export");
    return exported;
}

void TakeRange(HandOutOptions& plan, const std::string& value) {
    const std::size_t dash = value.find('-');
    const std::string first = value.substr(0, dash);
    const auto from = ParseDottedQuad(std::string_view(first));
    if (!from)
        throw UsageError("--range: '" + first + "' is not a dotted-decimal IPv4 address");
    plan.first = *from;
    if (dash == std::string::npos) {
        // 0 stands for "no LAST given"; the end of the range is worked out later, when a mask may
        // be known.
        plan.last = 0;
        return;
    }
    const std::string last = value.substr(dash + 1);
    const auto to = ParseDottedQuad(std::string_view(last));
    if (!to)
        throw UsageError("--range: '" + last + "' is not a dotted-decimal IPv4 address");
    // Compares the parsed numbers, not the text. LAST equal to FIRST passes and gives a range of
    // one address.
    if (*to < *from)
        throw UsageError("--range: " + last + " comes before " + first);
    plan.last = *to;
}

// The hand-out's options, for plan and watch --assign; `range` tells whether --range was given.
void AddHandOutOptions(std::vector<OptionSpec>& options, HandOutOptions& plan, bool& range) {
    // The flag is set after TakeRange returns, so it means that a valid range was stored. Callers
    // need it because the stored addresses alone do not say whether the option was given.
    options.push_back({"range", true, [&](const std::string& value) {
                           TakeRange(plan, value);
                           range = true;
                       }});
    options.push_back({"mask", true, [&plan](const std::string& value) {
                           if (!IsContiguousMask(RequireAddress("mask", value)))
                               throw UsageError("--mask: '" + value + "' is not a subnet mask");
                           plan.mask = value;
                       }});
    options.push_back(AddressOption("gateway", plan.gateway));
    // Starts at 1, since a step of 0 would try the same address for ever. The upper bound is
    // whatever an int holds.
    options.push_back(IntegerOption("step", 1, std::numeric_limits<int>::max(), plan.step));
    options.push_back({"hostname", true, [&plan](const std::string& value) {
                           try {
                               // Builds the pattern while parsing, so a bad one is refused before
                               // any scan. The PatternError is turned into a UsageError because
                               // that is the type RunCli catches around the parse.
                               plan.hostname.emplace(value);
                           } catch (const commission::PatternError& error) {
                               throw UsageError("--hostname: " + std::string(error.what()));
                           }
                       }});
}

// PlanOptions is passed where HandOutOptions is expected, so the range, step, mask, gateway and
// name pattern land directly in the result.
Invocation ParsePlan(std::span<const std::string> arguments) {
    PlanOptions plan;
    bool json = false;
    bool csv = false;
    bool range = false;
    std::vector<OptionSpec> options = ScanSettingOptions(plan.scan);
    AddHandOutOptions(options, plan, range);
    options.push_back({"order", true, [&plan](const std::string& value) {
                           if (value != "mac" && value != "scan")
                               throw UsageError("--order: '" + value + "' is neither mac nor scan");
                           // The test above leaves two possible words, so anything other than
                           // "mac" is "scan" here.
                           plan.order = value == "mac" ? PlanOrder::Mac : PlanOrder::Scan;
                       }});
    // Repeatable, as a plan may be limited to several cards. The MACs are kept as typed and in the
    // order given; whether a card reports them cannot be known before the scan.
    options.push_back(
        {"only", true, [&plan](const std::string& value) { plan.only.push_back(value); }, true});
    options.push_back({"json", false, [&json](const std::string&) { json = true; }});
    options.push_back({"csv", false, [&csv](const std::string&) { csv = true; }});
    const auto positional = ParseOptions(arguments, options, "plan");
    if (!positional)
        return HelpRequest{PLAN_HELP};
    if (!positional->empty())
        throw UsageError("plan: unexpected argument '" + positional->front() + "'");
    // An option that must be given. It is tested after the parse, so that "plan --help" works
    // without it.
    if (!range)
        throw UsageError("plan: --range FIRST[-LAST] is needed");
    plan.format = PlanFileFormat(json, csv, "plan");
    return plan;
}

// Takes one positional argument, the plan's file name or "-". The file is not opened here, so a
// missing file shows up when the verb runs.
Invocation ParseApply(std::span<const std::string> arguments) {
    ApplyOptions apply;
    std::vector<OptionSpec> options = ScanSettingOptions(apply.scan);
    options.push_back({"dry-run", false, [&apply](const std::string&) { apply.dry_run = true; }});
    AddPasswordOptions(options, apply.passwords);
    options.push_back({"json", false, [&apply](const std::string&) { apply.json = true; }});
    options.push_back(WaitOption(apply.wait_ms));
    const auto positional = ParseOptions(arguments, options, "apply");
    if (!positional)
        return HelpRequest{APPLY_HELP};
    if (positional->empty())
        throw UsageError("apply: which plan? Give its file (or - for standard input)");
    if (positional->size() > 1)
        throw UsageError("apply: unexpected argument '" + (*positional)[1] + "'");
    apply.plan = positional->front();
    CheckPasswordOptions(apply.passwords, "apply");
    // Standard input can be read once: the plan would use up the line meant for the password, or
    // the password the plan's first line. With the plan on standard input, the password can come
    // from a file or the terminal.
    if (apply.plan == "-" && apply.passwords.from_stdin)
        throw UsageError("apply: the plan and the password cannot both come from standard input");
    return apply;
}

// Parses the hand-out options whether or not --assign is given, since it may come after them on
// the command line, and settles afterwards whether they were allowed.
Invocation ParseWatch(std::span<const std::string> arguments) {
    WatchOptions watch;
    // Kept apart from watch until --assign is known to be set. The callbacks added below write
    // into this object.
    HandOutOptions handout;
    bool assign = false;
    bool range = false;
    std::vector<OptionSpec> options = ScanSettingOptions(watch.scan);
    options.push_back({"json", false, [&watch](const std::string&) { watch.json = true; }});
    options.push_back(IntegerOption("interval-ms", 0, MAX_WAIT_MS, watch.interval_ms));
    // At least 1, because a card counts as gone after missing this many rounds in a row.
    options.push_back(IntegerOption("gone-after", 1, 1000, watch.gone_after));
    options.push_back({"assign", false, [&assign](const std::string&) { assign = true; }});
    AddHandOutOptions(options, handout, range);
    options.push_back(AddressOption("only-ip", watch.only_ip));
    options.push_back({"password-file", true,
                       [&watch](const std::string& value) { watch.password_file = value; }});
    options.push_back(WaitOption(watch.wait_ms));
    options.push_back(
        {"record", true, [&watch](const std::string& value) { watch.record = value; }});
    options.push_back(IntegerOption("count", 1, std::numeric_limits<int>::max(), watch.count));
    options.push_back(
        IntegerOption("duration", 1, std::numeric_limits<int>::max(), watch.duration_s));
    // The names of the options used, as defaults make an option that was given look like one that
    // was not.
    std::set<std::string> given;
    // Wraps every callback to note its option's name. It has to follow the last push_back, or
    // later options would go unnoticed. Each wrapper copies the old callback before replacing it
    // and calls it first, so values are checked as before.
    for (OptionSpec& option : options)
        option.apply = [&given, name = option.name, take = option.apply](const std::string& v) {
            take(v);
            given.insert(std::string(name));
        };
    const auto positional = ParseOptions(arguments, options, "watch");
    if (!positional)
        return HelpRequest{WATCH_HELP};
    if (!positional->empty())
        throw UsageError("watch: unexpected argument '" + positional->front() + "'");
    // Without a range there is nothing to hand out. The other hand-out options may be left out.
    if (assign && !range)
        throw UsageError("watch: --assign needs --range FIRST[-LAST]");
    // Refuses options that would have no effect. The first match in the order of this list is
    // reported, not the first typed: "--step 2 --range A" names --range.
    if (!assign)
        for (const char* name : {"range", "mask", "gateway", "step", "hostname", "only-ip",
                                 "password-file", "wait-ms", "record"})
            if (given.contains(name))
                throw UsageError("watch: --" + std::string(name) + " is for --assign");
    if (assign)
        watch.assign = std::move(handout);
    return watch;
}

// The empty list of specs makes any option but -h and --help unknown, while FILE and "-" still
// arrive as positional arguments.
Invocation ParseDecode(std::span<const std::string> arguments) {
    const auto positional = ParseOptions(arguments, {}, "decode");
    if (!positional)
        return HelpRequest{DECODE_HELP};
    if (positional->size() > 1)
        throw UsageError("decode: unexpected argument '" + (*positional)[1] + "'");
    DecodeOptions decode;
    // An absent argument and "-" both leave the file unset, so the verb has one case to handle for
    // standard input.
    if (!positional->empty() && positional->front() != "-")
        decode.file = positional->front();
    return decode;
}

struct Command {
    std::string_view name;
    // Gets the arguments after the command's name. A plain function pointer is enough, because the
    // parse functions keep no state between calls.
    Invocation (*parse)(std::span<const std::string> arguments);
};

// Searched by exact name, so the order does not matter. A new command needs a row here, a handler
// in RunCli if it brings a new alternative of Invocation, and its name in the program's help and
// the messages below.
const Command COMMANDS[] = {
    {"scan", ParseScan},     {"configure", ParseConfigure}, {"decode", ParseDecode},
    {"export", ParseExport}, {"plan", ParsePlan},           {"apply", ParseApply},
    {"watch", ParseWatch},
};

} // namespace

// Tests the requests that belong to the program before the commands. With "help", "--help" or
// "--version" first, the remaining arguments are ignored: "help scan" prints the program's help,
// not scan's.
Invocation ParseCommandLine(std::span<const std::string> arguments) {
    if (arguments.empty())
        throw UsageError(
            "a command is needed: scan, configure, decode, export, plan, apply or watch (see "
            "--help)");
    // Safe to take by reference, and to cut off below, because the empty case has thrown above.
    const std::string& command = arguments.front();
    const auto rest = arguments.subspan(1);
    if (command == "-h" || command == "--help" || command == "help")
        return HelpRequest{PROGRAM_HELP};
    if (command == "--version")
        return VersionRequest{};
    for (const Command& known : COMMANDS)
        if (command == known.name)
            return known.parse(rest);
    throw UsageError("unknown command '" + command +
                     "' (commands: scan, configure, decode, export, plan, apply, watch)");
}

// Names the help to suggest after a refusal: "scan --bogus" leads to "norvane-cli scan --help",
// while an unknown command or no argument leads to the program's own help.
std::string HelpCommand(std::span<const std::string> arguments) {
    // Tests for emptiness before calling front, as RunCli also calls this when no argument was
    // given and the parse refused that.
    for (const Command& known : COMMANDS)
        if (!arguments.empty() && arguments.front() == known.name)
            return "norvane-cli " + std::string(known.name) + " --help";
    return "norvane-cli --help";
}

} // namespace norvane::cli
