#pragma once

#include "Card.h"
#include "WireEncoding.h"

#include <optional>
#include <string>
#include <vector>

namespace norvane::cardsim {

enum class ReplyStyle {
    Unicast,   // to the request's source address and port
    Broadcast, // to 255.255.255.255 at the request's source port, out of the arrival interface
};

struct SimulatorOptions {
    std::vector<Card> cards;        // one per simulated card, consecutive MACs; empty in raw mode
    std::vector<Bytes> raw_replies; // raw mode: request k gets reply k, later ones the last
    ReplyStyle reply_style = ReplyStyle::Unicast;
    int delay_ms = 0;    // from a request to the first reply
    int interval_ms = 0; // between the replies of several cards
    int restart_ms = 0;  // how long a card that took a command stays silent, as if restarting
    std::optional<int> lifetime_ms;
    std::string log_path = "-"; // "-": standard error
    std::string ready_file;     // written once the socket is bound; empty: none
    bool ignore_configure = false;
    bool listen_only = false; // log what arrives, answer and change nothing
};

struct ParsedOptions {
    enum class Action { Run, Help, Error };
    Action action = Action::Run;
    SimulatorOptions options;
    std::string error; // for Action::Error: one line saying what is wrong
};

// Reads the command line (argv[0] is the program). Reads the password and raw files it names;
// a password file of "-" is standard input.
ParsedOptions ParseSimulatorOptions(int argc, char* const argv[]);

std::string SimulatorUsage();

} // namespace norvane::cardsim
