#pragma once

#include "Anybus.h"
#include "CycleWindow.h"
#include "Network.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace norvane::lab {

// A window without a screen for scans over real sockets: it keeps the grid's cells and the
// largest row count and row it was given, and its Scan runs a real scan into `devices`.
class LabWindow : public CycleWindow {
public:
    LabWindow(DeviceTable& devices, const Network& network)
        : devices_(devices), network_(network) {}

    // How long the first event point of each scan blocks, as a window's first repaint may.
    std::chrono::milliseconds first_events_stall{0};

    void SetScanButtonVisible(bool) override {}
    void SetEditButtonVisible(bool) override {}
    void SetViewButtonVisible(bool) override {}
    void ClearRowSelection() override {}
    void SetGridRowCount(int rows) override;
    void SetGridCell(int column, int row, const std::u16string& text) override;
    void SetStatusTimerEnabled(bool) override {}
    void HideProgressBar() override {}
    void SelectCell(int, int) override {}
    void ProcessMessages() override;
    void Refresh() override {}
    void Pause(int ms) override;
    void Scan() override;

    // Runs one scan; the running count it returns.
    std::size_t RunOneScan();

    std::vector<std::string> heard_on; // of the latest scan's cards
    int row_count = 0;
    int largest_row_count = 0;
    int largest_row_written = 0;
    std::map<std::pair<int, int>, std::u16string> cells; // (column, row)

private:
    DeviceTable& devices_;
    const Network& network_;
    bool stalled_ = false;
};

} // namespace norvane::lab
