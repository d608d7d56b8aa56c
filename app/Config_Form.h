#pragma once

#include "Anybus.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TIPAddressControl;

// Edits the network settings of one card. Built on the record it fills its controls from;
// "Set" writes them all back and ends with 1. "Cancel" and the close box end with 2 and
// write nothing. The record must outlive the dialog.
class TConfigF : public QDialog {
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
    void Fill();
    void OK_BClick();
    // Shows why a typed value cannot reach the card as typed, if one cannot; true when it did.
    bool RefuseUnsendable();
    void Cancel_BClick();
    void change_password_CBClick();

    norvane::Anybus& record_;
};
