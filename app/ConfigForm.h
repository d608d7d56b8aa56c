#pragma once

#include "AddressEntries.h"
#include "Anybus.h"

#include <string>

namespace norvane {

// The dialog's modal results.
inline constexpr int RESULT_OK = 1;
inline constexpr int RESULT_CANCEL = 2;

// The configure dialog's controls, as its rules use them. An address reads and writes as the
// address entry's dotted-decimal text: blank reads as the empty text, text that is not an
// address writes a blank entry.
class ConfigFormControls {
public:
    virtual ~ConfigFormControls() = default;

    virtual void SetMacCaption(const std::u16string& mac) = 0;
    virtual void SetAddress(AddressEntry entry, const std::u16string& text) = 0;
    // Not const: reading takes over what the user typed into the entry's boxes.
    virtual std::u16string Address(AddressEntry entry) = 0;
    // Checks "On" or "Off"; exactly one of them is checked.
    virtual void SetDhcpOn(bool on) = 0;
    virtual bool DhcpOn() const = 0;
    // Disabled means greyed: the button-face background; enabled the window background.
    virtual void SetPasswordEnabled(bool enabled) = 0;
    virtual std::u16string Password() const = 0;
    virtual void SetHostName(const std::u16string& text) = 0;
    virtual std::u16string HostName() const = 0;
    virtual bool ChangePasswordChecked() const = 0;
    // The background first, then the enabled state; the text is kept either way.
    virtual void SetNewPasswordEnabled(bool enabled) = 0;
    virtual std::u16string NewPassword() const = 0;
    // The "Cannot Send Setting" box with this text, modal, over the dialog.
    virtual void ShowUnsendable(const std::u16string& text) = 0;
    // Ends the modal showing with RESULT_OK or RESULT_CANCEL.
    virtual void EndDialog(int result) = 0;
};

// The configure dialog's rules over its controls: the record's values into the controls when
// the dialog is built, and back into the record, all of them, on "Set". The record must outlive
// the form.
class ConfigForm {
public:
    ConfigForm(ConfigFormControls& controls, Anybus& record);

    // Fills the controls from the record, each address entry over FORM_ADDRESS. The password is
    // never filled: the user types the card's current one, and a card that reports "OFF" has
    // none to type.
    void Fill();
    // "Set": writes every value back, changed or not, and ends with RESULT_OK. A host name or
    // password that could not reach the card as typed is refused first, in its box: nothing is
    // written and the dialog stays open.
    void OK_BClick();
    // "Cancel", the close box and the system menu: writes nothing.
    void Cancel_BClick();
    // "Change Password" was clicked: the new password can be typed while it is checked.
    void change_password_CBClick();

private:
    ConfigFormControls& controls_;
    Anybus& record_;
};

} // namespace norvane
