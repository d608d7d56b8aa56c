/*
 * Stores what a scan writes to the grid, keeps the highest row count and row seen across scans,
 * and blocks once per scan at the first ProcessMessages call.
 */
#include "LabWindow.h"

#include "ConfigureCycle.h"
#include "ScanCycle.h"

#include <algorithm>
#include <thread>

namespace norvane::lab {

void LabWindow::SetGridRowCount(int rows) {
    row_count = rows;
    largest_row_count = std::max(largest_row_count, rows);
}

void LabWindow::SetGridCell(int column, int row, const std::u16string& text) {
    largest_row_written = std::max(largest_row_written, row);
    cells[{column, row}] = text;
}

void LabWindow::ProcessMessages() {
    if (stalled_)
        return;
    stalled_ = true;
    std::this_thread::sleep_for(first_events_stall);
}

void LabWindow::Pause(int ms) {
    // Qualified, because a plain Pause would call this method again without end.
    norvane::Pause(ms);
}

void LabWindow::Scan() {
    RunOneScan();
}

std::size_t LabWindow::RunOneScan() {
    stalled_ = false;
    return RunScan(*this, devices_, heard_on, network_);
}

} // namespace norvane::lab
