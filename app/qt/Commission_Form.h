#pragma once

#include "CommissionForm.h"

#include <QDialog>

class GuardedItemDelegate;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TickHeader;
class TIPAddressControl;

// Plans, checks, applies and verifies new settings for many cards at once over the shared
// commissioning rules: the cards of one scan, a strip that hands out settings, and the list.
class TCommissionF : public QDialog, private norvane::CommissionFormControls {
    Q_OBJECT

public:
    TCommissionF(QWidget* AOwner, norvane::commission::ScanResult scan,
                 norvane::commission::Lan lan);

    // Close, Esc and the close box: while Apply waits, the wait stops first.
    void reject() override;

    TIPAddressControl* First_Edit;
    QLineEdit* Step_Edit;
    TIPAddressControl* Mask_Edit;
    TIPAddressControl* Gateway_Edit;
    TIPAddressControl* Dns1_Edit;
    TIPAddressControl* Dns2_Edit;
    QCheckBox* Dhcp_CB;
    QLineEdit* HostNames_Edit;
    QPushButton* Fill_B;
    QTableWidget* Cards_List;
    QLineEdit* Password_Edit;
    QCheckBox* ChangePassword_CB;
    QLineEdit* NewPassword_Edit;
    QLabel* Status_Label;
    QProgressBar* Wait_Progress;
    QPushButton* Apply_B;
    QPushButton* Stop_B;
    QPushButton* Open_B;
    QPushButton* Save_B;
    QCheckBox* Assign_CB;
    QPushButton* Watch_B;
    QPushButton* SaveResults_B;
    QPushButton* Close_B;
    TickHeader* Cards_Heading;

protected:
    // Space ticks or clears the selected rows (the current one when none is), whichever cell is
    // current.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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

    QTableWidgetItem* Item(int column, int row);
    void ItemChanged(QTableWidgetItem* item);

    // Opens the list's editors and takes its ticks as the rules allow.
    GuardedItemDelegate* cells_ = nullptr;
    // Set while the rules write the list, whose changes are then no user's.
    bool writing_ = false;
    norvane::CommissionForm form_;
};
