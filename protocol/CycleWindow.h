#pragma once

#include <string>

namespace norvane {

// The window operations that the scan and the configure cycle use. Rows and columns follow
// the grid's own numbering: row 0 is the header, so the row count includes it.
class CycleWindow {
public:
    virtual ~CycleWindow() = default;

    virtual void SetScanButtonVisible(bool visible) = 0;
    virtual void SetEditButtonVisible(bool visible) = 0;
    virtual void SetViewButtonVisible(bool visible) = 0;
    virtual void ClearRowSelection() = 0;
    virtual void SetGridRowCount(int rows) = 0;
    virtual void SetGridCell(int column, int row, const std::u16string& text) = 0;
    virtual void SetStatusTimerEnabled(bool enabled) = 0;
    virtual void HideProgressBar() = 0;
    // Selects the card in `row` as the user's selection does, the grid's highlighted row with it.
    virtual void SelectCell(int column, int row) = 0;
    // Lets pending window events run once.
    virtual void ProcessMessages() = 0;
    // Repaints the window at once.
    virtual void Refresh() = 0;
    // Blocks for ms milliseconds without running window events.
    virtual void Pause(int ms) = 0;
    // Runs a whole scan, as the Scan button does.
    virtual void Scan() = 0;
};

} // namespace norvane
