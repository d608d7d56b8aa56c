#pragma once

#include "Button.h"
#include "Form.h"
#include "ListView.h"
#include "MainWindowControls.h"
#include "MainWindowLogic.h"
#include "Network.h"
#include "ProgressBar.h"

#include <span>

// A command of the grid's menus and its caption.
struct GridCommand;

// The main window: the cards of the latest scan in a list view and the buttons that scan,
// edit, view, help and exit, over the shared main window logic.
class TMainF : public norvane::windows::Form, private norvane::MainWindowControls {
public:
    explicit TMainF(norvane::Network network = norvane::SystemNetwork());

    // Runs the first scan, then shows the window with its result, as `show_command` asks
    // (the command the program was started with: a shortcut may ask for it minimised).
    void Show(int show_command);

    norvane::MainWindowLogic& Logic() { return logic_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM w, LPARAM l) override;
    void OnCommand(int id, int code, HWND from) override;
    LRESULT OnNotify(const NMHDR* header) override;
    void OnClose() override;
    void OnDpiChanged() override;
    void OnResize() override;

    void SetButtonVisible(norvane::MainButton button, bool visible) override;
    void SetGridRowCount(int rows) override;
    void SetGridCell(int column, int row, const std::u16string& text) override;
    void SetCurrentRow(int row) override;
    void SetStatusTimerEnabled(bool enabled) override;
    void SetProgressBarVisible(bool visible) override;
    int ProgressPosition() const override;
    void SetProgressPosition(int position) override;
    void ProcessMessages() override;
    void Refresh() override;
    int ShowConfigureDialog(norvane::Anybus& entry) override;
    void ShowHelp() override;
    bool OpenUrl(const std::u16string& url) override;
    void ShowBrowserError() override;
    void CloseWindow() override;

    // The grid's commands, in the grid's context menu and the system menu: "Commission Cards…"
    // and "Save List…" wait for the end of a scan, "Copy" for a selected card.
    void AddGridCommands(HMENU menu, std::span<const GridCommand> commands) const;
    void EnableGridCommands(HMENU menu) const;
    void RunGridCommand(UINT id);
    // At the pointer, or for the keyboard (`at` -1, -1) at the selected row.
    void ShowGridMenu(LPARAM at);
    // "Commission Cards…": the window on the latest scan's cards, then a scan when it closes.
    void OpenCommission();
    void SaveList();
    // "Copy": the selected row as the shared layer writes it for a spreadsheet, on the clipboard.
    void CopyRow() const;
    void SetGridGeometry();
    void AddGridHint();
    // A double click on the header, which the list view keeps to itself.
    static LRESULT CALLBACK HeaderProcedure(HWND header, UINT message, WPARAM w, LPARAM l,
                                            UINT_PTR id, DWORD_PTR data);

    norvane::windows::Button Scan_B;
    norvane::windows::ListView StringGrid1;
    norvane::windows::Button Close_B;
    norvane::windows::Button view_B;
    norvane::windows::Button Button1;
    norvane::windows::Button edit_B;
    norvane::windows::ProgressBar ProgressBar1;
    // Rows and cells set by the program select nothing.
    bool setting_rows_ = false;
    norvane::MainWindowLogic logic_;
};
