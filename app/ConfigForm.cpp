/*
 * Carries a card's settings from its record to the dialog's controls and back. Fill loads the
 * controls; OK_BClick checks the typed texts, writes the record and ends the dialog, while
 * Cancel_BClick ends it with the record untouched. The record is held by reference, so its owner
 * sees the new values at once.
 */
#include "ConfigForm.h"

#include "UnsendableSetting.h"

#include <optional>

namespace norvane {

ConfigForm::ConfigForm(ConfigFormControls& controls, Anybus& record)
    : controls_(controls), record_(record) {}

void ConfigForm::Fill() {
    // Must run before the record's values are set, or it would overwrite them.
    for (const AddressEntryDesign& address : ADDRESS_ENTRIES)
        controls_.SetAddress(address.entry, std::u16string(FORM_ADDRESS));
    controls_.SetMacCaption(record_.mac);
    controls_.SetAddress(AddressEntry::IP, record_.ip);
    controls_.SetAddress(AddressEntry::SN, record_.sn);
    controls_.SetAddress(AddressEntry::GW, record_.gw);
    // Exact and case-sensitive: "On", "on" and "N/A" all mean off.
    controls_.SetDhcpOn(record_.dhcp == u"ON");
    // Only ever disables: for any other value the field stays as it was.
    if (record_.pswd == u"OFF")
        controls_.SetPasswordEnabled(false);
    controls_.SetHostName(record_.hn);
    controls_.SetAddress(AddressEntry::DNS1, record_.dns1);
    controls_.SetAddress(AddressEntry::DNS2, record_.dns2);
}

void ConfigForm::OK_BClick() {
    const std::u16string host_name = controls_.HostName();
    const std::u16string password = controls_.Password();
    std::optional<std::u16string> new_password;
    // Left as none when the box is unchecked, so the check below is not given a text still
    // standing in that field.
    if (controls_.ChangePasswordChecked())
        new_password = controls_.NewPassword();
    if (const auto refusal = WhyNotSendableSettings({host_name, password, new_password})) {
        controls_.ShowUnsendable(*refusal);
        return;
    }
    // Must come before ip is overwritten, or both would hold the new address.
    record_.old_ip = record_.ip;
    record_.ip = controls_.Address(AddressEntry::IP);
    record_.sn = controls_.Address(AddressEntry::SN);
    record_.gw = controls_.Address(AddressEntry::GW);
    // Only these two texts are written, so a record that came with "N/A" leaves with "OFF" if the
    // choice is not touched.
    record_.dhcp = controls_.DhcpOn() ? u"ON" : u"OFF";
    record_.pswd = controls_.Password();
    record_.hn = controls_.HostName();
    record_.dns1 = controls_.Address(AddressEntry::DNS1);
    record_.dns2 = controls_.Address(AddressEntry::DNS2);
    record_.change_password = controls_.ChangePasswordChecked();
    // Unchecked, the new password typed earlier is not taken, and the record's stays.
    if (record_.change_password)
        record_.new_password = controls_.NewPassword();
    controls_.EndDialog(RESULT_OK);
}

void ConfigForm::Cancel_BClick() {
    controls_.EndDialog(RESULT_CANCEL);
}

void ConfigForm::change_password_CBClick() {
    controls_.SetNewPasswordEnabled(controls_.ChangePasswordChecked());
}

} // namespace norvane
