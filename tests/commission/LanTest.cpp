#include "Lan.h"

#include "FakeSegment.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace norvane::commission {
namespace {

using testing::Card;
using testing::FakeSegment;

// Holds the scan's first wait for a datagram until the calling thread has had its turn, or ten
// seconds have passed: a scan that lets its caller run only afterwards is seen to.
class HeldEndpoint final : public UdpEndpoint {
public:
    HeldEndpoint(std::unique_ptr<UdpEndpoint> inner, const std::atomic<bool>& released)
        : inner_(std::move(inner)), released_(released) {}
    void SetBoundIP(const std::string& address) override { inner_->SetBoundIP(address); }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        inner_->Broadcast(text, port);
    }
    // Each receive checks the flag, but once it is set they all pass straight through. The
    // deadline uses the real clock, because the fake segment's clock stands still between pauses.
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released_ && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return inner_->ReceiveBuffer(buffer, timeout_ms);
    }

private:
    std::unique_ptr<UdpEndpoint> inner_;
    const std::atomic<bool>& released_;
};

TEST(LanTest, TheCallerRunsBetweenSlicesWhileTheScanCollects) {
    FakeSegment segment;
    segment.cards = {Card(u"02-00-00-00-00-01", u"192.0.2.60", u"")};
    // Atomic because the receive that polls it may run on another thread than the callback that
    // sets it.
    std::atomic<bool> released = false;
    bool released_in_time = false;
    Lan lan = segment.MakeLan();
    lan.timeout_ms = 100;
    // Copied before the member is replaced; a wrapper that called lan.create_endpoint would call
    // itself without end.
    const EndpointFactory fake = lan.create_endpoint;
    lan.create_endpoint = [&] { return std::make_unique<HeldEndpoint>(fake(), released); };
    const auto start = std::chrono::steady_clock::now();
    // Stays true once set, so a late further call cannot undo it. `start` is taken before the
    // scan, so a callback that had to wait for the endpoint to give up comes ten seconds or more
    // after it and leaves this false.
    lan.between_slices = [&] {
        released_in_time =
            released_in_time || std::chrono::steady_clock::now() - start < std::chrono::seconds(10);
        released = true;
    };

    const ScanResult scan = ScanLan(lan);

    EXPECT_TRUE(released_in_time);
    ASSERT_EQ(scan.cards.size(), 1u);
    EXPECT_EQ(scan.cards[0].card.mac, u"02-00-00-00-00-01");
    EXPECT_EQ(scan.own.size(), 1u);
}

TEST(LanTest, APauseIsCutIntoSlicesWithTheCallerBetweenThem) {
    std::vector<int> pauses;
    std::stop_source stop;
    int calls = 0;
    Lan lan;
    lan.pause = [&](int ms, std::stop_token) { pauses.push_back(ms); };
    PauseLan(lan, 120, stop.get_token());
    EXPECT_EQ(pauses, (std::vector<int>{120})) << "without between_slices, one pause";

    pauses.clear();
    lan.between_slices = [&] {
        if (++calls == 3)
            stop.request_stop();
    };
    PauseLan(lan, 120, stop.get_token());
    EXPECT_EQ(pauses, (std::vector<int>{50, 50, 20}));
    EXPECT_EQ(calls, 3);
    PauseLan(lan, 120, stop.get_token());
    EXPECT_EQ(calls, 3) << "a stop asked for ends the pause";

    calls = 0;
    lan.between_slices = [&] { ++calls; };
    PauseLan(lan, 120, {});
    EXPECT_EQ(calls, 4) << "before each slice, and after the last";
}

} // namespace
} // namespace norvane::commission
