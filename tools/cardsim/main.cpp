/*
 * Runs the card simulator from the command line. The arguments are parsed first, then the network
 * namespace is checked, then the log is opened, and only then does ServeCards run the simulator
 * until it returns or throws. The exit status is 0 for help or a normal end, 2 for bad arguments
 * or a log that cannot be opened, and 1 for a refusal or a failure while serving.
 */
#include "CardSocket.h"
#include "Constants.h"
#include "NetworkNamespace.h"
#include "Simulator.h"
#include "SimulatorOptions.h"

#include <cstdio>
#include <exception>
#include <iostream>

using namespace norvane::cardsim;

namespace {

constexpr const char* PROGRAM = "norvane-cardsim";

std::string Summary(const SimulatorOptions& options) {
    if (options.listen_only)
        return "listening on UDP port " + std::to_string(norvane::DISCOVERY_PORT);
    // The raw replies are counted only when there are no cards: one reply gives "1 raw reply", two
    // cards give "2 cards".
    std::string text = options.cards.empty()
                           ? std::to_string(options.raw_replies.size()) + " raw repl" +
                                 (options.raw_replies.size() == 1 ? "y" : "ies")
                           : std::to_string(options.cards.size()) + " card" +
                                 (options.cards.size() == 1 ? "" : "s");
    text += " on UDP port " + std::to_string(norvane::DISCOVERY_PORT) + ", replying by ";
    text += options.reply_style == ReplyStyle::Unicast ? "unicast" : "broadcast";
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    const ParsedOptions parsed = ParseSimulatorOptions(argc, argv);
    if (parsed.action == ParsedOptions::Action::Help) {
        std::cout << SimulatorUsage();
        return 0;
    }
    if (parsed.action == ParsedOptions::Action::Error) {
        std::cerr << PROGRAM << ": " << parsed.error << "\nTry '" << PROGRAM << " --help'.\n";
        return 2;
    }
    // Checked after the options, so --help works in any namespace, and before the log is opened,
    // so a refused start leaves an existing log file as it was.
    if (!norvane::lab::InLabNetworkNamespace()) {
        std::cerr << norvane::lab::OutsideLabRefusal(PROGRAM) << '\n';
        return 1;
    }
    const SimulatorOptions& options = parsed.options;
    std::FILE* log = options.log_path == "-" ? stderr : std::fopen(options.log_path.c_str(), "w");
    if (log == nullptr) {
        std::cerr << PROGRAM << ": cannot write the --log file '" << options.log_path << "'\n";
        return 2;
    }
    const SocketSettings settings{options.lifetime_ms, options.ready_file};
    std::cerr << PROGRAM << ": " << Summary(options) << '\n';
    Simulator simulator(options, [log](const std::string& line) {
        std::fprintf(log, "%s\n", line.c_str());
        // Flushed line by line, so a reader can follow the log file while the simulator still
        // runs.
        std::fflush(log);
    });
    try {
        ServeCards(simulator, settings);
    } catch (const std::exception& error) {
        std::cerr << PROGRAM << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
