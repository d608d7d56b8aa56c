/*
 * Checks how long SlicedWait lets one slice of a wait last: the time left until the silence or the
 * overall limit ends, whichever is nearer, kept between 0 and 50 ms. Times are passed in, so
 * nothing sleeps.
 */
#include "SlicedWait.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct SliceCase {
    const char* name;
    microseconds wait_began; // after the request
    microseconds now;        // after the request
    // Rounded up: at 999,001 microseconds, 999 of the 1000 ms silence are left, which gives 1, so
    // the wait does not end early.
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
    const CollectionDeadline deadline(request, 1000);
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The silence runs from wait_began: begun at 9500 it would last until 10500, but the limit
        // at 10000 leaves 20 ms at 9980.
        EXPECT_EQ(SlicedWait(deadline, request + c.wait_began, 1000).NextSliceMs(request + c.now),
                  c.slice_ms);
    }
}

} // namespace
} // namespace norvane
