#pragma once

#include "Commands.h"
#include "MakePlan.h"
#include "WatchEvent.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace norvane::commission {

// What a watch hands out to the cards that appear, as `plan` and the commissioning window's
// strip hand it out.
struct HandOut {
    // The range, mask, gateway and host names; first_number is the first card's number.
    PlanRequest request;
    // Only cards that appear reporting this IP address (their factory address) are handed one.
    std::optional<std::u16string> only_ip;
    // The current password of a card that reports one; without it such a card gets nothing.
    PasswordLookup password;
    int wait_ms = 30000; // how long after its command a card that has not answered is awaited
};

// One new card's turn: the row it was handed, or why it was handed none.
struct HandedOut {
    const ScannedCard* card = nullptr;
    std::optional<Assignment> assignment;
    Words refusal; // when no row could be made
};

// Hands new cards the next address and host name, one at a time in the order given, sends each
// its command (the one apply sends for that row) from the address it was heard on, and judges
// each on its first answer in a round that began SETTLE_PAUSE_MS or more after the command.
class Assigner {
public:
    using Clock = std::chrono::steady_clock;

    explicit Assigner(HandOut handout);

    // Whether a card that has just appeared is one to hand out to.
    bool Wants(const Anybus& card) const;

    // The rows for `fresh`, cards of `round` in the order their answers arrived, and their
    // commands sent at `now`. `elsewhere` are the other cards this watch has seen, not heard in
    // this round: their addresses are held as the round's cards' are, and so are the addresses
    // handed out and still awaited.
    std::vector<HandedOut> HandOutTo(const ScanResult& round,
                                     const std::vector<const ScannedCard*>& fresh,
                                     const std::vector<ScannedCard>& elsewhere,
                                     const EndpointFactory& create_endpoint, Clock::time_point now);

    // The assignments whose result `round`, which began at `started`, settles; `now` is when it
    // ended.
    std::vector<Assignment> Check(const ScanResult& round, Clock::time_point started,
                                  Clock::time_point now);

    // Every assignment still awaited, as NotHeardYet: the watch has stopped.
    std::vector<Assignment> Stop();

    std::size_t Awaited() const { return awaited_.size(); }

private:
    struct Awaiting {
        Assignment assignment;
        Anybus sent; // what the command set: what the card must report
        Clock::time_point sent_at;
    };

    HandedOut MakeRow(ScanResult& context, const ScannedCard& card, bool order_uncertain);
    HandedOut Send(ScanResult& context, HandedOut handed, const EndpointFactory& create_endpoint,
                   Clock::time_point now);

    HandOut handout_;
    std::uint32_t next_; // the next address to try
    std::uint32_t last_; // the range's end, once the first hand-out has fixed it
    bool exhausted_ = false;
    std::size_t next_number_;
    std::vector<Awaiting> awaited_;
};

} // namespace norvane::commission
