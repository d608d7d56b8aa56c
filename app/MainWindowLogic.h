#pragma once

#include "Anybus.h"
#include "CycleWindow.h"
#include "Lan.h"
#include "MainWindowControls.h"
#include "Network.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norvane {

// What the main window does, whatever draws it: the device table and the selection, the
// handlers of its controls, and the scan and configure cycles run on its controls. Exceptions
// of the network leave the handlers, the window idle again, for the front-end's error box.
class MainWindowLogic : private CycleWindow {
public:
    // `pause` blocks without running window events (norvane::Pause unless a test says).
    MainWindowLogic(MainWindowControls& controls, Network network,
                    std::function<void(int ms)> pause = nullptr);

    // The built window's state: the header row and one empty row; "Edit", "View" and the
    // progress bar hidden.
    void Initialise();

    // Just before the window is first seen: the whole first scan.
    void FormShow();
    // No scan starts inside another; "Edit" waits for the end of a scan.
    void Scan_BClick();
    // A row the user selected, or the first row at the end of a scan; a row without a card
    // selects nothing. Rows 1 to the count of cards the latest scan admitted hold cards, whatever
    // their cells show.
    void StringGrid1SelectCell(int column, int row);
    // The double click and "Edit": the dialog on the selected card, and after "Set" the
    // configure cycle. Nothing while a cycle runs or with no card selected. A command with a
    // password goes only from the address the card was heard on. When the cycle fails before a
    // scan has rebuilt the table (that address gone, or a send failed), the entry gets back the
    // values it had before "Set".
    void StringGrid1DblClick();
    void view_BClick();
    void Contents1Click();
    // "Exit" and the close box: true when the window may close now. Asked during a cycle, the
    // window closes when the cycle has returned.
    bool CloseQuery();
    void status_TimerTimer();
    // "Commission Cards…" serves while no scan or configure cycle runs.
    bool CommissionAvailable() const { return !scanning_ && !configuring_; }
    // The "Commission Cards" window has closed: a scan shows what the cards now report.
    void CommissionClosed() { Scan_BClick(); }
    // The latest scan as the commissioning core takes it (LatestScan), with the addresses to scan
    // from (ListLocalInterfaces) and every address of this computer.
    commission::ScanResult LatestScanResult(std::vector<LocalInterface> locals,
                                            std::vector<LocalInterface> own) const;
    // The networks that the "Commission Cards" window applies on: the scan's addresses, this
    // window's sockets, and `own_addresses` for every address of this computer.
    commission::Lan CommissionLan(const commission::ScanResult& scan,
                                  std::function<std::vector<LocalInterface>()> own_addresses) const;
    // "Save List…": the scan's cards as norvane-cli export writes them.
    static std::string CardList(const commission::ScanResult& scan);
    // "Copy": the selected card's row as the grid shows it, each cell guarded for a spreadsheet
    // (PastedSpreadsheetRow), in UTF-8; nothing with no card selected.
    std::optional<std::string> CopiedRow() const;

    DeviceTable& devices() { return devices_; }
    // For each card of the latest scan, the local address its first reply was heard on.
    const std::vector<std::string>& heard_on() const { return heard_on_; }
    bool row_selected() const { return row_selected_; }
    int selected_index() const { return selected_index_; }
    bool scanning() const { return scanning_; }

private:
    void SetScanButtonVisible(bool visible) override;
    void SetEditButtonVisible(bool visible) override;
    void SetViewButtonVisible(bool visible) override;
    void ClearRowSelection() override;
    void SetGridRowCount(int rows) override;
    void SetGridCell(int column, int row, const std::u16string& text) override;
    void SetStatusTimerEnabled(bool enabled) override;
    void HideProgressBar() override;
    void SelectCell(int column, int row) override;
    void ProcessMessages() override;
    void Refresh() override;
    void Pause(int ms) override;
    void Scan() override;

    void CloseIfAsked();
    bool RowIsCard(int row) const;
    // The grid's highlighted row is the selected card's, or none with no card selected.
    void HighlightSelection();

    MainWindowControls& controls_;
    Network network_;
    std::function<void(int)> pause_;
    DeviceTable devices_{};
    std::vector<std::string> heard_on_;
    bool row_selected_ = false;
    int selected_index_ = 0;
    bool scanning_ = false;
    bool configuring_ = false;
    bool close_asked_ = false;
    unsigned scans_started_ = 0;
};

} // namespace norvane
