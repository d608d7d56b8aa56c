#include "CollectionDeadline.h"

#include <algorithm>
#include <cstdint>

namespace norvane {

CollectionDeadline::CollectionDeadline(Clock::time_point request, int silence_ms)
    : limit_(request +
             std::chrono::milliseconds(std::int64_t{silence_ms} * COLLECTION_LIMIT_SILENCES)),
      silence_ms_(silence_ms) {}

int CollectionDeadline::NextWaitMs(Clock::time_point now) const {
    if (now >= limit_)
        return 0;
    // Rounded up: a wait cut short by rounding would end the collection before its limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit_ - now).count();
    return static_cast<int>(std::min<std::int64_t>(left, silence_ms_));
}

} // namespace norvane
