#pragma once

namespace norvane {

// The scan's progress bar: its range, and the step of each tick of the timer that drives it.
inline constexpr int PROGRESS_MIN = 0;
inline constexpr int PROGRESS_MAX = 1000;
inline constexpr int PROGRESS_STEP = 10;
inline constexpr int STATUS_TIMER_INTERVAL_MS = 50;

// The position after one tick: one step on, and back to 0 on reaching the maximum, so a sweep
// shows 10, 20, ..., 990, 0 over 100 ticks and the next scan goes on from where this one stopped.
constexpr int NextProgressPosition(int position) {
    const int next = position + PROGRESS_STEP;
    return next >= PROGRESS_MAX ? PROGRESS_MIN : next;
}

} // namespace norvane
