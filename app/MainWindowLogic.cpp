#include "MainWindowLogic.h"

#include "ConfigForm.h"
#include "ConfigureCycle.h"
#include "ExportPlan.h"
#include "GridColumns.h"
#include "LatestScan.h"
#include "PlanWriter.h"
#include "ProgressAnimation.h"
#include "ScanCycle.h"
#include "SpreadsheetText.h"
#include "TextConversion.h"
#include "Translation.h"
#include "WebPageUrl.h"

namespace norvane {
namespace {

// Runs `end` when the block is left, by return or by exception.
template <typename End> class OnExit {
public:
    explicit OnExit(End end) : end_(std::move(end)) {}
    ~OnExit() { end_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    End end_;
};

} // namespace

MainWindowLogic::MainWindowLogic(MainWindowControls& controls, Network network,
                                 std::function<void(int)> pause)
    : controls_(controls), network_(std::move(network)),
      pause_(pause ? std::move(pause) : [](int ms) { norvane::Pause(ms); }) {}

void MainWindowLogic::Initialise() {
    controls_.SetGridRowCount(2);
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        controls_.SetGridCell(
            static_cast<int>(column), 0,
            std::u16string(Translate(text_context::MAIN_WINDOW, GRID_COLUMNS[column].header)));
    HighlightSelection();
    controls_.SetButtonVisible(MainButton::View, false);
    controls_.SetButtonVisible(MainButton::Edit, false);
    controls_.SetProgressBarVisible(false);
}

void MainWindowLogic::FormShow() {
    Scan_BClick();
}

void MainWindowLogic::Scan_BClick() {
    if (scanning_)
        return;
    scanning_ = true;
    ++scans_started_;
    const OnExit end_scan([this] {
        scanning_ = false;
        controls_.SetButtonVisible(MainButton::Edit, row_selected_);
        CloseIfAsked();
    });
    RunScan(*this, devices_, heard_on_, network_);
}

void MainWindowLogic::StringGrid1SelectCell(int, int row) {
    if (!RowIsCard(row)) {
        row_selected_ = false;
        return;
    }
    row_selected_ = true;
    selected_index_ = row - 1;
    controls_.SetButtonVisible(MainButton::View, true);
    if (!scanning_)
        controls_.SetButtonVisible(MainButton::Edit, true);
}

bool MainWindowLogic::RowIsCard(int row) const {
    // The scan lists one address for each card it admitted, and those cards are rows 1 to n.
    return row >= 1 && static_cast<std::size_t>(row) <= heard_on_.size();
}

void MainWindowLogic::HighlightSelection() {
    controls_.SetCurrentRow(row_selected_ ? selected_index_ + 1 : 0);
}

void MainWindowLogic::StringGrid1DblClick() {
    if (!row_selected_ || scanning_ || configuring_)
        return;
    Anybus& entry = devices_[static_cast<std::size_t>(selected_index_)];
    // A copy: a scan that runs while the cycle lets events run rebuilds the list.
    const std::string entry_heard_on = heard_on_.at(static_cast<std::size_t>(selected_index_));
    const Anybus before_set = entry;
    if (controls_.ShowConfigureDialog(entry) != RESULT_OK)
        return;
    configuring_ = true;
    const unsigned scans_before = scans_started_;
    const OnExit end_cycle([this] {
        configuring_ = false;
        CloseIfAsked();
    });
    try {
        RunConfigureCycle(*this, entry, entry_heard_on, network_);
    } catch (...) {
        // Nothing or not everything was sent, and no scan has rebuilt the table since: the card
        // may never have had the values, so "View" and "Edit" must keep showing the ones it
        // reported.
        if (scans_started_ == scans_before)
            entry = before_set;
        throw;
    }
}

void MainWindowLogic::view_BClick() {
    if (!row_selected_)
        return;
    const std::optional<std::u16string> url =
        WebPageUrl(devices_[static_cast<std::size_t>(selected_index_)].ip);
    if (url && controls_.OpenUrl(*url))
        return;
    controls_.ShowBrowserError();
}

void MainWindowLogic::Contents1Click() {
    controls_.ShowHelp();
}

bool MainWindowLogic::CloseQuery() {
    if (scanning_ || configuring_) {
        close_asked_ = true;
        return false;
    }
    return true;
}

void MainWindowLogic::CloseIfAsked() {
    if (!close_asked_ || scanning_ || configuring_)
        return;
    close_asked_ = false;
    controls_.CloseWindow();
}

void MainWindowLogic::status_TimerTimer() {
    controls_.SetProgressBarVisible(true);
    controls_.SetProgressPosition(NextProgressPosition(controls_.ProgressPosition()));
    controls_.ProcessMessages();
}

void MainWindowLogic::SetScanButtonVisible(bool visible) {
    controls_.SetButtonVisible(MainButton::Scan, visible);
}

void MainWindowLogic::SetEditButtonVisible(bool visible) {
    controls_.SetButtonVisible(MainButton::Edit, visible);
}

void MainWindowLogic::SetViewButtonVisible(bool visible) {
    controls_.SetButtonVisible(MainButton::View, visible);
}

void MainWindowLogic::ClearRowSelection() {
    row_selected_ = false;
}

void MainWindowLogic::SetGridRowCount(int rows) {
    controls_.SetGridRowCount(rows);
    // The empty row clicked during a scan does not stay highlighted once a card is listed in it.
    HighlightSelection();
}

void MainWindowLogic::SetGridCell(int column, int row, const std::u16string& text) {
    controls_.SetGridCell(column, row, text);
}

void MainWindowLogic::SetStatusTimerEnabled(bool enabled) {
    controls_.SetStatusTimerEnabled(enabled);
}

void MainWindowLogic::HideProgressBar() {
    controls_.SetProgressBarVisible(false);
}

void MainWindowLogic::SelectCell(int column, int row) {
    StringGrid1SelectCell(column, row);
    HighlightSelection();
}

void MainWindowLogic::ProcessMessages() {
    controls_.ProcessMessages();
}

void MainWindowLogic::Refresh() {
    controls_.Refresh();
}

void MainWindowLogic::Pause(int ms) {
    pause_(ms);
}

void MainWindowLogic::Scan() {
    Scan_BClick();
}

commission::ScanResult MainWindowLogic::LatestScanResult(std::vector<LocalInterface> locals,
                                                         std::vector<LocalInterface> own) const {
    return LatestScan({devices_.data(), heard_on_.size()}, heard_on_, std::move(locals),
                      std::move(own));
}

commission::Lan
MainWindowLogic::CommissionLan(const commission::ScanResult& scan,
                               std::function<std::vector<LocalInterface>()> own_addresses) const {
    commission::Lan lan;
    lan.locals = scan.locals;
    lan.create_endpoint = network_.create_endpoint;
    lan.own_addresses = std::move(own_addresses);
    return lan;
}

std::string MainWindowLogic::CardList(const commission::ScanResult& scan) {
    return commission::WritePlan(commission::ExportPlan(scan).rows, commission::PlanFormat::Csv);
}

std::optional<std::string> MainWindowLogic::CopiedRow() const {
    if (!row_selected_)
        return std::nullopt;
    const Anybus& card = devices_[static_cast<std::size_t>(selected_index_)];
    std::vector<std::string> cells;
    for (std::u16string Anybus::*field : GRID_FIELDS)
        cells.push_back(commission::ToUtf8(card.*field));
    return commission::PastedSpreadsheetRow(cells);
}

} // namespace norvane
