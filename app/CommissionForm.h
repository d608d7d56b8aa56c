#pragma once

#include "Commands.h"
#include "CommissionFormControls.h"
#include "FirstAnswers.h"
#include "Lan.h"
#include "Plan.h"
#include "ReplyFields.h"
#include "ScanResult.h"
#include "Watch.h"

#include <chrono>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace norvane {

// The "Commission Cards" window's rules over its controls: the cards of one scan, the settings
// planned for the ticked ones, their conflicts, and applying them with the wait for their answers,
// all through the commissioning core, so that a plan here is what norvane-cli sends for it.
class CommissionForm {
public:
    // How long Apply waits for the cards to answer after their commands, and a watch for a card
    // assigned as it appeared.
    static constexpr int WAIT_MS = 30000;
    // The pause between a watch's rounds, as norvane-cli watch pauses.
    static constexpr int WATCH_INTERVAL_MS = 1000;

    // `scan` is the latest scan, whose cards the window lists; `lan` is what Apply scans on.
    CommissionForm(CommissionFormControls& controls, commission::ScanResult scan,
                   commission::Lan lan);

    // A row per card, none ticked, nothing planned.
    void Initialise();
    // Whether the user may change a cell of `column` now: the tick and the planned settings, and
    // none of them while Apply runs. A front-end starts no edit and takes no tick that this
    // refuses.
    bool CanEdit(CommissionColumn column) const;
    // Ticks and cells stand still while Apply runs.
    void RowTicked(int row, bool ticked);
    // Space on the selected rows: all of them ticked when any is not, else all cleared.
    void ToggleTicks(const std::vector<int>& rows);
    // The heading's tick box: every row, as ToggleTicks.
    void AllTicks_Click();
    // A planned cell typed over: empty keeps the card's value.
    void CellEdited(CommissionColumn column, int row, const std::u16string& text);
    // The strip's settings into the ticked rows, top to bottom.
    void Fill_BClick();
    // "New password" serves while "Change password" is ticked and the password fields serve.
    void ChangePassword_CBClick();
    void Apply_BClick();
    void StopWaiting_BClick();
    void OpenPlan_BClick();
    void SavePlan_BClick();
    // "Watch" scans round after round (commission::RunWatch) until "Stop Watching" (the same
    // button) or Close, the window's events running between slices: new cards are appended in
    // the order they appeared, and each row says "new", "gone" or "back". With "Assign as they
    // appear" ticked, each new card is handed the strip's next address and host name by the
    // library's Assigner, ticked, filled and sent its command at once, its result on its row.
    void Watch_BClick();
    // "Password" serves the cards a watch will assign.
    void AssignAsTheyAppear_CBClick();
    // The record of every card this window applied or assigned (commission::RecordLine), one
    // line for each card as it last went, in the order they went.
    void SaveResults_BClick();
    // Close: true when the window may close now. Asked while Apply waits or a watch runs, that
    // stops and the window closes when it has returned, also when it failed.
    bool CloseQuery();

    bool applying() const { return applying_; }
    bool watching() const { return watching_; }

private:
    // What a watch last said of a row's card.
    enum class Seen { Listed, New, Gone, Back };

    struct Row {
        bool ticked = false;
        std::map<const ReplyField*, std::u16string> planned; // by field; empty: kept
        std::u16string result;
        Seen seen = Seen::Listed;
    };

    // The strip's values as a plan's cells of their columns; the range when DHCP is off.
    struct Strip {
        std::map<const ReplyField*, std::u16string> values;
        std::optional<commission::HostNamePattern> pattern;
        std::optional<commission::PlanRequest> request;
    };

    // The ticked rows as a plan (line = row + 1), each row's conflicts and warnings in words.
    struct Review {
        std::vector<commission::PlanRow> plan;
        std::map<int, std::vector<std::u16string>> problems;
        std::map<int, std::vector<std::u16string>> warnings;
        std::vector<std::u16string> general; // the plan's, not one row's
        bool unreadable = false; // a value the card cannot take, or a MAC no plan can name
    };

    Review Reviewed() const;
    void ShowRow(int row, const Review& review);
    // Shows every row's cells and conflicts, and which buttons serve.
    void Refresh();
    void ShowPasswordFields();
    void ShowFirstProblem(const std::u16string& text);
    std::vector<int> TickedRows() const;
    void FillRows(const std::vector<int>& rows);
    // The strip read and checked; none, with the problem shown, when it does not read.
    std::optional<Strip> ReadStrip();
    // What the strip hands out to new cards; none, with the problem shown, when it cannot.
    std::optional<commission::HandOut> StripHandOut();
    void SetTicks(const std::vector<int>& rows);
    // The window's scan addresses that this computer still has: a watch's round scans these.
    std::vector<LocalInterface> WatchedLocals() const;
    void TakeWatchEvent(const commission::WatchEvent& event);
    // The card's row, appended when the list has none.
    int WatchedRow(const Anybus& card, const std::string& local_address);
    void ShowWatchStatus();
    void EndWatch();
    // `assignment` as the latest of its card in the record.
    void Record(commission::Assignment assignment, std::chrono::system_clock::time_point time);
    void RunApply(const commission::PlanCheck& check,
                  const std::vector<commission::Command>& commands);
    void ReportWait(const commission::WaitEvent& event);
    // What is known of each planned row when the wait failed after the commands: which were sent.
    void ShowFailedWait(const commission::PlanCheck& check,
                        const std::vector<commission::Command>& commands, const std::string& error);
    // Back to idle after Apply, closing the window when that was asked for meanwhile.
    void EndApply();

    CommissionFormControls& controls_;
    commission::ScanResult scan_; // each card as it last answered
    const commission::Lan lan_;
    std::vector<Row> rows_;
    bool applying_ = false;
    bool watching_ = false;
    commission::WatchCounts counts_;
    std::vector<std::string> left_; // local addresses a watch no longer scans
    std::u16string watch_status_;   // the status line's account of the watch, while it runs
    std::vector<std::pair<commission::Assignment, std::chrono::system_clock::time_point>> record_;
    bool close_asked_ = false;
    bool general_shown_ = false; // the status line shows the plan's own problems
    // The MACs whose commands went out in this Apply, once it has said so.
    std::optional<std::vector<std::u16string>> sent_;
    std::stop_source stop_;
};

} // namespace norvane
