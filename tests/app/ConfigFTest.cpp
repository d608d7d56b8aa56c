/*
 * Checks the dialog that edits one card's network settings: how a record fills the controls, what
 * the OK button writes back and which input it refuses. Dialogs are built on the fixture's card
 * and change it in place on OK, so a test reads the outcome from that card afterwards. Some tests
 * click OK_B on a dialog that was never shown; those that type or move the focus show it first,
 * through ShowActive or inside the modal loop that Exec runs. The result is 1 after OK and 2 after
 * Cancel or the close box.
 */
#include "Config_Form.h"
#include "IPAddressControl.h"
#include "ModalScript.h"
#include "QtPrinting.h"
#include "Typing.h"
#include "WindowCards.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace {

using norvane::Anybus;

using norvane::testing::DialogCard;

// Ties references, not copies, so the record must outlive the comparison; a temporary DialogCard()
// does, as it lives to the end of the full expression. A field missing from this list is not
// compared, so a new field of the record has to be added here for the "nothing is written" checks
// to notice it.
auto Fields(const Anybus& card) {
    return std::tie(card.reply, card.protocol_version, card.fb_type, card.module_version, card.mac,
                    card.ip, card.old_ip, card.sn, card.gw, card.dhcp, card.pswd, card.hn,
                    card.dns1, card.dns2, card.new_password, card.change_password);
}

QColor Background(const QWidget* widget) {
    return widget->palette().color(QPalette::Base);
}

// Runs the dialog modally, lets `act` work inside the modal loop and gives the result.
int Exec(TConfigF& dialog, const std::function<void()>& act) {
    norvane::ModalScript modals;
    // Queued before exec(), which does not return until the dialog has ended.
    modals.Then([&](QWidget* modal) {
        EXPECT_EQ(modal, &dialog);
        // Typed keys and focus changes need an active window, so `act` waits for that.
        if (!QTest::qWaitForWindowActive(&dialog))
            ADD_FAILURE() << "the dialog never became active";
        act();
        // If `act` left the dialog open, exec() would never return and the test would hang. Ending
        // it with 0 turns that into a failure, and 0 differs from both the 1 of OK and the 2 of
        // Cancel.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog did not end";
            dialog.done(0);
        }
    });
    const int result = dialog.exec();
    EXPECT_TRUE(modals.AllAnswered());
    return result;
}

// Every test gets a fresh card equal to DialogCard(), so a test can compare with a new
// DialogCard() to see what the dialog changed. The card is declared outside the dialogs because
// they write into it.
class ConfigF : public testing::Test {
protected:
    QWidget owner;
    Anybus card = DialogCard();
};

TEST_F(ConfigF, FillsItsControlsFromTheRecord) {
    TConfigF dialog(&owner, card);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configure IP Address"));
    EXPECT_EQ(dialog.mac_Edit->text(), QStringLiteral("02-00-00-0A-3F-C2"));
    EXPECT_EQ(dialog.IP_Edit->IPAddress(), QStringLiteral("192.168.0.50"));
    EXPECT_EQ(dialog.SN_Edit->IPAddress(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(dialog.GW_Edit->IPAddress(), QStringLiteral("192.168.0.1"));
    EXPECT_EQ(dialog.DNS1_Edit->IPAddress(), QStringLiteral("192.168.0.1"));
    // The record's "N/A" is no address, so the entry has to come up blank and not show zeros.
    EXPECT_TRUE(dialog.DNS2_Edit->IsBlank()) << "N/A";
    EXPECT_EQ(dialog.HN_Edit->text(), QStringLiteral("press-line-3"));
    EXPECT_EQ(dialog.PSWD_Edit->text(), QString()) << "the user types the current password";
    EXPECT_TRUE(dialog.PSWD_Edit->isEnabled());
    EXPECT_FALSE(dialog.change_password_CB->isChecked());
    EXPECT_FALSE(dialog.new_password_Edit->isEnabled());
    EXPECT_EQ(dialog.new_password_Edit->text(), QString());
    EXPECT_EQ(dialog.PSWD_Edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.new_password_Edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Fields(card) == Fields(DialogCard())) << "filling writes nothing";
}

TEST_F(ConfigF, OnlyDhcpOnExactlyChecksOn) {
    struct Row {
        std::u16string dhcp;
        bool on;
    };
    for (const Row& row : {Row{u"ON", true}, Row{u"On", false}, Row{u"on", false},
                           Row{u"OFF", false}, Row{u"N/A", false}, Row{u"", false}}) {
        SCOPED_TRACE(QString::fromStdU16String(row.dhcp).toStdString());
        card.dhcp = row.dhcp;
        TConfigF dialog(&owner, card);
        EXPECT_EQ(dialog.DHCP_ON_RB->isChecked(), row.on);
        EXPECT_EQ(dialog.DHCP_OFF_RB->isChecked(), !row.on);
        dialog.OK_B->click();
        // Whatever is not exactly "ON" comes back as "OFF": a card that said "On" or "N/A" holds
        // "OFF" after OK, although the user touched nothing.
        EXPECT_EQ(card.dhcp, row.on ? u"ON" : u"OFF");
    }
}

TEST_F(ConfigF, OnlyPasswordOffExactlyDisablesThePasswordField) {
    struct Row {
        std::u16string pswd;
        bool disabled;
    };
    for (const Row& row :
         {Row{u"OFF", true}, Row{u"off", false}, Row{u"ON", false}, Row{u"N/A", false}}) {
        SCOPED_TRACE(QString::fromStdU16String(row.pswd).toStdString());
        card.pswd = row.pswd;
        TConfigF dialog(&owner, card);
        EXPECT_EQ(dialog.PSWD_Edit->isEnabled(), !row.disabled);
        // The colour is checked along with the enabled state: a disabled field takes the dialog's
        // button colour, an enabled one the normal entry colour.
        EXPECT_EQ(Background(dialog.PSWD_Edit),
                  dialog.palette().color(row.disabled ? QPalette::Button : QPalette::Base));
        dialog.OK_B->click();
        // The field has two uses: it arrives as the state ON or OFF and leaves as the password the
        // user typed. Nothing was typed here, so even a card that came with "ON" holds the empty
        // text afterwards.
        EXPECT_EQ(card.pswd, u"");
    }
}

TEST_F(ConfigF, AddressTextThatIsNoFullAddress) {
    card.ip = u"N/A";
    card.gw = u"10.0.1";
    TConfigF dialog(&owner, card);
    EXPECT_TRUE(dialog.IP_Edit->IsBlank());
    EXPECT_EQ(dialog.GW_Edit->IPAddress(), QStringLiteral("10.0.1.4"))
        << "the fourth part stays as the form built it";
    dialog.OK_B->click();
    EXPECT_EQ(card.ip, u"");
    // old_ip receives the address text as it was before the dialog, even when that text was no
    // address.
    EXPECT_EQ(card.old_ip, u"N/A");
    EXPECT_EQ(card.gw, u"10.0.1.4");
    EXPECT_EQ(card.dns2, u"") << "N/A in, nothing typed: the empty text out";
}

TEST_F(ConfigF, SetWritesWhatTheUserTyped) {
    card.ip = u"N/A";
    TConfigF dialog(&owner, card);
    const int result = Exec(dialog, [&] {
        QTest::mouseClick(dialog.IP_Edit->findChild<QLineEdit*>(QStringLiteral("box0")),
                          Qt::LeftButton);
        // Only two of the four parts are typed into a blank entry; the other two are written as 0,
        // so the card gets 192.168.0.0.
        Type(QStringLiteral("192.168"));
        dialog.HN_Edit->setFocus();
        dialog.HN_Edit->selectAll();
        // With the whole text selected, one backspace empties the host name, and the empty text
        // must reach the card.
        Type(QStringLiteral("\b"));
        dialog.PSWD_Edit->setFocus();
        Type(QStringLiteral("s3cret"));
        QTest::mouseClick(dialog.DHCP_ON_RB, Qt::LeftButton, {}, QPoint(6, 8)); // the circle
        QTest::mouseClick(dialog.OK_B, Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);

    // Starts from the untouched record and changes only the fields the dialog should change, so
    // the comparison also proves that the others were left as they were.
    Anybus expected = DialogCard();
    expected.old_ip = u"N/A";
    expected.ip = u"192.168.0.0";
    expected.dhcp = u"ON";
    expected.pswd = u"s3cret";
    expected.hn = u"";
    expected.dns2 = u"";
    EXPECT_EQ(Fields(card), Fields(expected));
}

TEST_F(ConfigF, ACardsValueIsShownAsPlainText) {
    for (const std::u16string mac :
         {u"<b>02-00-00-00-00-01</b>", u"<img src=\"x\">02-00", u"02-00&lt;01"}) {
        SCOPED_TRACE(QString::fromStdU16String(mac).toStdString());
        card.mac = mac;
        TConfigF dialog(&owner, card);
        EXPECT_EQ(dialog.mac_Edit->text(), QString::fromStdU16String(mac));
        // text() returns the same string whether or not a label would render it as markup, so the
        // format is checked too. QLabel's default, Qt::AutoText, would draw the first sample in
        // bold instead of showing its tags.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

TEST_F(ConfigF, SetRefusesAValueThatCannotReachTheCardAsTyped) {
    struct Row {
        const char* name;
        std::u16string card_hn;
        std::function<void(TConfigF&)> type;
        // What the box must say, or nothing when "Set" goes through.
        std::optional<QString> says;
        // What the box must not show: a character of a masked field.
        QString hidden;
    };
    const auto host_name = [](const char* text) {
        return [=](TConfigF& dialog) { dialog.HN_Edit->setText(QString::fromUtf8(text)); };
    };
    const auto password = [](const char* text) {
        return [=](TConfigF& dialog) { dialog.PSWD_Edit->setText(QString::fromUtf8(text)); };
    };
    // Ticks the box, since the field is disabled without it, and sets the text. With `checked`
    // false a second click unticks the box again while the text stays in the field, which is the
    // case where OK must ignore it.
    const auto new_password = [](const char* text, bool checked) {
        return [=](TConfigF& dialog) {
            dialog.change_password_CB->click();
            dialog.new_password_Edit->setText(QString::fromUtf8(text));
            if (!checked)
                dialog.change_password_CB->click();
        };
    };
    const Row rows[] = {
        {"';' in the host name would start a segment of its own",
         u"plc",
         host_name("plc;IP = 10.0.0.1"),
         "Character 4 of the host name is a semicolon",
         {}},
        {"a letter outside ASCII in the host name",
         u"plc",
         host_name("b\u00E4ckerei"),
         "Character 2 of the host name, \"\u00E4\" (U+00E4), is outside 7-bit ASCII",
         {}},
        {"a control character in the host name",
         u"plc",
         host_name("a\tb"),
         "Character 2 of the host name, U+0009, is a control character",
         {}},
        {"a card's host name that came with a byte above 0x7F",
         u"plc\uFFFD",
         [](TConfigF&) {},
         "Character 4 of the host name, \"\uFFFD\" (U+FFFD)",
         {}},
        {"';' in the password", u"plc", password("ab;c"),
         "Character 3 of the password is a semicolon", ";"},
        {"a letter outside ASCII in the password", u"plc", password("p\u00E4"),
         "Character 2 of the password is outside 7-bit ASCII", "\u00E4"},
        {"a letter outside ASCII in the new password", u"plc", new_password("p\u00E4", true),
         "Character 2 of the new password is outside 7-bit ASCII", "\u00E4"},
        {"a control character in the new password", u"plc", new_password("\x1b", true),
         "Character 1 of the new password is a control character", "U+001B"},
        {"printable ASCII goes through",
         u"plc",
         [](TConfigF& dialog) {
             dialog.HN_Edit->setText(QStringLiteral("line 4 = press!"));
             dialog.PSWD_Edit->setText(QStringLiteral(" ~p@ss w0rd\"'"));
         },
         std::nullopt,
         {}},
        {"a new password that is not to be changed is not looked at",
         u"plc",
         new_password("p\u00E4", false),
         std::nullopt,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        card = DialogCard();
        card.hn = row.card_hn;
        // Copied before the dialog exists, as the dialog works on `card` itself and a refusal must
        // leave it equal to this.
        const Anybus before = card;
        TConfigF dialog(&owner, card);
        ASSERT_TRUE(ShowActive(dialog));
        row.type(dialog);
        norvane::ModalScript modals;
        QString title;
        QString text;
        // Queued for every row, also for those that expect no box, so an unexpected box is closed
        // and counted instead of blocking the test.
        modals.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_TRUE(dialog.isVisible());
            box->button(QMessageBox::Ok)->click();
        });
        dialog.OK_B->click();

        // No box was due: the queued answer must be unused, the dialog ended with 1, and the card
        // holds exactly the text of the two fields.
        if (!row.says) {
            EXPECT_EQ(modals.answered, 0);
            EXPECT_EQ(dialog.result(), 1);
            EXPECT_EQ(QString::fromStdU16String(card.hn), dialog.HN_Edit->text());
            EXPECT_EQ(QString::fromStdU16String(card.pswd), dialog.PSWD_Edit->text());
            continue;
        }
        EXPECT_EQ(modals.answered, 1);
        EXPECT_EQ(title, QStringLiteral("Cannot Send Setting"));
        EXPECT_TRUE(text.startsWith(*row.says)) << text.toStdString();
        if (!row.hidden.isEmpty()) {
            EXPECT_FALSE(text.contains(row.hidden)) << text.toStdString();
        }
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        // Still 0, as neither OK nor Cancel has ended the dialog.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(Fields(card) == Fields(before)) << "nothing is written";
    }
}

TEST_F(ConfigF, ChangePasswordEnablesTheNewPasswordWhileChecked) {
    TConfigF dialog(&owner, card);
    Exec(dialog, [&] {
        QTest::mouseClick(dialog.change_password_CB, Qt::LeftButton);
        EXPECT_TRUE(dialog.new_password_Edit->isEnabled());
        EXPECT_EQ(Background(dialog.new_password_Edit), dialog.palette().color(QPalette::Base));
        dialog.new_password_Edit->setFocus();
        Type(QStringLiteral("n3w"));
        // The second click unticks the box after a text was typed. The field keeps "n3w", but OK
        // goes by the tick, so the card keeps its earlier new_password.
        QTest::mouseClick(dialog.change_password_CB, Qt::LeftButton);
        EXPECT_FALSE(dialog.new_password_Edit->isEnabled());
        EXPECT_EQ(Background(dialog.new_password_Edit), dialog.palette().color(QPalette::Button));
        EXPECT_EQ(dialog.new_password_Edit->text(), QStringLiteral("n3w")) << "kept, not cleared";
        QTest::mouseClick(dialog.OK_B, Qt::LeftButton);
    });
    EXPECT_FALSE(card.change_password);
    EXPECT_EQ(card.new_password, u"previous");
}

TEST_F(ConfigF, ChangePasswordCheckedStoresEvenTheEmptyText) {
    // Cleared first, so that the true read after OK can only have come from the dialog.
    card.change_password = false;
    TConfigF dialog(&owner, card);
    dialog.change_password_CB->click();
    dialog.OK_B->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_TRUE(card.change_password);
    // The tick alone decides: with nothing typed, the empty text still replaces the earlier new
    // password.
    EXPECT_EQ(card.new_password, u"");
}

TEST_F(ConfigF, CancelAndTheCloseBoxWriteNothing) {
    struct Row {
        const char* name;
        std::function<void(TConfigF&)> end;
    };
    const Row rows[] = {
        {"Cancel", [](TConfigF& dialog) { QTest::mouseClick(dialog.Cancel_B, Qt::LeftButton); }},
        {"close box", [](TConfigF& dialog) { dialog.close(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TConfigF dialog(&owner, card);
        const int result = Exec(dialog, [&] {
            // An address, a text and a tick are changed first, so that a dialog which wrote any of
            // them on its way out would be caught.
            dialog.IP_Edit->setIPAddress(QStringLiteral("10.9.9.9"));
            dialog.HN_Edit->setText(QStringLiteral("other"));
            dialog.change_password_CB->click();
            row.end(dialog);
        });
        EXPECT_EQ(result, 2);
        EXPECT_TRUE(Fields(card) == Fields(DialogCard()));
    }
}

TEST_F(ConfigF, EscapeAndEnterDoNothing) {
    TConfigF dialog(&owner, card);
    ASSERT_TRUE(ShowActive(dialog));
    // A plain QDialog closes on Escape and lets Enter press its default button; this one must do
    // neither. The focus is tried on a text field and on OK_B, as a focused push button can become
    // the default one.
    for (QWidget* focus :
         {static_cast<QWidget*>(dialog.HN_Edit), static_cast<QWidget*>(dialog.OK_B)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTest::keyClick(dialog.HN_Edit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(Fields(card) == Fields(DialogCard()));
}

TEST_F(ConfigF, EveryControlUsesTheDialogsFontAndEntriesKeepTheirSize) {
    TConfigF dialog(&owner, card);
    ASSERT_TRUE(ShowActive(dialog));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->font().family(), dialog.font().family());
        EXPECT_EQ(widget->font().pixelSize(), 11);
        // mac_Edit is the one bold control; in every other respect it shares the dialog's font.
        EXPECT_EQ(widget->font().bold(), widget == dialog.mac_Edit);
    }
    for (const TIPAddressControl* entry :
         {dialog.IP_Edit, dialog.SN_Edit, dialog.GW_Edit, dialog.DNS1_Edit, dialog.DNS2_Edit})
        EXPECT_EQ(entry->size(), QSize(248, 21)) << entry->objectName().toStdString();
    // The masking character comes from the style, so the style is asked for it with the field as
    // its context.
    for (const QLineEdit* masked : {dialog.PSWD_Edit, dialog.new_password_Edit})
        EXPECT_EQ(
            masked->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, masked),
            u'*');
}

TEST_F(ConfigF, CannotBeResizedAndHasNoMinimiseOrMaximiseBox) {
    TConfigF dialog(&owner, card);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), QSize(514, 362));
    EXPECT_EQ(dialog.maximumSize(), QSize(514, 362));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(ConfigF, TabFollowsTheFormsOrder) {
    TConfigF dialog(&owner, card);
    ASSERT_TRUE(ShowActive(dialog));
    // OK_B stands at both ends, so the walk also checks that Tab wraps round from Cancel_B to the
    // first stop.
    const std::vector<QWidget*> order = {dialog.OK_B,      dialog.SN_Edit,
                                         dialog.GW_Edit,   dialog.DNS1_Edit,
                                         dialog.DNS2_Edit, dialog.IP_Edit,
                                         dialog.HN_Edit,   dialog.PSWD_Edit,
                                         dialog.GroupBox2, dialog.change_password_CB,
                                         dialog.Cancel_B,  dialog.OK_B};
    EXPECT_TRUE(dialog.OK_B->hasFocus()) << "the first stop has the focus when it opens";
    // Set again although it was just checked: that check does not stop the test, and the walk must
    // start from OK_B in either case.
    dialog.OK_B->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        // One Tab for each stop, so an address entry counts as a single stop and Tab must leave it
        // instead of going through its parts.
        Type(QStringLiteral("\t"));
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on a child of the stop, such as a line edit inside an address entry,
        // hence the ancestor test.
        EXPECT_TRUE(focus == order[i] || order[i]->isAncestorOf(focus))
            << "stop " << i << " is " << (focus ? focus->objectName().toStdString() : "none");
    }
}

} // namespace
