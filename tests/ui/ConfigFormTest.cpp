/*
 * Drives a ConfigForm through a fake set of dialog controls and checks what it does to the
 * controls and to the card record it was given. Fill moves the record into the controls, OK_BClick
 * reads the controls back into the record or refuses, and Cancel_BClick ends the dialog with the
 * record untouched. The fake logs the calls, reads included, so a test can compare their order as
 * well as the end values. Tests that press Set or Cancel call Fill first and type into the fake's
 * fields afterwards, because Fill overwrites the addresses, the host name and the DHCP choice.
 */
#include "ConfigForm.h"

#include "WindowCards.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::DialogCard;

// The map's at() throws for an entry without a row, so a new AddressEntry needs one here. The same
// names, with "_Edit" added, are compared with the names of the controls below.
std::string Name(AddressEntry entry) {
    static const std::map<AddressEntry, std::string> names = {
        {AddressEntry::IP, "IP"},     {AddressEntry::SN, "SN"},     {AddressEntry::GW, "GW"},
        {AddressEntry::DNS1, "DNS1"}, {AddressEntry::DNS2, "DNS2"},
    };
    return names.at(entry);
}

// Each UTF-16 unit is cut down to one char, so only ASCII text comes through unchanged. That is
// enough for log lines and failure messages.
std::string Narrow(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// The dialog's controls as plain values; every call is logged in order.
class FakeControls : public ConfigFormControls {
public:
    // The caption is kept in the log alone, so a test sees it only through its "mac" line.
    void SetMacCaption(const std::u16string& mac) override { log.push_back("mac " + Narrow(mac)); }
    void SetAddress(AddressEntry entry, const std::u16string& text) override {
        addresses[entry] = text;
        log.push_back("set " + Name(entry) + " " + Narrow(text));
    }
    // operator[] adds an empty text for an entry that was never set, so reading it gives "" and
    // does not fail.
    std::u16string Address(AddressEntry entry) override {
        log.push_back("read " + Name(entry));
        return addresses[entry];
    }
    void SetDhcpOn(bool on) override {
        dhcp_on = on;
        log.push_back(on ? "dhcp on" : "dhcp off");
    }
    bool DhcpOn() const override {
        log.push_back("read dhcp");
        return dhcp_on;
    }
    void SetPasswordEnabled(bool enabled) override {
        password_enabled = enabled;
        log.push_back(enabled ? "password enabled" : "password disabled");
    }
    std::u16string Password() const override {
        log.push_back("read password");
        return password;
    }
    void SetHostName(const std::u16string& text) override {
        host_name = text;
        log.push_back("set host name " + Narrow(text));
    }
    std::u16string HostName() const override {
        log.push_back("read host name");
        return host_name;
    }
    bool ChangePasswordChecked() const override {
        log.push_back("read change password");
        return change_password;
    }
    void SetNewPasswordEnabled(bool enabled) override {
        new_password_enabled = enabled;
        log.push_back(enabled ? "new password enabled" : "new password disabled");
    }
    std::u16string NewPassword() const override {
        log.push_back("read new password");
        return new_password;
    }
    // The log gets a fixed line and the wording goes to refusal, so the order of calls can be
    // checked apart from the text.
    void ShowUnsendable(const std::u16string& text) override {
        refusal = text;
        log.push_back("Cannot Send Setting");
    }
    void EndDialog(int code) override {
        result = code;
        log.push_back("end " + std::to_string(code));
    }

    // Mutable because the const getters log their reads too.
    mutable std::vector<std::string> log;
    std::map<AddressEntry, std::u16string> addresses;
    bool dhcp_on = false;
    bool password_enabled = true;
    std::u16string password;
    std::u16string host_name;
    bool change_password = false;
    bool new_password_enabled = false;
    std::u16string new_password;
    std::u16string refusal;
    // Stays 0 until EndDialog is called, which the refusal test takes as a dialog that is still
    // open.
    int result = 0;
};

// The record's addresses go over the form's own, so that a text with fewer than four parts
// leaves the rest of 1.2.3.4.
TEST(ConfigFormTest, FillsTheControlsInTheFormsOrderOverTheFormsAddresses) {
    Anybus card = DialogCard();
    FakeControls controls;
    ConfigForm(controls, card).Fill();
    EXPECT_EQ(controls.log,
              (std::vector<std::string>{
                  "set IP 1.2.3.4", "set SN 1.2.3.4", "set GW 1.2.3.4", "set DNS1 1.2.3.4",
                  "set DNS2 1.2.3.4", "mac 02-00-00-0A-3F-C2", "set IP 192.168.0.50",
                  "set SN 255.255.255.0", "set GW 192.168.0.1", "dhcp off",
                  "set host name press-line-3", "set DNS1 192.168.0.1", "set DNS2 N/A"}));
    // Fill may only read the record, so the card still equals a fresh one.
    EXPECT_EQ(card, DialogCard());
}

// Each row pairs an entry with its own control and with the label on its line.
TEST(ConfigFormTest, AddressEntriesPairEachEntryWithItsControlAndLabel) {
    for (std::size_t index = 0; index < ADDRESS_ENTRIES.size(); ++index) {
        const AddressEntryDesign& address = ADDRESS_ENTRIES[index];
        SCOPED_TRACE(Name(address.entry));
        // AddressEntryIndex has to give the entry's position in the table, so reordering the rows
        // means changing both together.
        EXPECT_EQ(AddressEntryIndex(address.entry), index);
        EXPECT_EQ(Narrow(std::u16string(address.control.name)), Name(address.entry) + "_Edit");
        // A label counts as being on its entry's line when the two tops differ by 3 at most.
        EXPECT_LE(std::abs(address.label.place.top - address.control.place.top), 3);
        // A tab order of -1 keeps the label out of the Tab key's path.
        EXPECT_EQ(address.label.tab_order, -1);
    }
}

TEST(ConfigFormTest, DhcpIsOnOnlyForExactlyOn) {
    const std::vector<std::pair<std::u16string, bool>> cases = {
        {u"ON", true},   {u"On", false}, {u"on", false},  {u"OFF", false},
        {u"N/A", false}, {u"", false},   {u" ON", false},
    };
    for (const auto& [dhcp, on] : cases) {
        SCOPED_TRACE(Narrow(dhcp));
        Anybus card = DialogCard();
        card.dhcp = dhcp;
        FakeControls controls;
        // Starts from the opposite of the expected state, so a row passes only if Fill sets the
        // choice itself.
        controls.dhcp_on = !on;
        ConfigForm(controls, card).Fill();
        EXPECT_EQ(controls.dhcp_on, on);
    }
}

// The match is exact and works the other way round from DHCP: there only "ON" switches on, here
// only "OFF" switches off. Lower case "off", "N/A" and an empty text leave the entry enabled.
TEST(ConfigFormTest, PasswordEntryIsDisabledOnlyForExactlyOff) {
    const std::vector<std::pair<std::u16string, bool>> cases = {
        {u"OFF", false}, {u"off", true}, {u"ON", true}, {u"N/A", true}, {u"", true},
    };
    for (const auto& [pswd, enabled] : cases) {
        SCOPED_TRACE(Narrow(pswd));
        Anybus card = DialogCard();
        card.pswd = pswd;
        FakeControls controls;
        ConfigForm(controls, card).Fill();
        EXPECT_EQ(controls.password_enabled, enabled);
    }
}

TEST(ConfigFormTest, SetWritesEveryValueBackInOrderAndEndsWithOk) {
    Anybus card = DialogCard();
    FakeControls controls;
    ConfigForm form(controls, card);
    form.Fill();
    // Drops the lines written by Fill, so that the comparison below holds only what Set does.
    controls.log.clear();
    controls.addresses[AddressEntry::IP] = u"192.168.0.60";
    controls.addresses[AddressEntry::DNS2] = u"";
    controls.dhcp_on = true;
    controls.password = u"secret";
    controls.host_name = u"";
    form.OK_BClick();

    // Host name, password and the check box are read twice: first to decide whether the values can
    // be sent, then to store them. The new password is not read at all, as its box is unchecked.
    // "end 1" comes last, when the record is already complete.
    EXPECT_EQ(controls.log,
              (std::vector<std::string>{"read host name", "read password", "read change password",
                                        "read IP", "read SN", "read GW", "read dhcp",
                                        "read password", "read host name", "read DNS1", "read DNS2",
                                        "read change password", "end 1"}));
    Anybus expected = DialogCard();
    expected.old_ip = u"192.168.0.50";
    expected.ip = u"192.168.0.60";
    expected.dhcp = u"ON";
    expected.pswd = u"secret";
    expected.hn = u"";
    expected.dns2 = u"";
    EXPECT_EQ(card, expected);
}

TEST(ConfigFormTest, NewPasswordIsTakenOnlyWhileChecked) {
    struct Case {
        const char* name;
        bool checked;
        std::u16string typed;
        std::u16string stored;
    };
    const Case cases[] = {
        {"checked takes the typed password", true, u"n3w", u"n3w"},
        {"checked and empty stores the empty text", true, u"", u""},
        {"unchecked keeps the record's", false, u"typed", u"previous"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Anybus card = DialogCard();
        // The record starts with the opposite flag, so the expected one can only come from the
        // check box.
        card.change_password = !row.checked;
        FakeControls controls;
        ConfigForm form(controls, card);
        form.Fill();
        controls.change_password = row.checked;
        controls.new_password = row.typed;
        form.OK_BClick();
        EXPECT_EQ(card.change_password, row.checked);
        EXPECT_EQ(card.new_password, row.stored);
    }
}

TEST(ConfigFormTest, SetRefusesWhatCannotReachTheCardAndWritesNothing) {
    struct Case {
        const char* name;
        std::u16string host_name;
        std::u16string password;
        bool change_password;
        std::u16string new_password;
        std::u16string_view refusal_starts; // empty: "Set" goes through
    };
    const Case cases[] = {
        {"';' in the host name", u"plc;IP = 10.0.0.1", u"", false, u"",
         u"Character 4 of the host name is a semicolon"},
        {"a control character in the password", u"plc", u"a\tb", false, u"",
         u"Character 2 of the password is a control character"},
        {"a letter outside ASCII in the new password", u"plc", u"", true, u"p\u00E4",
         u"Character 2 of the new password is outside 7-bit ASCII"},
        {"a new password that is not to be changed is not looked at", u"plc", u"", false,
         u"p\u00E4", u""},
        {"printable ASCII goes through", u"line 4 = press!", u" ~p@ss w0rd", true, u"n3w", u""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Anybus card = DialogCard();
        FakeControls controls;
        ConfigForm form(controls, card);
        form.Fill();
        controls.host_name = row.host_name;
        controls.password = row.password;
        controls.change_password = row.change_password;
        controls.new_password = row.new_password;
        // An address that is fine by itself is edited as well, so a refusal that came after part
        // of the record was written would show in the comparison with DialogCard.
        controls.addresses[AddressEntry::IP] = u"10.0.0.1";
        form.OK_BClick();
        // Every text starts with the empty text, so the rows that go through have to leave here
        // before the starts_with check.
        if (row.refusal_starts.empty()) {
            EXPECT_EQ(controls.result, RESULT_OK);
            EXPECT_EQ(card.hn, row.host_name);
            continue;
        }
        EXPECT_TRUE(controls.refusal.starts_with(row.refusal_starts)) << Narrow(controls.refusal);
        // The refusal is the last call, so no "end" line follows it.
        EXPECT_EQ(controls.log.back(), "Cannot Send Setting");
        EXPECT_EQ(controls.result, 0) << "the dialog stays open";
        EXPECT_EQ(card, DialogCard()) << "nothing is written";
    }
}

TEST(ConfigFormTest, CancelWritesNothing) {
    Anybus card = DialogCard();
    FakeControls controls;
    ConfigForm form(controls, card);
    form.Fill();
    // The edit has to stay in the control: Cancel ends the dialog without copying it to the
    // record.
    controls.addresses[AddressEntry::IP] = u"10.0.0.1";
    form.Cancel_BClick();
    EXPECT_EQ(controls.result, RESULT_CANCEL);
    EXPECT_EQ(card, DialogCard());
}

TEST(ConfigFormTest, ChangePasswordEnablesTheNewPasswordWhileChecked) {
    Anybus card = DialogCard();
    FakeControls controls;
    ConfigForm form(controls, card);
    // The handler follows the state of the box and does not toggle on its own. The fake starts
    // with the entry disabled, so each of the three steps needs a change.
    for (const bool checked : {true, false, true}) {
        controls.change_password = checked;
        form.change_password_CBClick();
        EXPECT_EQ(controls.new_password_enabled, checked);
    }
}

} // namespace
} // namespace norvane
