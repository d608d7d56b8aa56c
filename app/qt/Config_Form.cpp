#include "Config_Form.h"

#include "ControlNames.h"
#include "Designed.h"
#include "IPAddressControl.h"
#include "ProgramFont.h"
#include "ShownCaption.h"
#include "TabOrder.h"
#include "ThemeColours.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

using namespace norvane;
using norvane::qt::Place;
using norvane::qt::Text;
namespace dialog = norvane::design::config_dialog;

namespace {

// Plain text always: a label may show a card's value, and one that starts with a tag must not
// be drawn as markup.
QLabel* Label(QWidget* parent, const design::Control& design) {
    auto* label = Place(new QLabel(Text(ShownCaption(design)), parent), design);
    label->setTextFormat(Qt::PlainText);
    qt::GrowToText(*label, design, Growth::Rightward);
    return label;
}

// An entry takes no font from its parent: it is given the dialog's font, which fits its size,
// before the form's size is set.
TIPAddressControl* AddAddressEntry(QWidget* parent, const design::Control& design) {
    auto* entry = new TIPAddressControl(parent);
    entry->setFont(ProgramFont());
    return Place(entry, design);
}

// Disabled means greyed: the button-face background, in the theme's colours.
void ShowEnabledLook(QLineEdit* edit) {
    const QPalette& form = QApplication::palette(edit->window());
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base,
                     form.color(edit->isEnabled() ? QPalette::Base : QPalette::Button));
    edit->setPalette(colours);
}

void SetEnabledLook(QLineEdit* edit, bool enabled) {
    edit->setEnabled(enabled);
    ShowEnabledLook(edit);
}

QLineEdit* Edit(QWidget* parent, const design::Control& design, bool masked) {
    auto* edit = Place(new QLineEdit(parent), design);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    qt::FollowPalette(*edit, [edit] { ShowEnabledLook(edit); });
    return edit;
}

template <typename Widget> Widget* Captioned(QWidget* parent, const design::Control& design) {
    return Place(new Widget(Text(ShownCaption(design)), parent), design);
}

// Named by its own caption: a group box inside another would be named by the outer one's.
QGroupBox* Group(QWidget* parent, const design::Control& design) {
    auto* group = Captioned<QGroupBox>(parent, design);
    group->setAccessibleName(
        QString::fromStdU16String(CaptionName(group->title().toStdU16String())));
    return group;
}

// A radio button or a check box, as wide as its caption needs.
template <typename Widget> Widget* Choice(QWidget* parent, const design::Control& design) {
    auto* choice = Captioned<Widget>(parent, design);
    qt::GrowToText(*choice, design, Growth::Rightward);
    return choice;
}

QPushButton* Button(QWidget* parent, const design::Control& design) {
    auto* button = Captioned<QPushButton>(parent, design);
    qt::GrowToText(*button, design, Growth::AboutCentre);
    // Neither button is the dialog's default: Enter means nothing dialog-wide.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TConfigF::TConfigF(QWidget* AOwner, Anybus& record)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(*this, record) {
    setObjectName(QStringLiteral("ConfigF"));
    setWindowTitle(Text(Translate(text_context::CONFIG_DIALOG, CONFIG_CAPTION)));
    qt::SetFormLook(*this);
    setFixedSize(dialog::CLIENT.width, dialog::CLIENT.height);

    Label9 = Label(this, dialog::Label9);
    mac_Edit = Label(this, dialog::mac_Edit);
    QFont bold = font();
    bold.setBold(true);
    mac_Edit->setFont(bold);

    GroupBox1 = Group(this, dialog::GroupBox1);
    for (const AddressEntryDesign& address : ADDRESS_ENTRIES) {
        const AddressRow row = Row(address.entry);
        row.label = Label(GroupBox1, address.label);
        row.entry = AddAddressEntry(GroupBox1, address.control);
        qt::Labelled(row.label, row.entry);
    }
    Label6 = Label(GroupBox1, dialog::Label6);
    HN_Edit = Edit(GroupBox1, dialog::HN_Edit, false);
    qt::Labelled(Label6, HN_Edit);
    Label7 = Label(GroupBox1, dialog::Label7);
    PSWD_Edit = Edit(GroupBox1, dialog::PSWD_Edit, true);
    qt::Labelled(Label7, PSWD_Edit);
    Label8 = Label(GroupBox1, dialog::Label8);
    new_password_Edit = Edit(GroupBox1, dialog::new_password_Edit, true);
    qt::Labelled(Label8, new_password_Edit);
    SetNewPasswordEnabled(false);

    GroupBox2 = Group(GroupBox1, dialog::GroupBox2);
    DHCP_ON_RB = Choice<QRadioButton>(GroupBox2, dialog::DHCP_ON_RB);
    DHCP_OFF_RB = Choice<QRadioButton>(GroupBox2, dialog::DHCP_OFF_RB);
    change_password_CB = Choice<QCheckBox>(GroupBox1, dialog::change_password_CB);

    OK_B = Button(this, dialog::OK_B);
    Cancel_B = Button(this, dialog::Cancel_B);

    qt::SetTabOrder(*this, design::TabStops(dialog::CONTROLS, dialog::CONTAINERS));

    // Group box captions sit on the frame line, which leaves room for the first row of
    // controls placed 20 pixels below a box's top; masks show "*". Set only once the controls
    // exist: set earlier, the sheet gives the group boxes' children the application's font.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove palette(mid); margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
                       "QLineEdit { lineedit-password-character: 42; }"));
    qt::PassPaletteOn(*this);

    // The first stop holds the focus when the dialog opens, as a dialog's first control does.
    OK_B->setFocus();

    connect(OK_B, &QPushButton::clicked, this, [this] { form_.OK_BClick(); });
    connect(Cancel_B, &QPushButton::clicked, this, [this] { form_.Cancel_BClick(); });
    connect(change_password_CB, &QCheckBox::clicked, this,
            [this] { form_.change_password_CBClick(); });

    form_.Fill();
}

void TConfigF::reject() {
    form_.Cancel_BClick();
}

void TConfigF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

TConfigF::AddressRow TConfigF::Row(AddressEntry entry) {
    switch (entry) {
    case AddressEntry::IP:
        return {Label1, IP_Edit};
    case AddressEntry::SN:
        return {Label2, SN_Edit};
    case AddressEntry::GW:
        return {Label3, GW_Edit};
    case AddressEntry::DNS1:
        return {Label4, DNS1_Edit};
    case AddressEntry::DNS2:
        break;
    }
    return {Label5, DNS2_Edit};
}

void TConfigF::SetMacCaption(const std::u16string& mac) {
    mac_Edit->setText(QString::fromStdU16String(mac));
    qt::GrowToText(*mac_Edit, dialog::mac_Edit, Growth::Rightward);
}

void TConfigF::SetAddress(AddressEntry entry, const std::u16string& text) {
    Row(entry).entry->setIPAddress(QString::fromStdU16String(text));
}

std::u16string TConfigF::Address(AddressEntry entry) {
    return Row(entry).entry->IPAddress().toStdU16String();
}

void TConfigF::SetDhcpOn(bool on) {
    (on ? DHCP_ON_RB : DHCP_OFF_RB)->setChecked(true);
}

bool TConfigF::DhcpOn() const {
    return DHCP_ON_RB->isChecked();
}

void TConfigF::SetPasswordEnabled(bool enabled) {
    SetEnabledLook(PSWD_Edit, enabled);
}

std::u16string TConfigF::Password() const {
    return PSWD_Edit->text().toStdU16String();
}

void TConfigF::SetHostName(const std::u16string& text) {
    HN_Edit->setText(QString::fromStdU16String(text));
}

std::u16string TConfigF::HostName() const {
    return HN_Edit->text().toStdU16String();
}

bool TConfigF::ChangePasswordChecked() const {
    return change_password_CB->isChecked();
}

void TConfigF::SetNewPasswordEnabled(bool enabled) {
    SetEnabledLook(new_password_Edit, enabled);
}

std::u16string TConfigF::NewPassword() const {
    return new_password_Edit->text().toStdU16String();
}

void TConfigF::ShowUnsendable(const std::u16string& text) {
    QMessageBox box(QMessageBox::Warning,
                    Text(Translate(text_context::CONFIG_DIALOG, UNSENDABLE_SETTING_CAPTION)),
                    QString::fromStdU16String(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TConfigF::EndDialog(int result) {
    done(result);
}
