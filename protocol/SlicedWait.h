#pragma once

#include "CollectionDeadline.h"

namespace norvane {

// The longest that a scan waits for a datagram before the window's events run again: the
// window's timer ticks every 50 ms, so its bar moves and it answers as it does when idle.
inline constexpr int EVENT_SLICE_MS = 50;

// One wait for an address's next datagram, cut into slices so that the window's events run
// between them. The silence is counted from the wait's start, the events' time included, as one
// uncut wait counted it; the collection's limit ends it as before.
class SlicedWait {
public:
    using Clock = CollectionDeadline::Clock;

    SlicedWait(const CollectionDeadline& deadline, Clock::time_point start, int silence_ms);

    // How long the next slice may wait, in milliseconds: at most EVENT_SLICE_MS and no further
    // than the silence's end or the limit; 0 once either has passed.
    int NextSliceMs(Clock::time_point now) const;

private:
    const CollectionDeadline& deadline_;
    Clock::time_point silence_end_;
};

} // namespace norvane
