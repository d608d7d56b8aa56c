/*
 * Builds the dialog for one Anybus record and connects its controls to form_, which holds the
 * rules. The constructor makes the windows, puts them in tab order, sets the fonts and then lets
 * form_ fill the fields. After that, clicks go from OnCommand to form_, which reads and writes the
 * fields through the small getters and setters at the end and closes the dialog through EndDialog.
 * Controls drawn inside a group box are children of the dialog, so their places are converted with
 * On and their order is arranged by PlaceInTabOrder.
 */
#include "Config_Form.h"

#include "AccessibleControl.h"
#include "ControlNames.h"
#include "ShownCaption.h"
#include "TabOrder.h"
#include "Text.h"
#include "WindowTexts.h"
#include "ZOrder.h"

#include <algorithm>
#include <commctrl.h>
#include <span>
#include <utility>
#include <vector>

using namespace norvane;
using namespace norvane::windows;

namespace {

enum ControlId {
    MAC = 200,
    SET,
    CANCEL,
    // One for each address entry, in the order of ADDRESS_ENTRIES.
    ADDRESS,
    // ADDRESS is 203, so n entries take 203 to 202 + n and HOST_NAME is 203 + n. The identifiers
    // after it move along when the table grows.
    HOST_NAME = ADDRESS + static_cast<int>(ADDRESS_ENTRIES.size()),
    PASSWORD,
    NEW_PASSWORD,
    DHCP_ON,
    DHCP_OFF,
    CHANGE_PASSWORD,
    // Shared by both group boxes, as no command from them is acted on.
    GROUP,
};

// The system menu and the close box only; not sizeable.
// Without WS_CLIPCHILDREN: a group box is drawn on the background that the dialog paints.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD EDIT_STYLE = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;

// A control placed on a group box is placed on the dialog, moved by the box's offset: a group
// box of the system only draws a frame and a caption, its controls are the dialog's.
design::Rect On(const design::Control& box, design::Rect place) {
    // A box at 10, 20 and a place at 5, 8 within it give 15, 28 on the dialog; the size stays.
    return {box.place.left + place.left, box.place.top + place.top, place.width, place.height};
}

} // namespace

// form_ gets a reference to this object before any control exists, so it is not used until Fill at
// the end.
TConfigF::TConfigF(HWND AOwner, Anybus& record) : form_(*this, record) {
    namespace dialog = design::config_dialog;
    // Not sizeable, so the outer size follows the client area; the limits keep it so.
    CreateForm(AOwner, Translate(text_context::CONFIG_DIALOG, CONFIG_CAPTION), DIALOG_STYLE,
               std::nullopt, dialog::CLIENT);
    const auto label = [this](const design::Control& design, design::Rect place) {
        return AddLabel(ShownCaption(design), 0, place);
    };
    const auto on_group = [](const design::Control& design) {
        return On(dialog::GroupBox1, design.place);
    };
    // GroupBox2 lies within GroupBox1, so a place in it is moved by both offsets, the inner one
    // first.
    const auto on_dhcp = [](const design::Control& design) {
        return On(dialog::GroupBox1, On(dialog::GroupBox2, design.place));
    };

    label(dialog::Label9, dialog::Label9.place);
    // A label in spite of its name: it shows the text from SetMacCaption and takes no input.
    mac_Edit.Attach(label(dialog::mac_Edit, dialog::mac_Edit.place));
    OK_B.Attach(AddControl(WC_BUTTONW, ShownCaption(dialog::OK_B),
                           WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0,
                           dialog::OK_B.place, SET));
    // Files each caption window under the control it stands before: a label under its field, a
    // group box under itself. PlaceInTabOrder looks them up by that control.
    std::vector<MadeControl> captions = {
        {&dialog::GroupBox1,
         AddControl(WC_BUTTONW, ShownCaption(dialog::GroupBox1), WS_VISIBLE | BS_GROUPBOX, 0,
                    dialog::GroupBox1.place, GROUP)}};
    for (const AddressEntryDesign& address : ADDRESS_ENTRIES) {
        captions.emplace_back(&address.control, label(address.label, on_group(address.label)));
        // AddressEntryIndex gives both the slot in entries_ and the identifier, so the order of
        // the rows in ADDRESS_ENTRIES does not matter to Entry().
        entries_[AddressEntryIndex(address.entry)] = AddAddressEntry(
            address.control, ADDRESS + static_cast<int>(AddressEntryIndex(address.entry)));
        Entry(address.entry).SetAccessibleName(CaptionName(ShownCaption(address.label)));
    }
    for (const auto& [text, field] : {std::pair{&dialog::Label6, &dialog::HN_Edit},
                                      std::pair{&dialog::Label7, &dialog::PSWD_Edit},
                                      std::pair{&dialog::Label8, &dialog::new_password_Edit}})
        captions.emplace_back(field, label(*text, on_group(*text)));
    HN_Edit.Attach(AddControl(WC_EDITW, u"", EDIT_STYLE, WS_EX_CLIENTEDGE,
                              on_group(dialog::HN_Edit), HOST_NAME));
    PSWD_Edit.Attach(AddControl(WC_EDITW, u"", EDIT_STYLE | ES_PASSWORD, WS_EX_CLIENTEDGE,
                                on_group(dialog::PSWD_Edit), PASSWORD));
    new_password_Edit.Attach(AddControl(WC_EDITW, u"", EDIT_STYLE | ES_PASSWORD, WS_EX_CLIENTEDGE,
                                        on_group(dialog::new_password_Edit), NEW_PASSWORD));
    // Named by their labels, which screen readers would not find on every system.
    NameControl(HN_Edit.Handle(), Wide(CaptionName(ShownCaption(dialog::Label6))));
    NameControl(PSWD_Edit.Handle(), Wide(CaptionName(ShownCaption(dialog::Label7))));
    NameControl(new_password_Edit.Handle(), Wide(CaptionName(ShownCaption(dialog::Label8))));
    PSWD_Edit.SetPasswordChar(PASSWORD_MASK);
    new_password_Edit.SetPasswordChar(PASSWORD_MASK);
    // Disabled, an edit field is drawn on the button face.
    new_password_Edit.Enable(false);
    captions.emplace_back(&dialog::GroupBox2,
                          AddControl(WC_BUTTONW, ShownCaption(dialog::GroupBox2),
                                     WS_VISIBLE | BS_GROUPBOX, 0, on_group(dialog::GroupBox2),
                                     GROUP));
    // WS_GROUP starts the radio group here, the second button has none and so belongs to it, and
    // the check box made next starts another. Groups follow the z-order, so the two buttons must
    // stay together in the design's tab order for a click on one to clear the other.
    DHCP_ON_RB.Attach(AddControl(WC_BUTTONW, ShownCaption(dialog::DHCP_ON_RB),
                                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0,
                                 on_dhcp(dialog::DHCP_ON_RB), DHCP_ON));
    DHCP_OFF_RB.Attach(AddControl(WC_BUTTONW, ShownCaption(dialog::DHCP_OFF_RB),
                                  WS_VISIBLE | BS_AUTORADIOBUTTON, 0, on_dhcp(dialog::DHCP_OFF_RB),
                                  DHCP_OFF));
    change_password_CB.Attach(AddControl(WC_BUTTONW, ShownCaption(dialog::change_password_CB),
                                         WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0,
                                         on_group(dialog::change_password_CB), CHANGE_PASSWORD));
    Cancel_B.Attach(AddControl(WC_BUTTONW, ShownCaption(dialog::Cancel_B),
                               WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0,
                               dialog::Cancel_B.place, CANCEL));
    // Comes after the last control is made, because it needs the handles of them all.
    PlaceInTabOrder(captions);
    SetBoldFont();
    // Last, so that whatever form_ writes through this class finds its control in place.
    form_.Fill();
}

TConfigF::~TConfigF() {
    // A window does not own the font it is given, so this class deletes it.
    if (bold_ != nullptr)
        DeleteObject(bold_);
}

std::unique_ptr<NativeAddressEntry> TConfigF::AddAddressEntry(const design::Control& design,
                                                              int id) {
    const design::Rect place = On(design::config_dialog::GroupBox1, design.place);
    // The window is made at the scaled size, while Adopt is given the place as designed, already
    // moved onto the dialog.
    auto entry =
        std::make_unique<NativeAddressEntry>(Handle(), id, WS_VISIBLE | WS_TABSTOP, Scaled(place));
    Adopt(entry->Handle(), place);
    return entry;
}

void TConfigF::PlaceInTabOrder(std::span<const MadeControl> captions) {
    namespace dialog = design::config_dialog;
    // Each tab stop of the design must be in this list, as made_for expects to find it. A new
    // control that Tab reaches needs a line here too.
    std::vector<MadeControl> made = {
        {&dialog::OK_B, OK_B.Handle()},
        {&dialog::HN_Edit, HN_Edit.Handle()},
        {&dialog::PSWD_Edit, PSWD_Edit.Handle()},
        {&dialog::new_password_Edit, new_password_Edit.Handle()},
        {&dialog::DHCP_ON_RB, DHCP_ON_RB.Handle()},
        {&dialog::DHCP_OFF_RB, DHCP_OFF_RB.Handle()},
        {&dialog::change_password_CB, change_password_CB.Handle()},
        {&dialog::Cancel_B, Cancel_B.Handle()},
    };
    for (const AddressEntryDesign& address : ADDRESS_ENTRIES)
        made.emplace_back(&address.control, Entry(address.entry).Handle());
    const std::vector<const design::Control*> stops =
        design::TabStops(dialog::CONTROLS, dialog::CONTAINERS);
    // The fields are ordered first; the captions are then put between them without changing that
    // order.
    PutInZOrder(stops, made);
    const auto made_for = [&made](const design::Control* control) {
        return std::ranges::find(made, control, &MadeControl::first)->second;
    };
    // Null for a control without a caption of its own, such as a button, which the callers test
    // for.
    const auto caption_of = [captions](const design::Control* control) -> HWND {
        const auto found = std::ranges::find(captions, control, &MadeControl::first);
        return found != captions.end() ? found->second : nullptr;
    };
    // Each label right before its field; then each group box before the first of its fields that
    // Tab reaches, and that field's label.
    for (const design::Control* stop : stops) {
        if (const HWND label = caption_of(stop))
            PutBefore(label, made_for(stop));
    }
    for (const design::Container& box : dialog::CONTAINERS) {
        // The first stop in tab order that lies in the box. The result is used at once, so each
        // container must hold at least one tab stop.
        const design::Control* first = *std::ranges::find_first_of(stops, box.controls);
        const HWND label = caption_of(first);
        // Where that field has a label, the box goes before the label, not between the two: the
        // order is box, label, field. The label must therefore be in place already, which the loop
        // above sees to.
        PutBefore(caption_of(box.control), label != nullptr ? label : made_for(first));
    }
}

// The system's entry lays its boxes out once, when it is made: at a new size it is made again.
void TConfigF::OnDpiChanged() {
    SetBoldFont();
    for (const auto& entry : entries_) {
        const HWND old = entry->Handle();
        // PlaceOf is asked about the old window, and Replace then gets both handles; Handle()
        // alone would give the new one by that time.
        entry->Remake(PlaceOf(old));
        Replace(old, entry->Handle());
    }
}

// Runs once while the dialog is built and again at each change of dpi. The new font is set before
// the old one is deleted, so mac_Edit is not left with a deleted font; the captions are fitted in
// between, as the text then has its new size.
void TConfigF::SetBoldFont() {
    const HFONT old = bold_;
    bold_ = CreateProgramFont(Dpi(), true);
    mac_Edit.SetFont(bold_);
    FitCaptions();
    if (old != nullptr)
        DeleteObject(old);
}

void TConfigF::OnCommand(int id, int code, HWND from) {
    // The address entries are asked first; the one that takes the command ends the handling.
    for (const auto& entry : entries_) {
        if (entry->HandleCommand(from, code))
            return;
    }
    if (code != BN_CLICKED)
        return;
    // The radio buttons are not listed: they switch by themselves and are read through DhcpOn.
    if (id == SET)
        form_.OK_BClick();
    else if (id == CANCEL)
        form_.Cancel_BClick();
    else if (id == CHANGE_PASSWORD)
        form_.change_password_CBClick();
}

// The close box takes the same way as the Cancel button, so form_ has one path for giving up.
void TConfigF::OnClose() {
    form_.Cancel_BClick();
}

// Offers the notification to the entries until one takes it. The result is 0 either way.
LRESULT TConfigF::OnNotify(const NMHDR* header) {
    for (const auto& entry : entries_) {
        if (entry->HandleNotify(header))
            break;
    }
    return 0;
}

// The entry must have been made: entries_ is filled in the constructor, one slot for each row of
// ADDRESS_ENTRIES.
NativeAddressEntry& TConfigF::Entry(AddressEntry entry) const {
    return *entries_[AddressEntryIndex(entry)];
}

void TConfigF::SetMacCaption(const std::u16string& mac) {
    SetCaption(mac_Edit.Handle(), mac);
}

void TConfigF::SetAddress(AddressEntry entry, const std::u16string& text) {
    Entry(entry).setIPAddress(text);
}

std::u16string TConfigF::Address(AddressEntry entry) {
    return Entry(entry).IPAddress();
}

// Both buttons are written, so that exactly one is on whatever they showed before. DhcpOn can then
// read just the first.
void TConfigF::SetDhcpOn(bool on) {
    DHCP_ON_RB.SetChecked(on);
    DHCP_OFF_RB.SetChecked(!on);
}

bool TConfigF::DhcpOn() const {
    return DHCP_ON_RB.Checked();
}

void TConfigF::SetPasswordEnabled(bool enabled) {
    PSWD_Edit.Enable(enabled);
}

std::u16string TConfigF::Password() const {
    return Utf16(PSWD_Edit.Text());
}

void TConfigF::SetHostName(const std::u16string& text) {
    HN_Edit.SetText(Wide(text));
}

std::u16string TConfigF::HostName() const {
    return Utf16(HN_Edit.Text());
}

bool TConfigF::ChangePasswordChecked() const {
    return change_password_CB.Checked();
}

void TConfigF::SetNewPasswordEnabled(bool enabled) {
    new_password_Edit.Enable(enabled);
}

std::u16string TConfigF::NewPassword() const {
    return Utf16(new_password_Edit.Text());
}

void TConfigF::ShowUnsendable(const std::u16string& text) {
    MessageBoxW(Handle(), Wide(text).c_str(),
                Wide(Translate(text_context::CONFIG_DIALOG, UNSENDABLE_SETTING_CAPTION)).c_str(),
                MB_OK | MB_ICONWARNING);
}

// Ends the form's own modal run with `result`. The system's function of the same name, hidden here
// by this method, is for dialogs that the system's dialog functions made.
void TConfigF::EndDialog(int result) {
    EndModal(result);
}
