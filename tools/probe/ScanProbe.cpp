// Runs the program's scan or configure cycle over the real network and prints what the window
// would show, for a person in the lab and for the end-to-end tests. Passwords come from files
// and are never printed.
#include "ConfigureCommand.h"
#include "ConfigureCycle.h"
#include "ConsoleWindow.h"
#include "NetworkNamespace.h"
#include "ReplyFields.h"
#include "ScanCycle.h"
#include "WireEncoding.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

using namespace norvane;

namespace {

const char* const USAGE =
    "Usage: scan_probe scan [--first-events-stall-ms N]\n"
    "       scan_probe configure --mac MAC [--heard-on A] [--password-file F]\n"
    "                  [--new-password-file F]\n"
    "                  [--ip A] [--sn A] [--gw A] [--dhcp ON|OFF] [--hn TEXT] [--dns1 A]"
    " [--dns2 A]\n";

// Reads a password file as bytes and decodes it like text from the wire. A file that cannot be
// read throws, which ends the program with status 2.
std::u16string ReadSecret(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read '" + path + "'");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only one newline is dropped, the one an editor adds: a file with "abc" and two newlines
    // keeps one of them. Spaces at the end stay part of the password.
    if (text.ends_with('\n'))
        text.pop_back();
    return DecodeWireText(text);
}

// Prints the first `count` entries, so `devices` must hold at least that many; `heard_on.at`
// throws if its list is shorter.
void PrintEntries(const DeviceTable& devices, const std::vector<std::string>& heard_on,
                  std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::cout << "entry " << i << ": reply_length=" << devices[i].reply.size();
        // The fields come from the table that EditedEntry also uses, and Token escapes their
        // spaces, so each key=value pair stays one word.
        for (const ReplyField& field : REPLY_FIELDS)
            std::cout << ' ' << field.key << '=' << probe::Token(devices[i].*field.member);
        std::cout << "\nreply " << i << ": " << probe::Token(devices[i].reply) << '\n';
        std::cout << "heard_on " << i << ": " << heard_on.at(i) << '\n';
    }
}

// The system's network, saying which addresses it lists.
Network ReportingNetwork() {
    Network network = SystemNetwork();
    // The capture copies the original function before the assignment replaces it; calling
    // network.list_local_addresses from inside would make the new function call itself.
    network.list_local_addresses = [list = network.list_local_addresses] {
        const std::vector<std::string> addresses = list();
        std::cout << "addresses:";
        for (const std::string& address : addresses)
            std::cout << ' ' << address;
        std::cout << '\n';
        return addresses;
    };
    return network;
}

Anybus EditedEntry(const std::map<std::string, std::string>& options) {
    Anybus entry;
    for (const ReplyField& field : REPLY_FIELDS) {
        // Settings can be given as options, and so can the MAC address, which is let through by
        // name though the table may not mark it as a setting. Other reply fields are skipped. A
        // field whose option is absent keeps the value a new Anybus has.
        if (!field.setting && field.member != &Anybus::mac)
            continue;
        if (const auto found = options.find("--" + std::string(field.key)); found != options.end())
            entry.*field.member = DecodeWireText(found->second);
    }
    if (const auto found = options.find("--password-file"); found != options.end())
        entry.pswd = ReadSecret(found->second);
    if (const auto found = options.find("--new-password-file"); found != options.end()) {
        // Giving the option is what asks for the change, so an empty file asks for an empty new
        // password.
        entry.change_password = true;
        entry.new_password = ReadSecret(found->second);
    }
    return entry;
}

int Run(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::map<std::string, std::string> options;
    // Options are read as name and value pairs after the mode, and a repeated name keeps its last
    // value. For "scan --first-events-stall-ms 50" argc is 4 and one pair is read; an odd argc
    // means a name without its value, or no mode, and gets the usage text.
    for (int i = 2; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    if ((mode != "scan" && mode != "configure") || argc % 2 != 0) {
        std::cerr << USAGE;
        return 2;
    }
    // Comes before the network is used, so a refused run sends nothing.
    if (!lab::InLabNetworkNamespace()) {
        std::cerr << lab::OutsideLabRefusal("scan_probe") << '\n';
        return 1;
    }
    const Network network = ReportingNetwork();
    probe::ConsoleWindow window(std::cout);
    // A value that is not a number makes stoi throw, which main turns into status 2.
    if (const auto found = options.find("--first-events-stall-ms"); found != options.end())
        window.first_events_stall = std::chrono::milliseconds(std::stoi(found->second));
    DeviceTable devices;
    std::vector<std::string> heard_on;
    // Scan mode reaches this through window.Scan(), and a Scan() call made on the window during
    // the configure cycle prints the same way. It refers to the locals of Run, so it must not be
    // called after Run returns.
    window.on_scan = [&] {
        const std::size_t count = RunScan(window, devices, heard_on, network);
        std::cout << "scan: cards=" << count << '\n';
        window.PrintGrid();
        PrintEntries(devices, heard_on, count);
    };
    try {
        if (mode == "scan") {
            window.Scan();
        } else {
            const Anybus entry = EditedEntry(options);
            // Only the length in encoded bytes is printed, because the entry may hold passwords.
            std::cout << "command: length=" << EncodeWire(BuildConfigureCommand(entry)).size()
                      << '\n';
            // As the window would have heard the card: a password goes out only from there.
            const auto heard = options.find("--heard-on");
            RunConfigureCycle(window, entry, heard == options.end() ? "" : heard->second, network);
        }
    } catch (const TransportError& error) {
        // Goes to standard output with the window's state, so a test can see how the failed cycle
        // left the buttons; status 3 sets it apart from wrong usage.
        std::cout << "error: " << error.what() << '\n';
        window.PrintState();
        return 3;
    }
    window.PrintState();
    return 0;
}

} // namespace

// Catches what Run lets through, such as an unreadable password file, and gives it the same status
// as wrong usage.
int main(int argc, char* argv[]) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "scan_probe: " << error.what() << '\n';
        return 2;
    }
}
