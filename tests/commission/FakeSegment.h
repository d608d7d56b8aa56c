#pragma once

#include "Card.h"
#include "Constants.h"
#include "Lan.h"
#include "TextConversion.h"
#include "WireEncoding.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stop_token>
#include <vector>

namespace norvane::commission::testing {

// Simulated cards on one segment, heard from 192.0.2.1: each answers a scan unless it is still
// restarting after a command, for `restart_scans` scans. The clock moves only by the pauses, and
// a stop can be asked for at a given pause.
class FakeSegment {
public:
    struct FakeCard {
        cardsim::Card card;
        int restart_scans = 0;
        // Scans still to be missed. With restart_scans at 2, an applied command sets this to 2,
        // the next two scans lower it to 1 and 0 without an answer, and the third is answered.
        int silent_left = 0;
    };

    std::vector<FakeCard> cards;
    int stop_at_pause = 0; // 0: never
    std::stop_source stop;
    int scans = 0;
    int strays = 0; // datagrams of a stranger that reach each scan ahead of the cards' replies
    std::size_t kept_bytes = SCAN_KEPT_BYTES; // a smaller one lets a few strays fill a scan
    std::vector<std::u16string> commands;     // every command sent, in order

    Lan MakeLan() {
        return {{{"eth1", "192.0.2.1", "255.255.255.0"}},
                [this] { return std::make_unique<Endpoint>(*this); },
                1000,
                [] {
                    return std::vector<LocalInterface>{{"eth1", "192.0.2.1", "255.255.255.0"}};
                },
                [this](int ms, std::stop_token) {
                    now_ += std::chrono::milliseconds(ms);
                    if (++pauses_ == stop_at_pause)
                        stop.request_stop();
                },
                [this] { return std::chrono::steady_clock::time_point(now_); },
                {},
                kept_bytes};
    }

private:
    class Endpoint final : public UdpEndpoint {
    public:
        explicit Endpoint(FakeSegment& segment) : segment_(segment) {}
        void SetBoundIP(const std::string&) override {}
        void Broadcast(std::u16string_view text, std::uint16_t) override {
            if (text == SCAN_REQUEST) {
                ++segment_.scans;
                replies_.assign(static_cast<std::size_t>(segment_.strays), Bytes{'?'});
                for (FakeCard& card : segment_.cards)
                    if (card.silent_left > 0)
                        --card.silent_left;
                    else
                        replies_.push_back(EncodeWire(cardsim::BuildScanReply(card.card)));
                return;
            }
            segment_.commands.emplace_back(text);
            const auto request = cardsim::ReadConfigureCommand(text);
            ASSERT_TRUE(request) << ToUtf8(text);
            for (FakeCard& card : segment_.cards)
                if (cardsim::ApplyConfigure(card.card, *request) ==
                    cardsim::ConfigureOutcome::Applied)
                    card.silent_left = card.restart_scans;
        }
        Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int) override {
            if (replies_.empty())
                return {};
            const Bytes reply = replies_.front();
            replies_.erase(replies_.begin());
            std::copy(reply.begin(), reply.end(), buffer.begin());
            return {ReceiveOutcome::Received, reply.size(), "192.0.2.9", DISCOVERY_PORT};
        }

    private:
        FakeSegment& segment_;
        std::vector<Bytes> replies_;
    };

    std::chrono::milliseconds now_{0};
    int pauses_ = 0;
};

inline FakeSegment::FakeCard Card(const char16_t* mac, const char16_t* ip,
                                  const char16_t* password) {
    return {{u"1.0", u"Simulated", u"1.00", mac, ip, u"255.255.255.0", u"0.0.0.0", u"OFF",
             u"cardsim", u"0.0.0.0", u"0.0.0.0", password},
            0,
            0};
}

} // namespace norvane::commission::testing
