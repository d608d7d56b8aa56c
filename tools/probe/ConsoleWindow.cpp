/*
 * Stands in for the main window by keeping button, timer, selection and cell values in memory as
 * the cycles set them. Most setters print nothing; Pause writes a line when called, and PrintGrid
 * and PrintState write the rest on request. Scan does nothing until `on_scan` is set.
 */
#include "ConsoleWindow.h"

#include "ConfigureCycle.h"
#include "DisplayText.h"

#include <thread>

namespace norvane::probe {

std::string Token(std::u16string_view text) {
    return EscapeForDisplay(text, " |\\");
}

void ConsoleWindow::SelectCell(int column, int row) {
    // As the main window's handler does for a row that shows a card.
    selected_ = std::to_string(column) + "," + std::to_string(row);
    edit_visible_ = view_visible_ = true;
}

void ConsoleWindow::ProcessMessages() {
    if (stalled_)
        return;
    // Set once and not reset, so only the first call in the window's life blocks.
    stalled_ = true;
    std::this_thread::sleep_for(first_events_stall);
}

void ConsoleWindow::Pause(int ms) {
    out_ << "pause: " << ms << '\n';
    norvane::Pause(ms);
}

void ConsoleWindow::Scan() {
    if (on_scan)
        on_scan();
}

void ConsoleWindow::PrintGrid() const {
    // Starts at 1 because row 0 is not a data row: a row count of 2 prints one row. A cell that
    // was not set prints as empty between its bars.
    for (int row = 1; row < row_count_; ++row) {
        out_ << "row " << row << ":";
        for (int column = 0; column < 7; ++column) {
            const auto cell = cells_.find({column, row});
            out_ << (column == 0 ? " " : "|") << (cell == cells_.end() ? "" : Token(cell->second));
        }
        out_ << '\n';
    }
}

void ConsoleWindow::PrintState() const {
    out_ << "window: " << (scan_visible_ && !timer_on_ ? "idle" : "busy")
         << " selected=" << selected_ << " edit=" << (edit_visible_ ? "shown" : "hidden")
         << " view=" << (view_visible_ ? "shown" : "hidden") << '\n';
}

} // namespace norvane::probe
