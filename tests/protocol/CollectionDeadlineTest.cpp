#include "CollectionDeadline.h"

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
    const CollectionDeadline::Clock::time_point request{milliseconds(5000)};
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CollectionDeadline(request, c.silence_ms).NextWaitMs(request + c.since_request),
                  c.wait_ms);
    }
}

} // namespace
} // namespace norvane
