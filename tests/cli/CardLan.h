#pragma once

// The whole program over a fake network whose cards are the simulator's strict core: a command
// that the simulator would not read is recorded as malformed, so a test fails on it.

#include "Card.h"
#include "Cli.h"
#include "ConfigureRequest.h"
#include "Constants.h"
#include "Environment.h"
#include "StdinPasswordSource.h"
#include "UdpEndpoint.h"
#include "WireEncoding.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace norvane::cli::testing {

struct LanCard {
    cardsim::Card card;
    std::vector<std::string> segments; // the local addresses whose broadcasts reach it
    bool silent = false;               // answers no scan (stopped)
    bool stops_after_command = false;  // falls silent once it has a command
};

// A card as the simulator starts it, with the given MAC and IP and no password.
inline LanCard MakeLanCard(const std::string& mac, const std::string& ip,
                           const std::string& segment) {
    const auto wide = [](const std::string& text) {
        return std::u16string(text.begin(), text.end());
    };
    return {{u"1.0", u"Simulated", u"1.00", wide(mac), wide(ip), u"255.255.255.0", u"0.0.0.0",
             u"OFF", u"cardsim", u"0.0.0.0", u"0.0.0.0", u""},
            {segment}};
}

class CardLan {
public:
    std::vector<LocalInterface> locals;
    std::vector<LanCard> cards;

    // Per card MAC: the commands addressed to it that arrived (one per datagram).
    std::map<std::u16string, int> commands;
    int malformed = 0;
    int scans = 0;

    LanCard& Card(const std::u16string& mac) {
        for (LanCard& card : cards)
            if (card.card.mac == mac)
                return card;
        throw std::logic_error("no such card");
    }

    void Reset() {
        locals.clear();
        cards.clear();
        commands.clear();
        malformed = 0;
        scans = 0;
    }

    int CommandsTotal() const {
        int total = 0;
        for (const auto& [mac, count] : commands)
            total += count;
        return total;
    }

    std::unique_ptr<UdpEndpoint> CreateEndpoint() { return std::make_unique<Endpoint>(*this); }

private:
    class Endpoint final : public UdpEndpoint {
    public:
        explicit Endpoint(CardLan& lan) : lan_(lan) {}

        void SetBoundIP(const std::string& address) override { address_ = address; }

        void Broadcast(std::u16string_view text, std::uint16_t port) override {
            const std::lock_guard lock(lan_.mutex_);
            if (port != DISCOVERY_PORT)
                throw TransportError("wrong port");
            // What reaches a card is the wire's bytes, decoded as the card reads them.
            const std::u16string arrived = DecodeWire(EncodeWire(text));
            if (arrived == SCAN_REQUEST) {
                ++lan_.scans;
                for (const LanCard& card : lan_.cards)
                    if (!card.silent && Reaches(card))
                        queue_.push_back(EncodeWire(cardsim::BuildScanReply(card.card)));
                return;
            }
            const auto request = cardsim::ReadConfigureCommand(arrived);
            if (!request) {
                ++lan_.malformed;
                return;
            }
            for (LanCard& card : lan_.cards) {
                if (!Reaches(card) || card.card.mac != request->mac)
                    continue;
                ++lan_.commands[card.card.mac];
                cardsim::ApplyConfigure(card.card, *request);
                card.silent = card.silent || card.stops_after_command;
            }
        }

        Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int) override {
            if (queue_.empty())
                return {};
            const Bytes bytes = queue_.front();
            queue_.erase(queue_.begin());
            const std::size_t length = std::min(bytes.size(), buffer.size());
            std::copy_n(bytes.begin(), length, buffer.begin());
            return {bytes.size() > buffer.size() ? ReceiveOutcome::Oversized
                                                 : ReceiveOutcome::Received,
                    length, "192.0.2.99", DISCOVERY_PORT};
        }

    private:
        bool Reaches(const LanCard& card) const {
            return std::find(card.segments.begin(), card.segments.end(), address_) !=
                   card.segments.end();
        }

        CardLan& lan_;
        std::string address_;
        std::vector<Bytes> queue_;
    };

    std::mutex mutex_;
};

struct Outcome {
    ExitStatus status;
    std::string out;
    std::string err;
};

// Runs norvane-cli with standard input and a terminal that gives `terminal` (nothing: none).
class CardHarness {
public:
    CardLan lan;
    std::string stdin_text;
    std::optional<std::string> terminal;
    std::vector<std::string> prompted; // the MACs the terminal was asked about
    std::vector<int> pauses;

    void Reset() {
        lan.Reset();
        stdin_text.clear();
        terminal.reset();
        prompted.clear();
        pauses.clear();
    }

    Outcome Run(const std::vector<std::string>& arguments) {
        std::istringstream in(stdin_text);
        std::ostringstream out;
        std::ostringstream err;
        Environment environment{
            [this] { return lan.locals; },
            [this] { return lan.locals; },
            [this] { return lan.CreateEndpoint(); },
            [this](int ms) { pauses.push_back(ms); },
            [this, &in](bool from_stdin) -> std::unique_ptr<PasswordSource> {
                if (from_stdin)
                    return std::make_unique<StdinPasswordSource>(in);
                return std::make_unique<Terminal>(*this);
            },
            in,
            out,
            err,
        };
        const ExitStatus status = RunCli(arguments, environment);
        return {status, out.str(), err.str()};
    }

private:
    class Terminal final : public PasswordSource {
    public:
        explicit Terminal(CardHarness& harness) : harness_(harness) {}
        std::optional<std::string> Current(const std::string& mac) override {
            harness_.prompted.push_back(mac);
            return harness_.terminal;
        }
        std::optional<std::string> New() override { return std::nullopt; }

    private:
        CardHarness& harness_;
    };
};

} // namespace norvane::cli::testing
