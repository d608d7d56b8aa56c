/*
 * Decides what a datagram does to the simulated cards and which replies it earns, without a socket
 * or clock of its own: the caller passes in the arrival time and gets back replies with their
 * delays. A datagram is logged first, then answered as a scan or handed on as a possible configure
 * command. The two paths meet in silent_until_: an applied command may set a card's time there,
 * and until then scans and commands both pass the card over.
 */
#include "Simulator.h"

#include "Constants.h"
#include "DatagramText.h"

#include <algorithm>

namespace norvane::cardsim {
namespace {

std::string Text(std::u16string_view text) {
    const Bytes bytes = EncodeWire(text);
    return EscapeBytes(bytes);
}

std::string Endpoint(const Peer& peer) {
    return peer.address + ":" + std::to_string(peer.port);
}

const char* OutcomeName(ConfigureOutcome outcome) {
    switch (outcome) {
    case ConfigureOutcome::Applied:
        return "applied";
    case ConfigureOutcome::WrongPassword:
        return "wrong-password";
    case ConfigureOutcome::NotAddressed:
        break;
    }
    return "not-addressed";
}

} // namespace

// silent_until_ takes its size from options_, which is declared and so initialised before it; the
// parameter has been moved from by then. time_point::min() is long past, so no card starts out
// silent.
Simulator::Simulator(SimulatorOptions options, LogLine log)
    : options_(std::move(options)), log_(std::move(log)),
      silent_until_(options_.cards.size(), Clock::time_point::min()) {}

std::vector<Outgoing> Simulator::Receive(std::span<const std::uint8_t> datagram, const Peer& from,
                                         const std::string& destination, Clock::time_point now) {
    log_("recv from=" + Endpoint(from) + " to=" + destination + ":" +
         std::to_string(DISCOVERY_PORT) + " len=" + std::to_string(datagram.size()) +
         " data=" + DescribeDatagram(datagram));
    if (options_.listen_only)
        return {};
    const Bytes request = EncodeWire(SCAN_REQUEST);
    // Only the exact bytes count as a scan; one byte more or less sends the datagram on to
    // Configure.
    if (std::ranges::equal(datagram, request))
        return AnswerScan(from, now);
    Configure(datagram, now);
    return {};
}

std::vector<Outgoing> Simulator::AnswerScan(const Peer& from, Clock::time_point now) {
    const Peer to = options_.reply_style == ReplyStyle::Unicast
                        ? from
                        : Peer{std::string(BROADCAST_ADDRESS), from.port};
    std::vector<Outgoing> replies;
    if (!options_.raw_replies.empty()) {
        // With two files, requests 0, 1, 2 and 3 get files 0, 1, 1 and 1.
        const std::size_t k = std::min(scans_answered_, options_.raw_replies.size() - 1);
        replies.push_back(
            {options_.delay_ms, options_.raw_replies[k], to, "raw reply " + std::to_string(k + 1)});
    }
    for (std::size_t k = 0; k < options_.cards.size(); ++k) {
        const Card& card = options_.cards[k];
        if (now < silent_until_[k]) {
            log_("restarting mac=" + Text(card.mac) + ": no answer");
            continue;
        }
        // replies.size() counts the replies so far, so a silent card leaves no gap: with a delay
        // of 100, an interval of 50 and the second of three cards silent, replies are due at 100
        // and 150.
        const int due = options_.delay_ms + static_cast<int>(replies.size()) * options_.interval_ms;
        replies.push_back({due, EncodeWire(BuildScanReply(card)), to, Text(card.mac)});
    }
    ++scans_answered_;
    return replies;
}

void Simulator::Configure(std::span<const std::uint8_t> datagram, Clock::time_point now) {
    const std::u16string text = DecodeWire(datagram);
    if (!text.starts_with(u"Configure: "))
        return;
    const std::optional<ConfigureRequest> request = ReadConfigureCommand(text);
    if (!request) {
        log_("configure outcome=malformed");
        return;
    }
    const std::string prefix = "configure mac=" + Text(request->mac) + " outcome=";
    if (options_.cards.empty() || options_.ignore_configure) {
        log_(prefix + "ignored");
        return;
    }
    for (std::size_t k = 0; k < options_.cards.size(); ++k) {
        // A restarting card is not offered the command; its MAC is compared only so that the log
        // can say why nothing changed.
        if (now < silent_until_[k]) {
            if (options_.cards[k].mac == request->mac) {
                log_(prefix + "restarting");
                return;
            }
            continue;
        }
        const ConfigureOutcome outcome = ApplyConfigure(options_.cards[k], *request);
        if (outcome == ConfigureOutcome::NotAddressed)
            continue;
        log_(prefix + OutcomeName(outcome));
        if (outcome == ConfigureOutcome::Applied && options_.restart_ms > 0) {
            // At exactly this time the card answers again, since the tests ask for now <
            // silent_until_.
            silent_until_[k] = now + std::chrono::milliseconds(options_.restart_ms);
            log_("restart mac=" + Text(options_.cards[k].mac) +
                 " silent-ms=" + std::to_string(options_.restart_ms));
        }
        // The first card addressed ends the search, even when the password was wrong.
        return;
    }
    log_(prefix + OutcomeName(ConfigureOutcome::NotAddressed));
}

void Simulator::Sent(const Outgoing& reply, const std::string& error) {
    std::string line = (error.empty() ? "send to=" : "send-failed to=") + Endpoint(reply.to) +
                       " len=" + std::to_string(reply.bytes.size()) + " from=" + reply.sender;
    if (!error.empty())
        line += " error=" + error;
    log_(line);
}

} // namespace norvane::cardsim
