#include "SlicedWait.h"

#include <algorithm>
#include <cstdint>

namespace norvane {

SlicedWait::SlicedWait(const CollectionDeadline& deadline, Clock::time_point start, int silence_ms)
    : deadline_(deadline), silence_end_(start + std::chrono::milliseconds(silence_ms)) {}

int SlicedWait::NextSliceMs(Clock::time_point now) const {
    if (now >= silence_end_)
        return 0;
    // Rounded up, as the limit's wait is: a slice cut short by rounding would end the silence
    // early.
    const auto silence_left =
        std::chrono::ceil<std::chrono::milliseconds>(silence_end_ - now).count();
    return static_cast<int>(std::min<std::int64_t>(
        {silence_left, std::int64_t{deadline_.NextWaitMs(now)}, std::int64_t{EVENT_SLICE_MS}}));
}

} // namespace norvane
