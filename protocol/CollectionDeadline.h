#pragma once

#include <chrono>

namespace norvane {

// An address's collection ends at the latest this many silences after its request, however
// datagrams keep coming: any host that sees a request could otherwise hold a scan for ever by
// sending more often than the silence. Real cards come nowhere near it: 254 answer within 50 ms
// of the request, the 16,256 cards of a plant's 64 segments within 0.5 s, the slowest that the
// tests simulate (15 cards 100 ms apart) within 1.5 s. Ten silences, 10 s in the window, are six
// times that, and a stranger holds an address for no longer.
inline constexpr int COLLECTION_LIMIT_SILENCES = 10;

// Once the limit has passed, the window's scan still reads what is already queued, without
// waiting, up to this many datagrams: a modal window (help, a browser error) open across the
// limit must not lose the cards that answered while it was open. Twice a full table, every card
// of a segment and as many strays; a sender that keeps the queue full holds the scan for no more
// than this many reads.
inline constexpr int QUEUED_READS_PAST_LIMIT = 508;

// When one address's collection must end: after `silence_ms` without a datagram as ever, and
// at the latest COLLECTION_LIMIT_SILENCES silences after its request.
class CollectionDeadline {
public:
    using Clock = std::chrono::steady_clock;

    CollectionDeadline(Clock::time_point request, int silence_ms);

    // How long the next wait for a datagram may last, in milliseconds: the silence, or what is
    // left of the limit when that is less; 0 once the limit has passed, when the collection ends.
    int NextWaitMs(Clock::time_point now) const;

private:
    Clock::time_point limit_;
    int silence_ms_;
};

} // namespace norvane
