#include "ConcurrentScan.h"

#include "CardLookup.h"
#include "CollectionDeadline.h"
#include "Constants.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sstream>

namespace norvane::commission {
namespace {

using namespace std::chrono_literals;

// Endpoints whose first wait returns only once every endpoint has broadcast: a scan that
// served one address after another would stall there and fail.
class Rendezvous {
public:
    // ENDPOINTS must be the number that will broadcast; if fewer do, the count never reaches zero
    // and the waits time out.
    explicit Rendezvous(std::size_t endpoints) : waiting_for_(endpoints) {}

    void Broadcasted() {
        const std::lock_guard lock(mutex_);
        --waiting_for_;
        all_sent_.notify_all();
    }
    bool WaitForAll() {
        std::unique_lock lock(mutex_);
        // The condition is tested before waiting, so the endpoint that comes last does not miss
        // the notice. False means that five seconds passed with an endpoint still to broadcast.
        return all_sent_.wait_for(lock, 5s, [this] { return waiting_for_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable all_sent_;
    // Guarded by mutex_, as endpoints may count down from different threads.
    std::size_t waiting_for_;
};

class RendezvousEndpoint final : public UdpEndpoint {
public:
    explicit RendezvousEndpoint(Rendezvous& rendezvous) : rendezvous_(rendezvous) {}

    // The address comes back as the MAC in the reply, so the test can tell which endpoint heard
    // which card.
    void SetBoundIP(const std::string& address) override { address_ = address; }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        EXPECT_EQ(text, SCAN_REQUEST);
        EXPECT_EQ(port, DISCOVERY_PORT);
        rendezvous_.Broadcasted();
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        EXPECT_EQ(timeout_ms, 700);
        // A default Datagram stands for a time-out and ends this address's collection.
        if (answered_)
            return {};
        // The error ends up among the scan's failures, where the test looks for it.
        if (!rendezvous_.WaitForAll())
            throw TransportError("addresses were served one after another");
        answered_ = true;
        const std::string reply = "Protocol version = 1;MAC = " + address_;
        std::copy(reply.begin(), reply.end(), buffer.begin());
        return {ReceiveOutcome::Received, reply.size(), "192.0.2.200", DISCOVERY_PORT};
    }

private:
    // Shared by all endpoints and owned by the test, so it must outlive the scan.
    Rendezvous& rendezvous_;
    std::string address_;
    bool answered_ = false;
};

std::vector<LocalInterface> Locals(std::size_t count) {
    std::vector<LocalInterface> locals;
    for (std::size_t i = 0; i < count; ++i)
        locals.push_back(
            {"eth" + std::to_string(i), "192.0.2." + std::to_string(i + 1), "255.255.255.0"});
    return locals;
}

TEST(ConcurrentScanTest, EveryAddressBroadcastsBeforeAnyOneWaits) {
    const auto locals = Locals(4);
    Rendezvous rendezvous(locals.size());
    const ScanResult result = ScanAll(
        locals, [&] { return std::make_unique<RendezvousEndpoint>(rendezvous); }, 700);

    // The message is evaluated only when the check fails, and then there is a first failure to
    // show.
    EXPECT_TRUE(result.failures.empty()) << result.failures.front().message;
    ASSERT_EQ(result.cards.size(), 4u);
    for (const ScannedCard& card : result.cards)
        EXPECT_EQ(card.card.mac, std::u16string(locals[card.local_index].address.begin(),
                                                locals[card.local_index].address.end()))
            << "each card keeps the address it was heard on";
}

// Arrivals built by hand: time in milliseconds after the scan's start.
Arrival At(int ms, std::size_t local, const std::string& text, const std::string& peer = "p") {
    return ReadArrival(std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms)), local,
                       Bytes(text.begin(), text.end()), false, peer, DISCOVERY_PORT);
}

std::string CardReply(const std::string& mac, const std::string& ip) {
    return "Protocol version = 1;MAC = " + mac + ";IP = " + ip;
}

TEST(MergeArrivalsTest, TheFirstReplyToArriveWinsWhicheverThreadAddedItFirst) {
    Collection collection;
    // In order of time they are 10, 20 and 30 ms: the card at 10 is kept with its address and
    // sender, and the one at 30 is its duplicate.
    collection.arrivals = {
        At(30, 1, CardReply("02-00-00-00-00-01", "10.0.0.2"), "late"),
        At(10, 0, CardReply("02-00-00-00-00-01", "10.0.0.1"), "early"),
        At(20, 1, CardReply("02-00-00-00-00-02", "10.0.0.3")),
    };
    const ScanResult result = MergeArrivals(Locals(2), collection);

    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[0].card.ip, u"10.0.0.1");
    EXPECT_EQ(result.cards[0].local_index, 0u);
    EXPECT_EQ(result.cards[0].peer_address, "early");
    EXPECT_EQ(result.cards[1].card.mac, u"02-00-00-00-00-02");
    EXPECT_EQ(result.duplicates, 1u);
    EXPECT_EQ(result.datagrams, 3u);
}

TEST(MergeArrivalsTest, MacsAreComparedExactly) {
    Collection collection;
    // A lower-case a, an upper-case A and colons for hyphens make three different MACs, so none is
    // a duplicate.
    collection.arrivals = {At(1, 0, CardReply("02-00-00-00-00-0a", "10.0.0.1")),
                           At(2, 0, CardReply("02-00-00-00-00-0A", "10.0.0.2")),
                           At(3, 0, CardReply("02:00:00:00:00:0A", "10.0.0.3"))};
    EXPECT_EQ(MergeArrivals(Locals(1), collection).cards.size(), 3u);
}

TEST(MergeArrivalsTest, RejectedDatagramsKeepTheirReasonAndLeaveNoGap) {
    Collection collection;
    // The reply with MAC = B is rejected for the space after its semicolon. The two cards come
    // first and fifth in time, yet get the indexes 0 and 1.
    collection.arrivals = {At(1, 0, CardReply("A", "10.0.0.1")), At(2, 0, "hello"), At(3, 0, ""),
                           At(4, 0, "Protocol version = 1; MAC = B"),
                           At(5, 0, CardReply("C", "10.0.0.3"))};
    collection.arrivals.push_back(At(6, 0, std::string(RECEIVE_BUFFER_SIZE, 'x')));
    // At reads each text as not oversized, so the flag is set afterwards; the merge has to go by
    // the flag and report Oversized, not NotAReply.
    collection.arrivals.back().oversized = true;
    const ScanResult result = MergeArrivals(Locals(1), collection);

    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[1].card.mac, u"C");
    ASSERT_EQ(result.rejected.size(), 4u);
    EXPECT_EQ(result.rejected[0].reason, RejectReason::NotAReply);
    EXPECT_EQ(result.rejected[1].reason, RejectReason::Empty);
    EXPECT_EQ(result.rejected[2].reason, RejectReason::NotAReply);
    EXPECT_EQ(result.rejected[3].reason, RejectReason::Oversized);
}

TEST(MergeArrivalsTest, MoreCardsThanTheWindowsTableHoldsAreAllListed) {
    Collection collection;
    // All share one IP, so the cards are told apart by the MAC alone.
    for (int i = 0; i < 300; ++i)
        collection.arrivals.push_back(At(i, 0, CardReply("MAC-" + std::to_string(i), "10.0.0.1")));
    const ScanResult result = MergeArrivals(Locals(1), collection);
    ASSERT_EQ(result.cards.size(), 300u);
    EXPECT_EQ(result.cards[299].card.mac, u"MAC-299");
}

TEST(MergeArrivalsTest, APlantsCardsHeardTwiceAreListedOnceInTheOrderTheyFirstArrived) {
    constexpr int SEGMENTS = 64;
    constexpr int CARDS = 254;
    Collection collection;
    // Every card is heard first on its own address, then on the next one; the threads added
    // the later datagrams first.
    for (int pass = 1; pass >= 0; --pass)
        for (int k = 0; k < SEGMENTS; ++k)
            for (int i = 0; i < CARDS; ++i) {
                // Unique per card and rising with k and i, so it gives the expected order. Pass 1
                // adds 64 * 254 = 16256 ms, which puts each second hearing after all the first
                // ones although it is stored earlier.
                const int first_ms = k * CARDS + i;
                char mac[32];
                std::snprintf(mac, sizeof mac, "02-00-00-00-%02X-%02X", k, i);
                collection.arrivals.push_back(At(first_ms + pass * SEGMENTS * CARDS,
                                                 (k + pass) % SEGMENTS,
                                                 CardReply(mac, "10.0.0.1")));
            }
    const ScanResult result = MergeArrivals(Locals(SEGMENTS), collection);

    ASSERT_EQ(result.cards.size(), std::size_t{SEGMENTS * CARDS});
    EXPECT_EQ(result.duplicates, std::size_t{SEGMENTS * CARDS});
    EXPECT_EQ(result.datagrams, std::size_t{2 * SEGMENTS * CARDS});
    for (std::size_t n = 0; n < result.cards.size(); ++n) {
        // Undoes the numbering above: n = 300 gives k = 1 and the rest 46, so the MAC ends in
        // 01-2E and was first heard on address 1.
        const std::size_t k = n / CARDS;
        char mac[32];
        std::snprintf(mac, sizeof mac, "02-00-00-00-%02zX-%02zX", k, n % CARDS);
        // 17 is the length of such a MAC, six pairs of digits and five hyphens.
        ASSERT_EQ(result.cards[n].card.mac, std::u16string(mac, mac + 17)) << "card " << n;
        ASSERT_EQ(result.cards[n].local_index, k) << "card " << n;
    }
}

struct ReadCase {
    const char* name;
    std::string bytes;
    bool oversized;
    const char16_t* mac; // nullptr: not read as a card
};

TEST(ReadArrivalTest, OnlyACompleteReplyIsReadAsACard) {
    const ReadCase cases[] = {
        {"a reply", CardReply("02-00-00-00-00-01", "10.0.0.1"), false, u"02-00-00-00-00-01"},
        {"an oversized datagram that starts like a reply",
         CardReply("02-00-00-00-00-01", "10.0.0.1"), true, nullptr},
        {"an empty datagram", "", false, nullptr},
        {"text that is not a reply", "Module Scan.", false, nullptr},
        {"a reply with an unknown item", CardReply("A", "10.0.0.1") + ";Colour = red", false,
         nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Arrival arrival = ReadArrival({}, 0, Bytes(c.bytes.begin(), c.bytes.end()),
                                            c.oversized, "192.0.2.9", DISCOVERY_PORT);
        EXPECT_EQ(arrival.bytes.size(), c.mac == nullptr ? c.bytes.size() : 0u)
            << "a card's bytes go once read; a rejection's stay for its report";
        ASSERT_EQ(arrival.card.has_value(), c.mac != nullptr);
        if (c.mac != nullptr) {
            EXPECT_EQ(arrival.card->mac, c.mac);
        }
    }
}

// Hands out the scripted datagrams in order, filled with x, and after the last one returns a
// default Datagram, which counts as a time-out. With FAIL set the broadcast throws instead.
class ScriptedEndpoint final : public UdpEndpoint {
public:
    explicit ScriptedEndpoint(std::vector<Datagram> script, bool fail = false)
        : script_(std::move(script)), fail_(fail) {}
    void SetBoundIP(const std::string&) override {}
    void Broadcast(std::u16string_view, std::uint16_t) override {
        if (fail_)
            throw TransportError("bind 192.0.2.2: Cannot assign requested address");
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int) override {
        if (script_.empty())
            return {};
        Datagram next = script_.front();
        script_.erase(script_.begin());
        std::fill_n(buffer.begin(), next.length, std::uint8_t{'x'});
        return next;
    }

private:
    std::vector<Datagram> script_;
    bool fail_;
};

TEST(CollectFromAllTest, AnEmptyDatagramDoesNotEndAnAddressesCollection) {
    const Collection collection = CollectFromAll(
        Locals(1),
        [] {
            return std::make_unique<ScriptedEndpoint>(
                std::vector<Datagram>{{ReceiveOutcome::Received, 0, "192.0.2.66", 9},
                                      {ReceiveOutcome::Received, 3, "192.0.2.20", DISCOVERY_PORT}});
        },
        1000);
    ASSERT_EQ(collection.rejected.size(), 2u);
    EXPECT_EQ(collection.rejected[0].reason, RejectReason::Empty);
    EXPECT_EQ(collection.rejected[1].first_bytes, (Bytes{'x', 'x', 'x'}));
    EXPECT_EQ(collection.rejected[1].peer_address, "192.0.2.20");
}

TEST(CollectFromAllTest, OnlyATimeOutEndsAnAddressesCollection) {
    const Collection collection = CollectFromAll(
        Locals(1),
        [] {
            return std::make_unique<ScriptedEndpoint>(
                std::vector<Datagram>{{ReceiveOutcome::Received, 2, "", 0},
                                      {ReceiveOutcome::Oversized, 8192, "192.0.2.21", 7},
                                      {ReceiveOutcome::Received, 3, "192.0.2.20", DISCOVERY_PORT}});
        },
        1000);
    ASSERT_EQ(collection.rejected.size(), 3u) << "a datagram without a sender is still one";
    EXPECT_EQ(collection.rejected[1].reason, RejectReason::Oversized);
    EXPECT_EQ(collection.rejected[1].length, RECEIVE_BUFFER_SIZE);
    EXPECT_EQ(collection.rejected[1].first_bytes.size(), REJECTED_BYTES_KEPT);
    EXPECT_EQ(collection.rejected[2].peer_address, "192.0.2.20");
}

TEST(CollectFromAllTest, AFailingAddressIsReportedAndTheOthersStillCollect) {
    int created = 0;
    std::mutex mutex;
    const Collection collection = CollectFromAll(
        Locals(3),
        [&] {
            const std::lock_guard lock(mutex);
            return std::make_unique<ScriptedEndpoint>(
                std::vector<Datagram>{{ReceiveOutcome::Received, 1, "192.0.2.20", DISCOVERY_PORT}},
                created++ == 1);
        },
        1000);
    EXPECT_EQ(collection.rejected.size(), 2u);
    ASSERT_EQ(collection.failures.size(), 1u);
    EXPECT_EQ(collection.failures[0].message, "bind 192.0.2.2: Cannot assign requested address");
}

// `count` datagrams, one every `gap` on a fake clock; a wait shorter than the gap times out.
class StreamEndpoint final : public UdpEndpoint {
public:
    // CLOCK belongs to the test and is moved on by the receives, so no real time has to pass.
    StreamEndpoint(std::size_t count, std::chrono::microseconds gap,
                   std::chrono::steady_clock::time_point& clock)
        : left_(count), gap_(gap), clock_(clock) {}
    void SetBoundIP(const std::string&) override {}
    void Broadcast(std::u16string_view, std::uint16_t) override {}
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        // With a gap longer than the wait, the whole wait passes and the datagram stays unsent.
        if (left_ == 0 || gap_ > std::chrono::milliseconds(timeout_ms)) {
            clock_ += std::chrono::milliseconds(timeout_ms);
            return {};
        }
        --left_;
        clock_ += gap_;
        buffer[0] = 'x';
        return {ReceiveOutcome::Received, 1, "192.0.2.66", 9};
    }

private:
    std::size_t left_;
    std::chrono::microseconds gap_;
    std::chrono::steady_clock::time_point& clock_;
};

std::size_t KeptSizeOf(const Collection& collection) {
    std::size_t size = 0;
    for (const Arrival& arrival : collection.arrivals)
        size += KeptSize(arrival);
    for (const Rejection& rejection : collection.rejected)
        size += KeptSize(rejection);
    return size;
}

struct LimitCase {
    const char* name;
    std::size_t count;
    std::chrono::microseconds gap;
    std::size_t kept_bytes;
    std::size_t read; // datagrams read, kept or not
    bool time_limit;  // the collection was cut at its limit
    bool all_kept;    // the budget held them all
};

TEST(CollectFromAllTest, AnAddressesCollectionEndsAtItsLimitAndKeepsAtMostTheBudget) {
    using std::chrono::microseconds;
    // A few hundred of the stream's one-byte rejections.
    constexpr std::size_t SMALL = 64 * 1024;
    const LimitCase cases[] = {
        {"silence within the limit ends it as ever", 5, microseconds(900'000), SCAN_KEPT_BYTES, 5,
         false, true},
        {"one every 500 ms is cut after ten silences", 1000, microseconds(500'000), SCAN_KEPT_BYTES,
         20, true, true},
        {"one every 300 ms is cut while it waits on the limit", 1000, microseconds(300'000),
         SCAN_KEPT_BYTES, 33, true, true},
        {"a quick flood past the budget is counted", 5000, microseconds(0), SMALL, 5000, false,
         false},
        {"a flood that lasts meets both", 100'000, microseconds(1000), SMALL, 10'000, true, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::chrono::steady_clock::time_point clock{};
        const Collection collection = CollectFromAll(
            Locals(1), [&] { return std::make_unique<StreamEndpoint>(c.count, c.gap, clock); },
            1000, [&clock] { return clock; }, {}, c.kept_bytes);
        const std::size_t kept = collection.arrivals.size() + collection.rejected.size();
        const std::size_t not_kept =
            collection.overruns.empty() ? 0 : collection.overruns[0].not_kept;
        EXPECT_EQ(kept + not_kept, c.read);
        EXPECT_EQ(not_kept == 0, c.all_kept);
        EXPECT_LE(KeptSizeOf(collection), c.kept_bytes);
        ASSERT_EQ(collection.overruns.size(), c.time_limit || !c.all_kept ? 1u : 0u);
        if (!collection.overruns.empty()) {
            EXPECT_EQ(collection.overruns[0].time_limit, c.time_limit);
        }
    }
}

std::string PlantMac(std::size_t address, std::size_t n) {
    char mac[32];
    std::snprintf(mac, sizeof mac, "02-00-00-%02zX-%02zX-%02zX", address, n >> 8, n & 0xFF);
    return mac;
}

// Heard from 192.0.2.N: CARDS real cards answer first, then a stranger floods the address with
// `flood` datagrams made by `stray`, as fast as they can be read.
class FloodedEndpoint final : public UdpEndpoint {
public:
    static constexpr std::size_t CARDS = 3;

    FloodedEndpoint(std::size_t flood,
                    std::function<Bytes(std::size_t address, std::size_t n)> stray)
        : flood_(flood), stray_(std::move(stray)) {}
    void SetBoundIP(const std::string& address) override {
        address_ = std::stoul(address.substr(address.rfind('.') + 1));
    }
    void Broadcast(std::u16string_view, std::uint16_t) override {}
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int) override {
        if (sent_ == CARDS + flood_)
            return {};
        const std::size_t n = sent_++;
        const Bytes bytes =
            n < CARDS ? EncodeWire(DecodeWireText(CardReply(PlantMac(address_, n), "10.0.0.1")))
                      : stray_(address_, n);
        const std::size_t length = std::min(bytes.size(), buffer.size());
        std::copy_n(bytes.begin(), length, buffer.begin());
        return {bytes.size() > buffer.size() ? ReceiveOutcome::Oversized : ReceiveOutcome::Received,
                length, n < CARDS ? "10.0.0.1" : "192.0.2.250", DISCOVERY_PORT};
    }

private:
    std::size_t flood_;
    std::function<Bytes(std::size_t, std::size_t)> stray_;
    std::size_t address_ = 0;
    std::size_t sent_ = 0;
};

// The costliest stranger: replies of nearly 8 KiB, each with a MAC of its own.
Bytes LongReply(std::size_t address, std::size_t n) {
    return EncodeWire(DecodeWireText(CardReply(PlantMac(address, n), "10.0.0.1") +
                                     ";HN = " + std::string(8000, 'h')));
}

Bytes Junk(std::size_t, std::size_t n) {
    return Bytes(RECEIVE_BUFFER_SIZE, static_cast<std::uint8_t>('a' + n % 26));
}

struct FloodCase {
    const char* name;
    std::size_t addresses;
    std::size_t flood; // datagrams on each address
    Bytes (*stray)(std::size_t, std::size_t);
    std::size_t kept_bytes;
    bool all_kept;
};

TEST(CollectFromAllTest, AFloodOnEveryAddressKeepsTheScansBudgetInAllAndTheCardsThatCameFirst) {
    constexpr std::size_t BUDGET = 4 << 20;
    const FloodCase cases[] = {
        {"long replies on two addresses", 2, 400, LongReply, BUDGET, false},
        {"long replies on sixteen addresses keep no more", 16, 400, LongReply, BUDGET, false},
        // 16 x 400 whole datagrams would be 50 MiB; what their reports need is a small part.
        {"junk on sixteen addresses is kept as its reports need it", 16, 400, Junk, BUDGET, true},
        {"junk past a budget it fills is counted", 16, 400, Junk, 256 * 1024, false},
    };
    for (const FloodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto locals = Locals(c.addresses);
        Collection collection = CollectFromAll(
            locals, [&] { return std::make_unique<FloodedEndpoint>(c.flood, c.stray); }, 1000,
            std::chrono::steady_clock::now, {}, c.kept_bytes);
        EXPECT_LE(KeptSizeOf(collection), c.kept_bytes);
        EXPECT_TRUE(collection.failures.empty());

        std::vector<std::size_t> seen(c.addresses);
        for (const Arrival& arrival : collection.arrivals)
            ++seen[arrival.local_index];
        for (const Rejection& rejection : collection.rejected) {
            ++seen[rejection.local_index];
            EXPECT_EQ(rejection.length, RECEIVE_BUFFER_SIZE);
            EXPECT_EQ(rejection.first_bytes.size(), REJECTED_BYTES_KEPT);
        }
        for (const CollectionOverrun& overrun : collection.overruns) {
            EXPECT_FALSE(overrun.time_limit);
            seen[overrun.local_index] += overrun.not_kept;
        }
        EXPECT_EQ(collection.overruns.empty(), c.all_kept);
        for (std::size_t k = 0; k < c.addresses; ++k)
            EXPECT_EQ(seen[k], FloodedEndpoint::CARDS + c.flood)
                << "address " << k << ": every datagram kept or counted";

        const ScanResult result = MergeArrivals(locals, std::move(collection));
        const CardLookup lookup(result);
        for (std::size_t k = 0; k < c.addresses; ++k)
            for (std::size_t n = 0; n < FloodedEndpoint::CARDS; ++n)
                EXPECT_NE(lookup.Find(DecodeWireText(PlantMac(k + 1, n))), nullptr)
                    << "address " << k << ", card " << n << ": it answered before the flood";
    }
}

} // namespace
} // namespace norvane::commission
