#pragma once

#include "Anybus.h"
#include "Button.h"
#include "ConfigForm.h"
#include "Edit.h"
#include "Form.h"
#include "NativeAddressEntry.h"
#include "ZOrder.h"

#include <array>
#include <memory>
#include <span>

// Edits the network settings of one card over the shared form rules: built on the record it
// fills its controls from; "Set" writes them all back and ends with 1, "Cancel" and the close
// box end with 2 and write nothing. The record must outlive the dialog.
class TConfigF : public norvane::windows::Form, private norvane::ConfigFormControls {
public:
    TConfigF(HWND AOwner, norvane::Anybus& record);
    ~TConfigF() override;

private:
    void OnCommand(int id, int code, HWND from) override;
    LRESULT OnNotify(const NMHDR* header) override;
    // The close box and the system menu are "Cancel".
    void OnClose() override;
    void OnDpiChanged() override;
    void SetBoldFont();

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

    norvane::windows::NativeAddressEntry& Entry(norvane::AddressEntry entry) const;
    std::unique_ptr<norvane::windows::NativeAddressEntry>
    AddAddressEntry(const norvane::design::Control& design, int id);
    // Tab goes through the controls in the design's order; a screen reader meets each caption
    // (`captions`: a field's label, a group box by its own design) right before what it names.
    void PlaceInTabOrder(std::span<const norvane::windows::MadeControl> captions);

    norvane::windows::Window mac_Edit;
    norvane::windows::Button OK_B;
    // IP_Edit, SN_Edit, GW_Edit, DNS1_Edit and DNS2_Edit, as in ADDRESS_ENTRIES.
    std::array<std::unique_ptr<norvane::windows::NativeAddressEntry>,
               norvane::ADDRESS_ENTRIES.size()>
        entries_;
    norvane::windows::Edit HN_Edit;
    norvane::windows::Edit PSWD_Edit;
    norvane::windows::Edit new_password_Edit;
    norvane::windows::Button DHCP_ON_RB;
    norvane::windows::Button DHCP_OFF_RB;
    norvane::windows::Button change_password_CB;
    norvane::windows::Button Cancel_B;
    HFONT bold_ = nullptr;
    norvane::ConfigForm form_;
};
