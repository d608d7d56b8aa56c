#pragma once

#include "Button.h"
#include "CommissionForm.h"
#include "Edit.h"
#include "Form.h"
#include "ListView.h"
#include "NativeAddressEntry.h"
#include "ProgressBar.h"
#include "ZOrder.h"

#include <array>
#include <memory>
#include <span>

// Plans, checks, applies and verifies new settings for many cards at once over the shared
// commissioning rules: the cards of one scan, a strip that hands out settings, and the list,
// whose planned cells are edited one at a time in an edit field laid over the cell.
class TCommissionF : public norvane::windows::Form, private norvane::CommissionFormControls {
public:
    TCommissionF(HWND AOwner, norvane::commission::ScanResult scan, norvane::commission::Lan lan);

private:
    LRESULT HandleMessage(UINT message, WPARAM w, LPARAM l) override;
    void OnCommand(int id, int code, HWND from) override;
    LRESULT OnNotify(const NMHDR* header) override;
    // Close, Esc and the close box: while Apply waits, the wait stops first.
    void OnClose() override;
    void OnDpiChanged() override;

    void SetRowCount(int rows) override;
    void SetCell(norvane::CommissionColumn column, int row, const std::u16string& text) override;
    void SetTicked(int row, bool ticked) override;
    void SetAllTicked(bool ticked) override;
    std::u16string StripText(norvane::StripField field) override;
    bool StripDhcpOn() const override;
    std::u16string Password() const override;
    bool ChangePasswordChecked() const override;
    std::u16string NewPassword() const override;
    void SetPasswordEnabled(bool enabled) override;
    void SetNewPasswordEnabled(bool enabled) override;
    void CommitCellEdit() override;
    void SetButtonEnabled(norvane::CommissionButton button, bool enabled) override;
    bool AssignAsTheyAppearChecked() const override;
    void SetWatching(bool watching) override;
    void SetStatus(const std::u16string& text) override;
    void SetProgressVisible(bool visible) override;
    void SetProgressPosition(int percent) override;
    void ShowProblem(const std::u16string& text) override;
    std::optional<std::u16string> AskOpenPlanPath() override;
    std::optional<std::u16string> AskSavePlanPath() override;
    std::optional<std::u16string> AskSaveResultsPath() override;
    void ProcessMessages() override;
    void CloseWindow() override;

    void AddColumns();
    void NameFields(std::span<const norvane::windows::MadeControl> labels);
    // The heading's tick box: the list's own tick images on the tick column's header.
    void ShowHeadingTick();
    // Tab goes through the controls in the design's order, and a label's access key reaches the
    // field after it.
    void PlaceInTabOrder(std::span<const norvane::windows::MadeControl> labels);
    // The cell editor over `column` of `row`; nothing for a column that is not planned.
    void BeginEdit(int row, norvane::CommissionColumn column);
    // Hides the editor; with `commit` its text becomes the cell's (CellEdited).
    void EndEdit(bool commit);
    // The planned column `step` places after (1) or before (-1) the one being edited, if any.
    void MoveEdit(int step);
    // Space ticks or clears the selected rows, Ctrl+A selects every row.
    static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                          DWORD_PTR data);
    static LRESULT CALLBACK EditorProcedure(HWND edit, UINT message, WPARAM w, LPARAM l,
                                            UINT_PTR id, DWORD_PTR data);

    std::array<std::unique_ptr<norvane::windows::NativeAddressEntry>, 5> entries_;
    norvane::windows::Edit Step_Edit;
    norvane::windows::Edit HostNames_Edit;
    norvane::windows::Button Dhcp_CB;
    norvane::windows::Button Fill_B;
    norvane::windows::ListView Cards_List;
    norvane::windows::Edit Cell_Edit;
    norvane::windows::Edit Password_Edit;
    norvane::windows::Button ChangePassword_CB;
    norvane::windows::Edit NewPassword_Edit;
    norvane::windows::Window Status_Label;
    norvane::windows::ProgressBar Wait_Progress;
    norvane::windows::Button Apply_B;
    norvane::windows::Button Stop_B;
    norvane::windows::Button Open_B;
    norvane::windows::Button Save_B;
    norvane::windows::Button Assign_CB;
    norvane::windows::Button Watch_B;
    norvane::windows::Button SaveResults_B;
    norvane::windows::Button Close_B;

    // Set while the rules write the list, whose changes are then no user's.
    bool writing_ = false;
    bool all_ticked_ = false;
    // The cell under the editor; row -1 while none is edited.
    int edit_row_ = -1;
    norvane::CommissionColumn edit_column_ = norvane::CommissionColumn::NewIp;
    norvane::CommissionForm form_;
};
