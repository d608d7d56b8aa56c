#pragma once

#include "Card.h"
#include "Cli.h"
#include "Constants.h"
#include "Environment.h"
#include "Network.h"
#include "StdinPasswordSource.h"
#include "TerminalPasswordSource.h"
#include "UdpEndpoint.h"
#include "UsageError.h"
#include "WireEncoding.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace norvane::cli::testing {

// A simulated card on the fake network: the simulator's own card, which reads a configure
// command as strictly as the simulator does, and the local addresses whose broadcasts reach it.
// A card that falls silent after a command takes no further command and answers no scan; so
// does one that restarts, for restart_ms of the fake clock after it applies a command, and one
// that has left the network at leaves_at.
struct FakeCard {
    std::vector<std::string> segments;
    cardsim::Card settings{.protocol_version = u"1",
                           .fb_type = u"EtherNet/IP",
                           .module_version = u"3.02",
                           .mac = u"",
                           .ip = u"192.0.2.20",
                           .sn = u"255.255.255.0",
                           .gw = u"192.0.2.1",
                           .dhcp = u"OFF",
                           .hn = u"press-7",
                           .dns1 = u"192.0.2.53",
                           .dns2 = u"0.0.0.0",
                           .password = u""};
    bool ignores_commands = false;
    bool falls_silent_after_command = false;
    std::chrono::milliseconds restart_ms{0};
    std::chrono::milliseconds silent_until{0};
    std::chrono::milliseconds leaves_at = std::chrono::milliseconds::max();

    bool ReachedFrom(const std::string& address, std::chrono::milliseconds now) const {
        return now >= silent_until && now < leaves_at &&
               std::find(segments.begin(), segments.end(), address) != segments.end();
    }
};

// A card as the simulator starts it, with the given MAC and IP, no password, on one segment.
inline FakeCard SimulatorCard(const std::string& mac, const std::string& ip,
                              const std::string& segment) {
    FakeCard card;
    card.segments = {segment};
    card.settings = {
        u"1.0",           u"Simulated", u"1.00", DecodeWireText(mac), DecodeWireText(ip),
        u"255.255.255.0", u"0.0.0.0",   u"OFF",  u"cardsim",          u"0.0.0.0",
        u"0.0.0.0",       u""};
    return card;
}

struct SentDatagram {
    std::string from;
    std::string text;
};

// Local addresses with their masks, the cards on their segments, every datagram sent, and a
// clock that only the program's pauses move. Endpoints run on the scan's threads, so everything
// goes through one lock.
class FakeLan {
public:
    std::vector<LocalInterface> locals; // the scan list
    std::vector<LocalInterface> others; // only --address names these (loopback, tunnels)
    std::vector<LocalInterface> down;   // of interfaces that are down
    std::vector<FakeCard> cards;
    // Datagrams that reach an address besides the cards' replies: {bytes, peer} in order.
    std::map<std::string, std::vector<std::pair<Bytes, std::string>>> extra;
    std::vector<std::string> failing; // local addresses whose sends fail
    // Cards whose commands fail to leave this computer: the send throws, as the system's endpoint
    // does, naming the operation and address before the reason; nothing goes out.
    std::vector<std::u16string> unsendable;

    FakeCard& Card(const std::u16string& mac) {
        for (FakeCard& card : cards)
            if (card.settings.mac == mac)
                return card;
        throw std::logic_error("no such card");
    }

    std::vector<SentDatagram> Sent() {
        const std::lock_guard lock(mutex_);
        return sent_;
    }
    std::vector<std::string> Commands() {
        std::vector<std::string> commands;
        for (const SentDatagram& datagram : Sent())
            if (datagram.text != EncodeWireText(SCAN_REQUEST))
                commands.push_back(datagram.text);
        return commands;
    }
    // The commands that reached the card with this MAC, one per datagram.
    int CommandsTo(const std::u16string& mac) {
        const std::lock_guard lock(mutex_);
        const auto found = arrived_.find(mac);
        return found == arrived_.end() ? 0 : found->second;
    }
    std::vector<int> Timeouts() {
        const std::lock_guard lock(mutex_);
        return timeouts_;
    }
    std::size_t Scans() {
        const auto sent = Sent();
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& d) {
            return d.text == EncodeWireText(SCAN_REQUEST);
        }));
    }

    std::unique_ptr<UdpEndpoint> CreateEndpoint() { return std::make_unique<Endpoint>(*this); }

    std::chrono::milliseconds Now() {
        const std::lock_guard lock(mutex_);
        return now_;
    }
    void Advance(int ms) {
        const std::lock_guard lock(mutex_);
        now_ += std::chrono::milliseconds(ms);
    }

    void Reset() {
        const std::lock_guard lock(mutex_);
        locals.clear();
        others.clear();
        down.clear();
        cards.clear();
        extra.clear();
        failing.clear();
        unsendable.clear();
        sent_.clear();
        arrived_.clear();
        timeouts_.clear();
        now_ = {};
    }

private:
    class Endpoint final : public UdpEndpoint {
    public:
        explicit Endpoint(FakeLan& lan) : lan_(lan) {}

        void SetBoundIP(const std::string& address) override { address_ = address; }

        void Broadcast(std::u16string_view text, std::uint16_t port) override {
            const std::lock_guard lock(lan_.mutex_);
            if (port != DISCOVERY_PORT)
                throw TransportError("wrong port");
            if (std::find(lan_.failing.begin(), lan_.failing.end(), address_) != lan_.failing.end())
                throw TransportError("send from " + address_, "Network is unreachable");
            const std::string narrow = EncodeWireText(text);
            if (const auto command = cardsim::ReadConfigureCommand(DecodeWireText(narrow)))
                if (std::find(lan_.unsendable.begin(), lan_.unsendable.end(), command->mac) !=
                    lan_.unsendable.end())
                    throw TransportError("send from " + address_, "No buffer space available");
            lan_.sent_.push_back({address_, narrow});
            // What reaches a card is the wire's bytes, decoded as the card reads them.
            if (DecodeWireText(narrow) == SCAN_REQUEST) {
                for (const FakeCard& card : lan_.cards)
                    if (card.ReachedFrom(address_, lan_.now_))
                        queue_.push_back({EncodeWire(cardsim::BuildScanReply(card.settings)),
                                          EncodeWireText(card.settings.ip)});
                for (const auto& datagram : lan_.extra[address_])
                    queue_.push_back(datagram);
            } else {
                lan_.Apply(address_, narrow);
            }
        }

        Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
            {
                const std::lock_guard lock(lan_.mutex_);
                lan_.timeouts_.push_back(timeout_ms);
            }
            if (queue_.empty())
                return {};
            auto [bytes, peer] = queue_.front();
            queue_.erase(queue_.begin());
            const std::size_t length = std::min(bytes.size(), buffer.size());
            std::copy_n(bytes.begin(), length, buffer.begin());
            return {bytes.size() > buffer.size() ? ReceiveOutcome::Oversized
                                                 : ReceiveOutcome::Received,
                    length, peer, DISCOVERY_PORT};
        }

    private:
        FakeLan& lan_;
        std::string address_;
        std::vector<std::pair<Bytes, std::string>> queue_;
    };

    // The card reads what went over the wire; a command it cannot read fails the test.
    void Apply(const std::string& from, const std::string& command) {
        const auto request = cardsim::ReadConfigureCommand(DecodeWireText(command));
        if (!request) {
            ADD_FAILURE() << "a card could not read the command: " << command;
            return;
        }
        for (FakeCard& card : cards) {
            if (!card.ReachedFrom(from, now_) || request->mac != card.settings.mac)
                continue;
            ++arrived_[card.settings.mac];
            if (card.falls_silent_after_command) {
                card.segments.clear();
            } else if (!card.ignores_commands && cardsim::ApplyConfigure(card.settings, *request) ==
                                                     cardsim::ConfigureOutcome::Applied) {
                card.silent_until = now_ + card.restart_ms;
            }
        }
    }

    std::mutex mutex_;
    std::vector<SentDatagram> sent_;
    std::map<std::u16string, int> arrived_;
    std::vector<int> timeouts_;
    std::chrono::milliseconds now_{0};
};

struct CliRun {
    ExitStatus status;
    std::string out;
    std::string err;
};

// The whole program over the fake network, with standard streams captured and a terminal whose
// prompts are recorded and answered in order (nothing once the answers run out).
class Harness {
public:
    FakeLan lan;
    std::string stdin_text;
    std::vector<std::string> terminal_answers;
    bool has_terminal = true;
    bool terminal_keeps_echo = false; // echo cannot be turned off there
    std::vector<std::string> prompts; // what the terminal showed, in order
    std::vector<int> pauses;
    std::function<void()> on_pause; // after each pause, when set

    void Reset() {
        lan.Reset();
        stdin_text.clear();
        terminal_answers.clear();
        has_terminal = true;
        terminal_keeps_echo = false;
        prompts.clear();
        pauses.clear();
        on_pause = nullptr;
    }

    CliRun Run(const std::vector<std::string>& arguments) {
        std::istringstream in(stdin_text);
        std::ostringstream out;
        std::ostringstream err;
        Environment environment{
            [this] { return lan.locals; },
            [this] {
                std::vector<InterfaceAddress> all;
                for (const LocalInterface& local : lan.locals)
                    all.push_back({local, true, true, true, false, false});
                for (const LocalInterface& local : lan.others)
                    all.push_back({local, true, true, false, local.name == "lo", false});
                for (const LocalInterface& local : lan.down)
                    all.push_back({local, false, false, true, false, false});
                return all;
            },
            [this] { return lan.CreateEndpoint(); },
            [this](int ms) {
                pauses.push_back(ms);
                lan.Advance(ms);
                if (on_pause)
                    on_pause();
            },
            [this] { return std::chrono::steady_clock::time_point(lan.Now()); },
            [this, &in](bool from_stdin) -> std::unique_ptr<PasswordSource> {
                if (from_stdin)
                    return std::make_unique<StdinPasswordSource>(in);
                return std::make_unique<TerminalPasswordSource>(
                    [this](const std::string& prompt) { return Answer(prompt); });
            },
            in,
            out,
            err,
        };
        const ExitStatus status = RunCli(arguments, environment);
        return {status, out.str(), err.str()};
    }

private:
    std::optional<std::string> Answer(const std::string& prompt) {
        if (!has_terminal)
            return std::nullopt;
        if (terminal_keeps_echo)
            throw UsageError(ECHO_STAYS_ON);
        prompts.push_back(prompt);
        if (terminal_answers.empty())
            return std::nullopt;
        std::string answer = terminal_answers.front();
        terminal_answers.erase(terminal_answers.begin());
        return answer;
    }
};

} // namespace norvane::cli::testing
