#pragma once

#include "Commands.h"
#include "CommissionFormControls.h"
#include "FirstAnswers.h"
#include "Lan.h"
#include "Plan.h"
#include "ReplyFields.h"
#include "ScanResult.h"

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
    // How long Apply waits for the cards to answer after their commands.
    static constexpr int WAIT_MS = 30000;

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
    // Close: true when the window may close now. Asked while Apply waits, the wait stops and the
    // window closes when Apply has returned, also when the wait failed.
    bool CloseQuery();

    bool applying() const { return applying_; }

private:
    struct Row {
        bool ticked = false;
        std::map<const ReplyField*, std::u16string> planned; // by field; empty: kept
        std::u16string result;
    };

    // The ticked rows as a plan (line = row + 1), each row's conflicts and warnings in words.
    struct Review {
        std::vector<commission::PlanRow> plan;
        std::map<int, std::vector<std::string>> problems;
        std::map<int, std::vector<std::string>> warnings;
        std::vector<std::string> general; // the plan's, not one row's
        bool unreadable = false;          // a value the card cannot take, or a MAC no plan can name
    };

    Review Reviewed() const;
    void ShowRow(int row, const Review& review);
    // Shows every row's cells and conflicts, and which buttons serve.
    void Refresh();
    void ShowPasswordFields();
    void ShowFirstProblem(const std::string& text);
    std::vector<int> TickedRows() const;
    void FillRows(const std::vector<int>& rows);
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
    bool close_asked_ = false;
    bool general_shown_ = false; // the status line shows the plan's own problems
    // The MACs whose commands went out in this Apply, once it has said so.
    std::optional<std::vector<std::u16string>> sent_;
    std::stop_source stop_;
};

} // namespace norvane
