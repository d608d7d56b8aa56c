#pragma once

#include "CommissionColumn.h"

#include <optional>
#include <string>

namespace norvane {

// What the strip above the list hands out; each is read as its control's text.
enum class StripField { FirstAddress, Step, Mask, Gateway, Dns1, Dns2, HostNames };

// "Watch" is one button: its caption says "Stop Watching" while a watch runs (SetWatching).
// "Assign as they appear" is the tick box beside it.
enum class CommissionButton {
    Fill,
    Apply,
    StopWaiting,
    OpenPlan,
    SavePlan,
    Watch,
    AssignAsTheyAppear,
    SaveResults,
};

// The "Commission Cards" window's controls, as its rules use them. Rows are the list's own, from
// 0, without a header; the tick column shows the tick box and no text.
class CommissionFormControls {
public:
    virtual ~CommissionFormControls() = default;

    // Changes made here run no handler.
    virtual void SetRowCount(int rows) = 0;
    virtual void SetCell(CommissionColumn column, int row, const std::u16string& text) = 0;
    virtual void SetTicked(int row, bool ticked) = 0;
    // The tick box in the list's heading: on while every row is ticked.
    virtual void SetAllTicked(bool ticked) = 0;
    // Not const: reading an address entry takes over what the user typed into its boxes.
    virtual std::u16string StripText(StripField field) = 0;
    virtual bool StripDhcpOn() const = 0;
    // The masked fields: read when commands are made, never kept.
    virtual std::u16string Password() const = 0;
    virtual bool ChangePasswordChecked() const = 0;
    virtual std::u16string NewPassword() const = 0;
    // "Password" and "Change password".
    virtual void SetPasswordEnabled(bool enabled) = 0;
    virtual void SetNewPasswordEnabled(bool enabled) = 0;
    // Ends the typing into a cell, if any, as Return would: its text becomes the cell's.
    virtual void CommitCellEdit() = 0;
    virtual void SetButtonEnabled(CommissionButton button, bool enabled) = 0;
    virtual bool AssignAsTheyAppearChecked() const = 0;
    // "Watch" says "Stop Watching" while `watching`.
    virtual void SetWatching(bool watching) = 0;
    // The line under the list: what is awaited, cards a plan names that the scan did not hear.
    virtual void SetStatus(const std::u16string& text) = 0;
    virtual void SetProgressVisible(bool visible) = 0;
    // 0 to 100.
    virtual void SetProgressPosition(int percent) = 0;
    // A box with this text, modal, over the window.
    virtual void ShowProblem(const std::u16string& text) = 0;
    // The file dialogs: the chosen path, or none when cancelled.
    virtual std::optional<std::u16string> AskOpenPlanPath() = 0;
    virtual std::optional<std::u16string> AskSavePlanPath() = 0;
    virtual std::optional<std::u16string> AskSaveResultsPath() = 0;
    // Lets pending window events run, and returns when none is left.
    virtual void ProcessMessages() = 0;
    // Closes the window; it asks CloseQuery again.
    virtual void CloseWindow() = 0;
};

} // namespace norvane
