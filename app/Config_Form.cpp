#include "Config_Form.h"

#include "IPAddressControl.h"
#include "ProgramFont.h"
#include "UnsendableSetting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr int RESULT_OK = 1;
constexpr int RESULT_CANCEL = 2;
constexpr int MAC_WIDTH = 106;

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Labels size themselves to their text: the widths given are what Tahoma measured on the
// designer's screen, and a face that measures a pixel wider must not clip the last letter.
void FitWidth(QLabel* label, int width) {
    label->resize(std::max(width, label->sizeHint().width()), label->height());
}

// Plain text always: a label may show a card's value, and one that starts with a tag must not
// be drawn as markup.
QLabel* Label(QWidget* parent, const char* name, int left, int top, int width,
              const QString& caption) {
    auto* label = Place(new QLabel(caption, parent), name, left, top, width, 13);
    label->setTextFormat(Qt::PlainText);
    FitWidth(label, width);
    return label;
}

// The form's own values stand until the record's text replaces them, so a text with fewer
// than four parts shows the rest of 1.2.3.4. An entry takes no font from its parent: it is
// given the dialog's font, which fits its size, before the form's size is set.
TIPAddressControl* AddressEntry(QWidget* parent, const char* name, int left, int top) {
    auto* entry = new TIPAddressControl(parent);
    entry->setFont(norvane::ProgramFont());
    Place(entry, name, left, top, 248, 21);
    entry->setIPAddress(QStringLiteral("1.2.3.4"));
    return entry;
}

QLineEdit* Edit(QWidget* parent, const char* name, int top, bool masked) {
    auto* edit = Place(new QLineEdit(parent), name, 100, top, 230, 21);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, colour);
    widget->setPalette(colours);
}

QPushButton* Button(QWidget* parent, const char* name, int left, const QString& caption) {
    auto* button = Place(new QPushButton(caption, parent), name, left, 313, 75, 25);
    // Neither button is the dialog's default: Enter means nothing dialog-wide.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TConfigF::TConfigF(QWidget* AOwner, norvane::Anybus& record)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      record_(record) {
    setObjectName(QStringLiteral("ConfigF"));
    setWindowTitle(QStringLiteral("Configure IP Address"));
    setFont(norvane::ProgramFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFixedSize(514, 362);

    Label9 = Label(this, "Label9", 18, 16, 68, QStringLiteral("MAC Address:"));
    mac_Edit = Label(this, "mac_Edit", 104, 16, MAC_WIDTH, QString());
    QFont bold = font();
    bold.setBold(true);
    mac_Edit->setFont(bold);

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Ethernet Configuration"), this), "GroupBox1", 4,
                      42, 506, 265);
    Label1 = Label(GroupBox1, "Label1", 8, 22, 59, QStringLiteral("IP Address: "));
    IP_Edit = AddressEntry(GroupBox1, "IP_Edit", 100, 20);
    Label2 = Label(GroupBox1, "Label2", 8, 52, 65, QStringLiteral("Subnet Mask:"));
    SN_Edit = AddressEntry(GroupBox1, "SN_Edit", 100, 50);
    Label3 = Label(GroupBox1, "Label3", 8, 82, 85, QStringLiteral("Default Gateway:"));
    GW_Edit = AddressEntry(GroupBox1, "GW_Edit", 100, 80);
    Label4 = Label(GroupBox1, "Label4", 8, 112, 63, QStringLiteral("Primary DNS:"));
    DNS1_Edit = AddressEntry(GroupBox1, "DNS1_Edit", 100, 113);
    Label5 = Label(GroupBox1, "Label5", 8, 142, 78, QStringLiteral("Secondary DNS:"));
    DNS2_Edit = AddressEntry(GroupBox1, "DNS2_Edit", 100, 140);
    Label6 = Label(GroupBox1, "Label6", 8, 172, 52, QStringLiteral("Hostname:"));
    HN_Edit = Edit(GroupBox1, "HN_Edit", 173, false);
    Label7 = Label(GroupBox1, "Label7", 8, 202, 50, QStringLiteral("Password:"));
    PSWD_Edit = Edit(GroupBox1, "PSWD_Edit", 200, true);
    Label8 = Label(GroupBox1, "Label8", 8, 232, 74, QStringLiteral("New Password:"));
    new_password_Edit = Edit(GroupBox1, "new_password_Edit", 230, true);
    SetBackground(new_password_Edit, palette().color(QPalette::Button));
    new_password_Edit->setEnabled(false);

    GroupBox2 =
        Place(new QGroupBox(QStringLiteral("DHCP"), GroupBox1), "GroupBox2", 350, 20, 145, 81);
    DHCP_ON_RB =
        Place(new QRadioButton(QStringLiteral("On"), GroupBox2), "DHCP_ON_RB", 16, 28, 113, 17);
    DHCP_OFF_RB =
        Place(new QRadioButton(QStringLiteral("Off"), GroupBox2), "DHCP_OFF_RB", 16, 51, 113, 17);
    change_password_CB = Place(new QCheckBox(QStringLiteral("Change Password"), GroupBox1),
                               "change_password_CB", 350, 201, 113, 17);

    OK_B = Button(this, "OK_B", 171, QStringLiteral("Set"));
    Cancel_B = Button(this, "Cancel_B", 269, QStringLiteral("Cancel"));

    QWidget* const tab_order[] = {
        OK_B,      SN_Edit,           GW_Edit,    DNS1_Edit,   DNS2_Edit,          IP_Edit, HN_Edit,
        PSWD_Edit, new_password_Edit, DHCP_ON_RB, DHCP_OFF_RB, change_password_CB, Cancel_B};
    for (std::size_t i = 1; i < std::size(tab_order); ++i)
        setTabOrder(tab_order[i - 1], tab_order[i]);

    // Group box captions sit on the frame line, which leaves room for the first row of
    // controls placed 20 pixels below a box's top; masks show "*". Set only once the controls
    // exist: set earlier, the sheet gives the group boxes' children the application's font.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove palette(mid); margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
                       "QLineEdit { lineedit-password-character: 42; }"));

    // The first stop holds the focus when the dialog opens, as a dialog's first control does.
    OK_B->setFocus();

    connect(OK_B, &QPushButton::clicked, this, &TConfigF::OK_BClick);
    connect(Cancel_B, &QPushButton::clicked, this, &TConfigF::Cancel_BClick);
    connect(change_password_CB, &QCheckBox::clicked, this, &TConfigF::change_password_CBClick);

    Fill();
}

void TConfigF::reject() {
    done(RESULT_CANCEL);
}

void TConfigF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TConfigF::Fill() {
    mac_Edit->setText(QString::fromStdU16String(record_.mac));
    FitWidth(mac_Edit, MAC_WIDTH);
    IP_Edit->setIPAddress(QString::fromStdU16String(record_.ip));
    SN_Edit->setIPAddress(QString::fromStdU16String(record_.sn));
    GW_Edit->setIPAddress(QString::fromStdU16String(record_.gw));
    (record_.dhcp == u"ON" ? DHCP_ON_RB : DHCP_OFF_RB)->setChecked(true);
    if (record_.pswd == u"OFF") {
        // The card has no password, so none can be typed.
        PSWD_Edit->setEnabled(false);
        SetBackground(PSWD_Edit, palette().color(QPalette::Button));
    }
    HN_Edit->setText(QString::fromStdU16String(record_.hn));
    DNS1_Edit->setIPAddress(QString::fromStdU16String(record_.dns1));
    DNS2_Edit->setIPAddress(QString::fromStdU16String(record_.dns2));
}

void TConfigF::OK_BClick() {
    if (RefuseUnsendable())
        return;
    record_.old_ip = record_.ip;
    record_.ip = IP_Edit->IPAddress().toStdU16String();
    record_.sn = SN_Edit->IPAddress().toStdU16String();
    record_.gw = GW_Edit->IPAddress().toStdU16String();
    record_.dhcp = DHCP_ON_RB->isChecked() ? u"ON" : u"OFF";
    record_.pswd = PSWD_Edit->text().toStdU16String();
    record_.hn = HN_Edit->text().toStdU16String();
    record_.dns1 = DNS1_Edit->IPAddress().toStdU16String();
    record_.dns2 = DNS2_Edit->IPAddress().toStdU16String();
    record_.change_password = change_password_CB->isChecked();
    if (record_.change_password)
        record_.new_password = new_password_Edit->text().toStdU16String();
    done(RESULT_OK);
}

bool TConfigF::RefuseUnsendable() {
    const std::u16string host_name = HN_Edit->text().toStdU16String();
    const std::u16string password = PSWD_Edit->text().toStdU16String();
    const std::u16string new_password = new_password_Edit->text().toStdU16String();
    const auto refusal = norvane::WhyNotSendableSettings(
        {host_name, password,
         change_password_CB->isChecked() ? std::optional<std::u16string_view>(new_password)
                                         : std::nullopt});
    if (!refusal)
        return false;
    QMessageBox box(QMessageBox::Warning,
                    QStringView(norvane::UNSENDABLE_SETTING_CAPTION).toString(),
                    QString::fromStdU16String(*refusal), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return true;
}

void TConfigF::Cancel_BClick() {
    done(RESULT_CANCEL);
}

void TConfigF::change_password_CBClick() {
    const bool checked = change_password_CB->isChecked();
    SetBackground(new_password_Edit,
                  checked ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    new_password_Edit->setEnabled(checked);
}
