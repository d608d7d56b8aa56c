#pragma once

#include "CycleWindow.h"
#include "Network.h"
#include "WireEncoding.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace norvane::testing {

// Window and network write to one log, so a test sees how their calls interleave.
using Log = std::vector<std::string>;

class FakeWindow : public CycleWindow {
public:
    explicit FakeWindow(Log& log) : log_(log) {}

    std::function<void()> on_events; // what a user does when events run

    void SetScanButtonVisible(bool v) override { log_.push_back(v ? "show Scan" : "hide Scan"); }
    void SetEditButtonVisible(bool v) override { log_.push_back(v ? "show Edit" : "hide Edit"); }
    void SetViewButtonVisible(bool v) override { log_.push_back(v ? "show View" : "hide View"); }
    void ClearRowSelection() override { log_.push_back("clear selection"); }
    void SetGridRowCount(int rows) override {
        row_count = rows;
        log_.push_back("rows " + std::to_string(rows));
    }
    void SetGridCell(int column, int row, const std::u16string& text) override {
        cells[{column, row}] = text;
    }
    void SetStatusTimerEnabled(bool on) override { log_.push_back(on ? "timer on" : "timer off"); }
    void HideProgressBar() override { log_.push_back("hide bar"); }
    void SelectCell(int column, int row) override {
        log_.push_back("select " + std::to_string(column) + "," + std::to_string(row));
    }
    void ProcessMessages() override {
        log_.push_back("events");
        if (on_events)
            on_events();
    }
    void Refresh() override { log_.push_back("refresh"); }
    void Pause(int ms) override { log_.push_back("pause " + std::to_string(ms)); }
    void Scan() override { log_.push_back("scan"); }

    std::u16string Cell(int column, int row) const {
        const auto found = cells.find({column, row});
        return found == cells.end() ? u"<unset>" : found->second;
    }

    int row_count = -1;
    std::map<std::pair<int, int>, std::u16string> cells;

private:
    Log& log_;
};

// One scripted arrival: bytes (oversized: the part that fit in the buffer), or a failure;
// after_ms after the endpoint began waiting for it (its waits since the last arrival add up),
// on the fake clock.
struct Arrival {
    Bytes bytes;
    bool oversized = false;
    bool fails = false;
    int after_ms = 0;
};

inline Arrival Reply(std::u16string_view text, int after_ms = 0) {
    return {EncodeWire(text), false, false, after_ms};
}

class FakeEndpoint : public UdpEndpoint {
public:
    FakeEndpoint(Log& log, std::map<std::string, std::vector<Arrival>>& script,
                 std::vector<const std::uint8_t*>& buffers, std::chrono::milliseconds& clock,
                 bool fail_broadcast)
        : log_(log), script_(script), buffers_(buffers), clock_(clock),
          fail_broadcast_(fail_broadcast) {
        log_.push_back("create");
    }
    ~FakeEndpoint() override { log_.push_back("release"); }

    void SetBoundIP(const std::string& address) override {
        address_ = address;
        log_.push_back("bind " + address);
    }
    void Broadcast(std::u16string_view text, std::uint16_t port) override {
        if (fail_broadcast_)
            throw TransportError("Network is unreachable");
        log_.push_back("broadcast " + EncodeWireText(text) + " :" + std::to_string(port));
    }
    Datagram ReceiveBuffer(std::span<std::uint8_t> buffer, int timeout_ms) override {
        log_.push_back("wait " + std::to_string(timeout_ms));
        buffers_.push_back(buffer.data());
        std::vector<Arrival>& queue = script_[address_];
        // What does not come within the wait stays for the next one.
        if (queue.empty() || queue.front().after_ms > waited_ms_ + timeout_ms) {
            waited_ms_ += timeout_ms;
            clock_ += std::chrono::milliseconds(timeout_ms);
            return {};
        }
        const Arrival arrival = queue.front();
        queue.erase(queue.begin());
        clock_ += std::chrono::milliseconds(std::max(0, arrival.after_ms - waited_ms_));
        waited_ms_ = 0;
        if (arrival.fails)
            throw TransportError("Bad file descriptor");
        // An oversized datagram still fills the buffer, as a truncated read does.
        std::copy(arrival.bytes.begin(), arrival.bytes.end(), buffer.begin());
        return {arrival.oversized ? ReceiveOutcome::Oversized : ReceiveOutcome::Received,
                arrival.bytes.size(), "192.0.2.100", 3250};
    }

private:
    Log& log_;
    std::map<std::string, std::vector<Arrival>>& script_;
    std::vector<const std::uint8_t*>& buffers_;
    std::chrono::milliseconds& clock_;
    bool fail_broadcast_;
    std::string address_;
    int waited_ms_ = 0; // since the last arrival
};

// Local addresses and, for each, the datagrams its endpoint will receive in order. Its clock
// moves only as the endpoints wait.
struct FakeNetwork {
    explicit FakeNetwork(Log& log, std::vector<std::string> addresses = {})
        : log(log), addresses(std::move(addresses)) {}

    Log& log;
    std::vector<std::string> addresses;
    std::map<std::string, std::vector<Arrival>> script;
    std::vector<const std::uint8_t*> buffers_used;
    int failing_broadcast = -1; // index of the endpoint whose broadcast fails
    int endpoints_created = 0;
    std::chrono::milliseconds clock{0};

    Network AsNetwork() {
        return {[this] { return addresses; },
                [this]() -> std::unique_ptr<UdpEndpoint> {
                    const bool fail = endpoints_created++ == failing_broadcast;
                    return std::make_unique<FakeEndpoint>(log, script, buffers_used, clock, fail);
                },
                [this] { return std::chrono::steady_clock::time_point(clock); }};
    }
};

// The local address that each configure command in the log was broadcast from, in order.
inline std::vector<std::string> ConfigureSenders(const Log& log) {
    std::vector<std::string> senders;
    std::string bound;
    for (const std::string& line : log) {
        if (line.starts_with("bind "))
            bound = line.substr(std::strlen("bind "));
        else if (line.starts_with("broadcast Configure: "))
            senders.push_back(bound);
    }
    return senders;
}

} // namespace norvane::testing
