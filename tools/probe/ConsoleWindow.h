#pragma once

#include "CycleWindow.h"

#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace norvane::probe {

// Text that stays one whitespace-free token: printable ASCII as is; space, '|', '\' and every
// other unit escaped (\xHH up to U+00FF, \uHHHH above).
std::string Token(std::u16string_view text);

// The window operations on a console: it keeps the state the cycles leave and prints the grid.
class ConsoleWindow : public CycleWindow {
public:
    explicit ConsoleWindow(std::ostream& out) : out_(out) {}

    std::function<void()> on_scan; // what Scan() runs
    // How long the first event point blocks, as a window's first repaint or a modal window
    // opened there may.
    std::chrono::milliseconds first_events_stall{0};

    void SetScanButtonVisible(bool visible) override { scan_visible_ = visible; }
    void SetEditButtonVisible(bool visible) override { edit_visible_ = visible; }
    void SetViewButtonVisible(bool visible) override { view_visible_ = visible; }
    void ClearRowSelection() override { selected_ = "none"; }
    void SetGridRowCount(int rows) override { row_count_ = rows; }
    void SetGridCell(int column, int row, const std::u16string& text) override {
        cells_[{column, row}] = text;
    }
    void SetStatusTimerEnabled(bool enabled) override { timer_on_ = enabled; }
    void HideProgressBar() override {}
    void SelectCell(int column, int row) override;
    void ProcessMessages() override;
    void Refresh() override {}
    void Pause(int ms) override;
    void Scan() override;

    // "row R: cell|cell|..." for every data row.
    void PrintGrid() const;
    // "window: idle|busy selected=..." where idle is the Scan button shown and the timer off.
    void PrintState() const;

private:
    std::ostream& out_;
    bool scan_visible_ = true;
    bool edit_visible_ = false;
    bool view_visible_ = false;
    bool timer_on_ = false;
    int row_count_ = 2;
    std::map<std::pair<int, int>, std::u16string> cells_;
    std::string selected_ = "none";
    bool stalled_ = false;
};

} // namespace norvane::probe
