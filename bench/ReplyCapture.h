#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace norvane::bench {

// Watches every interface of the current network namespace, receive only, for UDP datagrams
// from the cards' port and keeps the kernel's arrival time of the last one: when a scan's
// last reply reached the machine, whatever the program under test makes of it.
class ReplyCapture {
public:
    ReplyCapture();
    ~ReplyCapture();
    ReplyCapture(const ReplyCapture&) = delete;
    ReplyCapture& operator=(const ReplyCapture&) = delete;

    // Ends the capture; the figures below are final afterwards.
    void Stop();

    std::size_t replies() const { return replies_; }
    // The capture socket's own losses: when not 0, the last arrival may be earlier than true.
    std::size_t dropped() const { return dropped_; }
    // On the system clock (as the kernel stamps packets); the epoch when nothing arrived.
    std::chrono::system_clock::time_point last_arrival() const { return last_arrival_; }

private:
    void Run();

    int fd_ = -1;
    std::atomic<bool> stopping_{false};
    std::size_t replies_ = 0;
    std::size_t dropped_ = 0;
    std::chrono::system_clock::time_point last_arrival_{};
    std::thread thread_;
};

} // namespace norvane::bench
