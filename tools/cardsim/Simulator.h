#pragma once

#include "SimulatorOptions.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace norvane::cardsim {

struct Peer {
    std::string address; // dotted decimal
    std::uint16_t port = 0;

    bool operator==(const Peer&) const = default;
};

// One reply to send, timed from the arrival of the request it answers.
struct Outgoing {
    int due_ms = 0;
    Bytes bytes;
    Peer to;
    std::string sender; // the card's MAC or "raw reply k", for the log
};

// The cards behind the socket: what each datagram received on the discovery port changes and
// what it is answered with. Writes one log line per datagram and per outcome, never a password.
class Simulator {
public:
    using LogLine = std::function<void(const std::string&)>;

    Simulator(SimulatorOptions options, LogLine log);

    // `destination` is the datagram's destination address as its IP header gave it.
    std::vector<Outgoing> Receive(std::span<const std::uint8_t> datagram, const Peer& from,
                                  const std::string& destination);

    // Logs what became of a reply; `error` is empty when it was sent.
    void Sent(const Outgoing& reply, const std::string& error);

    const std::vector<Card>& cards() const { return options_.cards; }

private:
    std::vector<Outgoing> AnswerScan(const Peer& from);
    void Configure(std::span<const std::uint8_t> datagram);

    SimulatorOptions options_;
    LogLine log_;
    std::size_t scans_answered_ = 0;
};

} // namespace norvane::cardsim
