#pragma once

#include "SimulatorOptions.h"

#include <chrono>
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
    using Clock = std::chrono::steady_clock;

    Simulator(SimulatorOptions options, LogLine log);

    // `destination` is the datagram's destination address as its IP header gave it; `now`, when
    // it arrived.
    std::vector<Outgoing> Receive(std::span<const std::uint8_t> datagram, const Peer& from,
                                  const std::string& destination, Clock::time_point now);

    // Logs what became of a reply; `error` is empty when it was sent.
    void Sent(const Outgoing& reply, const std::string& error);

    const std::vector<Card>& cards() const { return options_.cards; }

private:
    std::vector<Outgoing> AnswerScan(const Peer& from, Clock::time_point now);
    void Configure(std::span<const std::uint8_t> datagram, Clock::time_point now);

    SimulatorOptions options_;
    LogLine log_;
    std::size_t scans_answered_ = 0;
    // Per card: until when it is restarting, deaf to scans and commands alike.
    std::vector<Clock::time_point> silent_until_;
};

} // namespace norvane::cardsim
