/*
 * Checks how long a collection may go on waiting, with made-up time points in place of a running
 * clock. CollectionDeadline gives the next wait: the silence, or what is left until ten silences
 * after the request if that is less. SlicedWait cuts one such wait into slices of at most 50 ms
 * and obeys the same deadline.
 */
#include "CollectionDeadline.h"

#include "SlicedWait.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct WaitCase {
    const char* name;
    int silence_ms;
    microseconds since_request;
    int wait_ms;
};

// What is left is rounded up: at 9,999,001 microseconds 999 remain, which gives 1 ms. Rounding
// down would give 0 and end the collection before its limit. Past the limit the result stays 0 and
// does not go negative.
TEST(CollectionDeadline, EachWaitIsTheSilenceUntilTheLimitIsNearer) {
    const WaitCase cases[] = {
        {"at the request", 1000, microseconds(0), 1000},
        {"one silence before the limit", 1000, milliseconds(9000), 1000},
        {"less than a silence left", 1000, milliseconds(9600), 400},
        {"part of a millisecond left counts as one", 1000, microseconds(9'999'001), 1},
        {"at the limit", 1000, milliseconds(10000), 0},
        {"past the limit", 1000, milliseconds(12345), 0},
        {"the limit follows a longer silence", 60000, milliseconds(590000), 10000},
        {"and a shorter one", 100, milliseconds(999), 1},
    };
    // A request time other than zero makes a calculation that forgets to subtract it fail.
    const CollectionDeadline::Clock::time_point request{milliseconds(5000)};
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CollectionDeadline(request, c.silence_ms).NextWaitMs(request + c.since_request),
                  c.wait_ms);
    }
}

struct SliceCase {
    const char* name;
    microseconds wait_began; // after the request
    microseconds now;        // after the request
    int slice_ms;
};

TEST(SlicedWait, EachSliceIsAtMostFiftyMsAndEndsAtTheSilenceOrTheLimit) {
    const SliceCase cases[] = {
        {"at the wait's start", milliseconds(0), milliseconds(0), 50},
        {"more than a slice of the silence left", milliseconds(0), milliseconds(940), 50},
        {"less than a slice of the silence left", milliseconds(0), milliseconds(970), 30},
        {"part of a millisecond of the silence left counts as one", milliseconds(0),
         microseconds(999'001), 1},
        {"at the silence's end", milliseconds(0), milliseconds(1000), 0},
        {"past it, as after a long run of events", milliseconds(0), milliseconds(15000), 0},
        {"the limit nearer than the silence's end", milliseconds(9500), milliseconds(9980), 20},
        {"at the limit", milliseconds(9500), milliseconds(10000), 0},
    };
    const SlicedWait::Clock::time_point request{milliseconds(5000)};
    // The limit falls 10,000 ms after the request. A wait of 1000 ms begun at 9500 would run to
    // 10,500, so at 9980 the slice is the 20 ms left to the limit, not 50.
    const CollectionDeadline deadline(request, 1000);
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlicedWait(deadline, request + c.wait_began, 1000).NextSliceMs(request + c.now),
                  c.slice_ms);
    }
}

} // namespace
} // namespace norvane
