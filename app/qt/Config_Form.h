#pragma once

#include "Anybus.h"
#include "ConfigForm.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TIPAddressControl;

// Edits the network settings of one card over the shared form rules: built on the record it
// fills its controls from; "Set" writes them all back and ends with 1, "Cancel" and the close
// box end with 2 and write nothing. The record must outlive the dialog.
class TConfigF : public QDialog, private norvane::ConfigFormControls {
    Q_OBJECT

public:
    TConfigF(QWidget* AOwner, norvane::Anybus& record);

    // The close box and the system menu cancel.
    void reject() override;

    QLabel* Label9;
    QLabel* mac_Edit;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    TIPAddressControl* IP_Edit;
    QLabel* Label2;
    TIPAddressControl* SN_Edit;
    QLabel* Label3;
    TIPAddressControl* GW_Edit;
    QLabel* Label4;
    TIPAddressControl* DNS1_Edit;
    QLabel* Label5;
    TIPAddressControl* DNS2_Edit;
    QLabel* Label6;
    QLineEdit* HN_Edit;
    QLabel* Label7;
    QLineEdit* PSWD_Edit;
    QLabel* Label8;
    QLineEdit* new_password_Edit;
    QGroupBox* GroupBox2;
    QRadioButton* DHCP_ON_RB;
    QRadioButton* DHCP_OFF_RB;
    QCheckBox* change_password_CB;
    QPushButton* OK_B;
    QPushButton* Cancel_B;

protected:
    // Esc means nothing here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetMacCaption(const std::u16string& mac) override;
    void SetAddress(norvane::AddressEntry entry, const std::u16string& text) override;
    std::u16string Address(norvane::AddressEntry entry) override;
    void SetDhcpOn(bool on) override;
    bool DhcpOn() const override;
    void SetPasswordEnabled(bool enabled) override;
    std::u16string Password() const override;
    void SetHostName(const std::u16string& text) override;
    std::u16string HostName() const override;
    bool ChangePasswordChecked() const override;
    void SetNewPasswordEnabled(bool enabled) override;
    std::u16string NewPassword() const override;
    void ShowUnsendable(const std::u16string& text) override;
    void EndDialog(int result) override;

    // The members of an address entry and its label, which ADDRESS_ENTRIES makes.
    struct AddressRow {
        QLabel*& label;
        TIPAddressControl*& entry;
    };
    AddressRow Row(norvane::AddressEntry entry);

    norvane::ConfigForm form_;
};
