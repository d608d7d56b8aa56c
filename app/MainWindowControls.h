#pragma once

#include "Anybus.h"

#include <string>

namespace norvane {

enum class MainButton { Scan, Edit, View };

// What the main window's logic asks of a front-end's window. Rows follow the grid's own
// numbering: row 0 is the header, so the row count includes it.
class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;

    virtual void SetButtonVisible(MainButton button, bool visible) = 0;
    // Changes made here select nothing and run no selection handler.
    virtual void SetGridRowCount(int rows) = 0;
    virtual void SetGridCell(int column, int row, const std::u16string& text) = 0;
    // Highlights `row` as the grid's current row, or no row for 0. It selects nothing and runs
    // no selection handler.
    virtual void SetCurrentRow(int row) = 0;
    virtual void SetStatusTimerEnabled(bool enabled) = 0;
    virtual void SetProgressBarVisible(bool visible) = 0;
    virtual int ProgressPosition() const = 0;
    virtual void SetProgressPosition(int position) = 0;
    // Lets pending window events run, and returns when none is left.
    virtual void ProcessMessages() = 0;
    // Repaints the window at once.
    virtual void Refresh() = 0;
    // Shows the configure dialog on the entry modally and destroys it; gives its result.
    virtual int ShowConfigureDialog(Anybus& entry) = 0;
    // Shows the help window modally and destroys it.
    virtual void ShowHelp() = 0;
    // Asks the desktop to open the URL; false when it could not.
    virtual bool OpenUrl(const std::u16string& url) = 0;
    // The "Browser Error" box, modal.
    virtual void ShowBrowserError() = 0;
    // Closes the window, which ends the program; it asks CloseQuery again.
    virtual void CloseWindow() = 0;
};

} // namespace norvane
