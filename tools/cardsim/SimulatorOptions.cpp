/*
 * Turns the command line into a SimulatorOptions, a request for help or a one-line error. Options
 * are read one at a time into a Parsed, where one card serves as a template beside a first MAC, a
 * first IP address and a count; only when the whole line has been read is the template copied into
 * that many cards. Bad input throws OptionError on the way, which ParseSimulatorOptions turns into
 * an error result. In raw mode no cards are built, and card options given with it are refused.
 */
#include "SimulatorOptions.h"

#include "Ipv4.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <getopt.h>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace norvane::cardsim {
namespace {

// The largest UDP payload over IPv4.
constexpr std::size_t MAX_DATAGRAM = 65507;
constexpr int MAX_COUNT = 4096;
// One hour, the ceiling of each option that takes milliseconds.
constexpr int MAX_MS = 3'600'000;

// A type of its own, so that the catch in ParseSimulatorOptions takes only bad options; other
// exceptions, such as a failed allocation, pass through to the caller.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// getopt_long can also return '?' and ':'. Starting at 1000 keeps the long-only options clear of
// such character codes.
enum OptionId {
    HELP = 'h',
    MAC = 1000,
    IP,
    MASK,
    GATEWAY,
    DHCP,
    HOSTNAME,
    DNS1,
    DNS2,
    FB_TYPE,
    MODULE_VERSION,
    PROTOCOL_VERSION,
    PASSWORD_FILE,
    COUNT,
    REPLY,
    DELAY_MS,
    INTERVAL_MS,
    RESTART_MS,
    RAW,
    LIFETIME_MS,
    LOG,
    READY_FILE,
    IGNORE_CONFIGURE,
    LISTEN_ONLY,
};

// The null entry tells getopt_long where the table stops. A new option needs an id above, an entry
// here and a case in Apply, whose default drops an unknown id silently; if it describes a card, it
// belongs in CARD_OPTIONS too.
const option LONG_OPTIONS[] = {
    {"mac", required_argument, nullptr, MAC},
    {"ip", required_argument, nullptr, IP},
    {"mask", required_argument, nullptr, MASK},
    {"gateway", required_argument, nullptr, GATEWAY},
    {"dhcp", required_argument, nullptr, DHCP},
    {"hostname", required_argument, nullptr, HOSTNAME},
    {"dns1", required_argument, nullptr, DNS1},
    {"dns2", required_argument, nullptr, DNS2},
    {"fb-type", required_argument, nullptr, FB_TYPE},
    {"module-version", required_argument, nullptr, MODULE_VERSION},
    {"protocol-version", required_argument, nullptr, PROTOCOL_VERSION},
    {"password-file", required_argument, nullptr, PASSWORD_FILE},
    {"count", required_argument, nullptr, COUNT},
    {"reply", required_argument, nullptr, REPLY},
    {"delay-ms", required_argument, nullptr, DELAY_MS},
    {"interval-ms", required_argument, nullptr, INTERVAL_MS},
    {"restart-ms", required_argument, nullptr, RESTART_MS},
    {"raw", required_argument, nullptr, RAW},
    {"lifetime-ms", required_argument, nullptr, LIFETIME_MS},
    {"log", required_argument, nullptr, LOG},
    {"ready-file", required_argument, nullptr, READY_FILE},
    {"ignore-configure", no_argument, nullptr, IGNORE_CONFIGURE},
    {"listen-only", no_argument, nullptr, LISTEN_ONLY},
    {"help", no_argument, nullptr, HELP},
    {nullptr, 0, nullptr, 0},
};

// Options that describe the card's settings, which a raw reply replaces.
const std::set<int> CARD_OPTIONS = {
    MAC,     IP,    MASK,           GATEWAY,          DHCP,          HOSTNAME,  DNS1, DNS2,
    FB_TYPE, COUNT, MODULE_VERSION, PROTOCOL_VERSION, PASSWORD_FILE, RESTART_MS};

std::string OptionName(int id) {
    for (const option& o : LONG_OPTIONS)
        if (o.name != nullptr && o.val == id)
            return std::string("--") + o.name;
    return "?";
}

// A ';' would end a segment early in a configure command. Bytes from 0x80 up fail whether char is
// signed (below 0x20) or unsigned (above 0x7E). Empty text passes.
bool IsItemText(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == ';')
            return false;
    return true;
}

std::u16string ItemText(int id, std::string_view text) {
    if (!IsItemText(text))
        throw OptionError(OptionName(id) + " takes printable ASCII characters without ';', not '" +
                          std::string(text) + "'");
    return DecodeWireText(text);
}

// from_chars takes no leading space or '+' and stops at the first character that is no digit, so
// the end test is what refuses "12x". Empty text and numbers too large for an int come back as
// errors.
int WholeNumber(int id, std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw OptionError(OptionName(id) + " takes a whole number from " + std::to_string(low) +
                          " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    return value;
}

// Returns a number, which lets BuildCards count upwards from --ip; the other addresses go straight
// back to text through FormatIpv4.
std::uint32_t Ipv4(int id, std::string_view text) {
    if (const auto address = ParseDottedQuad(text))
        return *address;
    throw OptionError(OptionName(id) +
                      " takes a dotted-decimal IPv4 address such as 192.0.2.10, "
                      "not '" +
                      std::string(text) + "'");
}

std::u16string FormatIpv4(std::uint32_t address) {
    return DecodeWireText(FormatDottedQuad(address));
}

struct Mac {
    std::uint64_t value = 0x020000000001; // locally administered
    char separator = '-';
};

// Six bytes take 12 digits and 5 separators, 17 characters. The character at index 2 sets the
// separator and those at 5, 8, 11 and 14 must match it, so a mix of '-' and ':' is refused.
Mac ParseMac(std::string_view text) {
    Mac mac{0, text.size() > 2 ? text[2] : '-'};
    bool good = text.size() == 17 && (mac.separator == '-' || mac.separator == ':');
    for (std::size_t i = 0; good && i < text.size(); ++i) {
        if (i % 3 == 2) {
            good = text[i] == mac.separator;
            continue;
        }
        unsigned digit = 0;
        // The range is one character long, so a stray '-' or space fails. Each digit moves the
        // value up four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
        good = std::from_chars(text.data() + i, text.data() + i + 1, digit, 16).ec == std::errc();
        mac.value = mac.value << 4 | digit;
    }
    if (!good)
        throw OptionError("--mac takes six hexadecimal bytes joined by '-' or ':', such as "
                          "02-00-00-00-00-01, not '" +
                          std::string(text) + "'");
    return mac;
}

// Shifts from 40 down to 0 take the highest byte first, and its high digit before its low one.
// Letters come out in upper case whatever was typed, so "ab" becomes "AB".
std::u16string FormatMac(const Mac& mac) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 40; shift >= 0; shift -= 8) {
        if (!text.empty())
            text += mac.separator;
        text += HEX[mac.value >> (shift + 4) & 0xF];
        text += HEX[mac.value >> shift & 0xF];
    }
    return DecodeWireText(text);
}

Bytes ReadWhole(std::istream& in) {
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Serves both --password-file and --raw, so "-" means standard input for either. Binary mode keeps
// the file's line ends as they are.
Bytes ReadFile(int id, const std::string& path) {
    if (path == "-")
        return ReadWhole(std::cin);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw OptionError("cannot read the " + OptionName(id) + " file '" + path +
                          "': " + std::strerror(errno));
    return ReadWhole(in);
}

// The whole file, less one line end. Never echoed: error messages name only the file.
std::u16string ReadPassword(const std::string& path) {
    Bytes bytes = ReadFile(PASSWORD_FILE, path);
    // Taking '\n' before '\r' removes a "\r\n" pair. After two line ends one is left, and the test
    // below refuses it. An empty file gives an empty password.
    if (!bytes.empty() && bytes.back() == '\n')
        bytes.pop_back();
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    if (!IsItemText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        throw OptionError("the password in '" + path +
                          "' may hold only printable ASCII characters other than ';'");
    return DecodeWire(bytes);
}

// What has been read so far. The template card's own MAC and IP address stay empty; BuildCards
// fills them in on each copy from mac and ip.
struct Parsed {
    SimulatorOptions options;
    Card card{u"1.0",     u"Simulated", u"1.00",    u"",        u"",        u"255.255.255.0",
              u"0.0.0.0", u"OFF",       u"cardsim", u"0.0.0.0", u"0.0.0.0", u""};
    Mac mac;
    std::uint32_t ip = 0xC000020A; // 192.0.2.10
    int count = 1;
    // Needed because a default cannot be told from the same value typed in.
    std::set<int> given;
};

// Given twice, an option keeps its last value, except --raw, which adds a file each time. Files
// are read here at once, so a bad one is reported before later options are looked at.
void Apply(Parsed& p, int id, const std::string& value) {
    SimulatorOptions& o = p.options;
    switch (id) {
    case MAC:
        p.mac = ParseMac(value);
        break;
    case IP:
        p.ip = Ipv4(id, value);
        break;
    case MASK:
        p.card.sn = FormatIpv4(Ipv4(id, value));
        break;
    case GATEWAY:
        p.card.gw = FormatIpv4(Ipv4(id, value));
        break;
    case DNS1:
        p.card.dns1 = FormatIpv4(Ipv4(id, value));
        break;
    case DNS2:
        p.card.dns2 = FormatIpv4(Ipv4(id, value));
        break;
    case DHCP:
        if (value != "on" && value != "off")
            throw OptionError("--dhcp takes on or off, not '" + value + "'");
        p.card.dhcp = value == "on" ? u"ON" : u"OFF";
        break;
    case HOSTNAME:
        p.card.hn = ItemText(id, value);
        break;
    case FB_TYPE:
        p.card.fb_type = ItemText(id, value);
        break;
    case MODULE_VERSION:
        p.card.module_version = ItemText(id, value);
        break;
    case PROTOCOL_VERSION:
        p.card.protocol_version = ItemText(id, value);
        break;
    case PASSWORD_FILE:
        p.card.password = ReadPassword(value);
        break;
    case COUNT:
        // At least 1, which BuildCards needs: it turns count - 1 into an unsigned number.
        p.count = WholeNumber(id, value, 1, MAX_COUNT);
        break;
    case REPLY:
        if (value != "unicast" && value != "broadcast")
            throw OptionError("--reply takes unicast or broadcast, not '" + value + "'");
        o.reply_style = value == "unicast" ? ReplyStyle::Unicast : ReplyStyle::Broadcast;
        break;
    case DELAY_MS:
        o.delay_ms = WholeNumber(id, value, 0, MAX_MS);
        break;
    case INTERVAL_MS:
        o.interval_ms = WholeNumber(id, value, 0, MAX_MS);
        break;
    case RESTART_MS:
        o.restart_ms = WholeNumber(id, value, 0, MAX_MS);
        break;
    case LIFETIME_MS:
        o.lifetime_ms = WholeNumber(id, value, 1, MAX_MS);
        break;
    case RAW: {
        Bytes bytes = ReadFile(id, value);
        if (bytes.size() > MAX_DATAGRAM)
            throw OptionError(
                "the --raw file '" + value + "' holds " + std::to_string(bytes.size()) +
                " bytes; a UDP datagram holds at most " + std::to_string(MAX_DATAGRAM));
        o.raw_replies.push_back(std::move(bytes));
        break;
    }
    case LOG:
        o.log_path = value;
        break;
    case READY_FILE:
        o.ready_file = value;
        break;
    case IGNORE_CONFIGURE:
        o.ignore_configure = true;
        break;
    case LISTEN_ONLY:
        o.listen_only = true;
        break;
    default:
        break;
    }
}

void BuildCards(Parsed& p) {
    const auto last = static_cast<std::uint64_t>(p.count - 1);
    if (p.mac.value + last > 0xFFFFFFFFFFFF || p.ip + last > 0xFFFFFFFF)
        throw OptionError("--count " + std::to_string(p.count) +
                          " runs past the last MAC or IPv4 address");
    for (int k = 0; k < p.count; ++k) {
        Card card = p.card;
        card.mac = FormatMac({p.mac.value + static_cast<std::uint64_t>(k), p.mac.separator});
        card.ip = FormatIpv4(p.ip + static_cast<std::uint32_t>(k));
        // Three cards named cardsim become cardsim-1, cardsim-2 and cardsim-3; a single card keeps
        // the plain name.
        if (p.count > 1)
            card.hn += DecodeWireText("-" + std::to_string(k + 1));
        p.options.cards.push_back(std::move(card));
    }
}

// False when help was asked for.
bool Parse(Parsed& p, int argc, char* const argv[]) {
    optind = 0; // start afresh, also on a second call in one process
    // Keeps getopt from printing messages of its own; the errors below go back to the caller.
    opterr = 0;
    for (;;) {
        // '+' stops at the first argument that is not an option, which is reported after the loop;
        // ':' makes a missing value return ':' instead of '?'.
        const int id = getopt_long(argc, argv, "+:h", LONG_OPTIONS, nullptr);
        if (id == -1)
            break;
        // Help wins over whatever follows it, bad options included, but an error before it is
        // thrown first.
        if (id == HELP)
            return false;
        if (id == '?')
            throw OptionError(
                optopt != 0 ? std::string("unknown option '-") + static_cast<char>(optopt) + "'"
                            : "unknown option '" + std::string(argv[optind - 1]) + "'");
        if (id == ':')
            throw OptionError("option '" + std::string(argv[optind - 1]) + "' needs a value");
        p.given.insert(id);
        Apply(p, id, optarg != nullptr ? optarg : "");
    }
    if (optind < argc)
        throw OptionError("unexpected argument '" + std::string(argv[optind]) + "'");
    // Checked after the loop, so --raw clashes with a card option on either side of it. Returning
    // here leaves cards empty, so a raw run has no card to configure.
    if (!p.options.raw_replies.empty()) {
        for (int id : CARD_OPTIONS)
            if (p.given.contains(id))
                throw OptionError("--raw replaces the card's settings; " + OptionName(id) +
                                  " cannot go with it");
        return true;
    }
    BuildCards(p);
    return true;
}

} // namespace

// For help and errors the options come back at their defaults; what was read up to then is
// dropped.
ParsedOptions ParseSimulatorOptions(int argc, char* const argv[]) {
    Parsed parsed;
    try {
        if (!Parse(parsed, argc, argv))
            return {ParsedOptions::Action::Help, {}, {}};
    } catch (const OptionError& error) {
        return {ParsedOptions::Action::Error, {}, error.what()};
    }
    return {ParsedOptions::Action::Run, std::move(parsed.options), {}};
}

// The defaults and limits are written out by hand, so a change to Parsed, SimulatorOptions,
// MAX_COUNT or MAX_DATAGRAM has to be repeated in this text.
std::string SimulatorUsage() {
    return R"(Usage: norvane-cardsim [OPTION]...
A stand-in card: answers "Module Scan." on UDP port 3250 with its settings and applies a
configure command addressed to its MAC. Run it only inside a lab network namespace
(scripts/netlab); it refuses the machine's own namespace.

Card settings:
  --mac MAC                 02-00-00-00-00-01 (six hex bytes joined by '-' or ':')
  --ip ADDRESS              192.0.2.10
  --mask ADDRESS            255.255.255.0
  --gateway ADDRESS         0.0.0.0
  --dhcp on|off             off
  --hostname TEXT           cardsim
  --dns1 ADDRESS            0.0.0.0
  --dns2 ADDRESS            0.0.0.0
  --fb-type TEXT            Simulated
  --module-version TEXT     1.00
  --protocol-version TEXT   1.0
  --password-file FILE      the card's password, the whole file less one line end ("-" is
                            standard input); without it the card has no password
  --count N                 N cards (1 to 4096) with consecutive MACs and IP addresses,
                            host names suffixed -1, -2, ...

Answering:
  --reply unicast|broadcast to the request's source, or to 255.255.255.255 at its port
  --delay-ms MS             wait before the first reply (0)
  --interval-ms MS          between the replies of several cards (0: one burst)
  --raw FILE                answer with the file's exact bytes instead (any length up to
                            65507, 0 included); given again, request k gets file k and later
                            requests the last file
  --restart-ms MS           a card that takes a command is silent for MS milliseconds, as
                            a card that restarts to apply its settings, then answers with
                            them (0: at once)
  --ignore-configure        receive configure commands but change nothing
  --listen-only             only log what arrives: answer nothing, change nothing

Running:
  --lifetime-ms MS          exit after MS milliseconds (default: on SIGINT or SIGTERM)
  --log FILE                one line per datagram received and sent ("-", the default, is
                            standard error); passwords are masked
  --ready-file FILE         written once the socket is bound
  -h, --help                this text

Bad options exit with status 2.
)";
}

} // namespace norvane::cardsim
