/*
 * Builds the commissioning window and stands between its Win32 controls and form_, which holds the
 * rules. User actions come in through OnCommand, OnNotify and the two subclass procedures and are
 * passed to form_; form_ answers through the CommissionFormControls overrides, which read or write
 * the controls. Writes of rows, cells and ticks raise the same list notifications as a user's
 * clicks, so they run under writing_, which keeps them from going back to form_. One cell at a
 * time can be edited: BeginEdit opens it, EndEdit closes it, and edit_row_ and edit_column_ say
 * which it is.
 */
#include "Commission_Form.h"

#include "AccessibleControl.h"
#include "AccessibleNames.h"
#include "ConfigForm.h"
#include "ControlNames.h"
#include "FileDialog.h"
#include "MessageLoop.h"
#include "ShownCaption.h"
#include "TabOrder.h"
#include "Text.h"
#include "WindowTexts.h"
#include "ZOrder.h"

#include <algorithm>
#include <commctrl.h>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

using namespace norvane;
using namespace norvane::windows;

namespace {

namespace window = design::commission_window;

// These start well above IDCANCEL, so no control has that number and Esc reaches HandleMessage
// with a null control handle.
enum ControlId {
    // One for each address entry, in the order of ADDRESSES.
    ADDRESS = 300,
    // The five address entries take 300 to 304, which makes STEP 305. A sixth entry in ADDRESSES
    // needs this 5 and the size of entries_ raised with it.
    STEP = ADDRESS + 5,
    HOST_NAMES,
    DHCP,
    FILL,
    CARDS,
    CELL,
    PASSWORD,
    CHANGE_PASSWORD,
    NEW_PASSWORD,
    STATUS,
    PROGRESS,
    APPLY,
    STOP,
    OPEN,
    SAVE,
    ASSIGN,
    WATCH,
    SAVE_RESULTS,
    CLOSE,
};

// Opens the cell editor from the message loop: row and column.
constexpr UINT EDIT_CELL = WM_APP + 1;

// Ties a strip field that form_ asks for to the design of its entry. The position in ADDRESSES
// links the rest: row i is entries_[i], with the identifier ADDRESS + i.
struct StripAddress {
    StripField field;
    const design::Control* control;
};

constexpr StripAddress ADDRESSES[] = {
    {StripField::FirstAddress, &window::First_Edit}, {StripField::Mask, &window::Mask_Edit},
    {StripField::Gateway, &window::Gateway_Edit},    {StripField::Dns1, &window::Dns1_Edit},
    {StripField::Dns2, &window::Dns2_Edit},
};

// The list's columns as designed at 96 dpi: the tick box, a MAC, an address, "off", a host name;
// the result takes what is left.
constexpr int TICK_WIDTH = 24;
constexpr int MAC_WIDTH = 112;
constexpr int ADDRESS_WIDTH = 96;
constexpr int DHCP_WIDTH = 44;

// The system menu and the close box only; not sizeable.
constexpr DWORD DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD EDIT_STYLE = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD BUTTON_STYLE = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// In design pixels; AddColumns scales the result to the current dpi.
int ColumnWidth(CommissionColumn column) {
    switch (column) {
    case CommissionColumn::Tick:
        return TICK_WIDTH;
    case CommissionColumn::Mac:
        return MAC_WIDTH;
    case CommissionColumn::Dhcp:
        return DHCP_WIDTH;
    case CommissionColumn::Result:
        // The other columns use 24 + 112 + 44 + 5 * 96 = 660 design pixels. Room for a vertical
        // scroll bar is taken off too, measured at the design dpi like the rest. The 5 counts the
        // columns of ADDRESS_WIDTH and has to change with them.
        return window::Cards_List.place.width - TICK_WIDTH - MAC_WIDTH - DHCP_WIDTH -
               5 * ADDRESS_WIDTH - GetSystemMetricsForDpi(SM_CXVSCROLL, DESIGN_DPI) - 4;
    default:
        return ADDRESS_WIDTH;
    }
}

} // namespace

// form_ is given a reference to this object before any control exists, so nothing may be asked of
// it until the end of the constructor, where Initialise runs. The steps before that depend on each
// other as well: windows first, then their order, then the names.
TCommissionF::TCommissionF(HWND AOwner, commission::ScanResult scan, commission::Lan lan)
    : form_(*this, std::move(scan), std::move(lan)) {
    CreateForm(AOwner, Translate(text_context::COMMISSION_WINDOW, COMMISSION_CAPTION), DIALOG_STYLE,
               std::nullopt, window::CLIENT);
    // Plain statics: their "&" is the access key of the field after them.
    std::vector<MadeControl> labels;
    // Each label is kept with its design, by which PlaceInTabOrder finds it again. No command is
    // expected from a label, hence the shared identifier -1.
    for (const auto& [text, field] : window::LABELLED)
        labels.emplace_back(text, AddControl(WC_STATICW, ShownCaption(*text),
                                             WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, text->place, -1));
    const auto edit = [this](const design::Control& design, DWORD style, int id) {
        return AddControl(WC_EDITW, design.caption, EDIT_STYLE | style, WS_EX_CLIENTEDGE,
                          design.place, id);
    };
    const auto button = [this](const design::Control& design, DWORD style, int id) {
        return AddControl(WC_BUTTONW, ShownCaption(design), style, 0, design.place, id);
    };

    // An entry makes its own window, so it does not go through AddControl: it is created at the
    // scaled place and then handed to the form with the place as designed.
    for (std::size_t i = 0; i < std::size(ADDRESSES); ++i) {
        const design::Rect place = ADDRESSES[i].control->place;
        entries_[i] = std::make_unique<NativeAddressEntry>(Handle(), ADDRESS + static_cast<int>(i),
                                                           WS_VISIBLE | WS_TABSTOP, Scaled(place));
        Adopt(entries_[i]->Handle(), place);
    }
    Step_Edit.Attach(edit(window::Step_Edit, 0, STEP));
    HostNames_Edit.Attach(edit(window::HostNames_Edit, 0, HOST_NAMES));
    // TRUE keeps the hint visible in the empty field even while it has the focus.
    HostNames_Edit.Send(EM_SETCUEBANNER, TRUE,
                        reinterpret_cast<LPARAM>(Wide(HOST_NAMES_PLACEHOLDER).c_str()));
    Dhcp_CB.Attach(button(window::Dhcp_CB, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, DHCP));
    Fill_B.Attach(button(window::Fill_B, BUTTON_STYLE, FILL));
    // Clips its children: the cell editor lies on it.
    Cards_List.Attach(
        AddControl(WC_LISTVIEWW, u"",
                   WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | LVS_REPORT | LVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE, window::Cards_List.place, CARDS));
    // A child of the list and not of the window, so that the cell rectangles the list reports can
    // be used as they are in BeginEdit. It starts hidden and without a size.
    Cell_Edit.Attach(CreateWindowExW(
        0, WC_EDITW, L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0, Cards_List.Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(CELL)), GetModuleHandleW(nullptr), nullptr));
    // The subclass procedures are static, so the object travels to them as the subclass data.
    SetWindowSubclass(Cell_Edit.Handle(), &TCommissionF::EditorProcedure, 0,
                      reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(Cards_List.Handle(), &TCommissionF::ListProcedure, 0,
                      reinterpret_cast<DWORD_PTR>(this));
    Password_Edit.Attach(edit(window::Password_Edit, ES_PASSWORD, PASSWORD));
    ChangePassword_CB.Attach(button(window::ChangePassword_CB,
                                    WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, CHANGE_PASSWORD));
    NewPassword_Edit.Attach(edit(window::NewPassword_Edit, ES_PASSWORD, NEW_PASSWORD));
    Password_Edit.SetPasswordChar(PASSWORD_MASK);
    NewPassword_Edit.SetPasswordChar(PASSWORD_MASK);
    Status_Label.Attach(AddControl(WC_STATICW, u"", WS_VISIBLE | SS_NOPREFIX | SS_LEFT, 0,
                                   window::Status_Label.place, STATUS));
    // Made without WS_VISIBLE: it stays hidden until SetProgressVisible(true).
    Wait_Progress.Attach(
        AddControl(PROGRESS_CLASSW, u"", PBS_SMOOTH, 0, window::Wait_Progress.place, PROGRESS));
    Wait_Progress.SetRange(0, 100);
    Apply_B.Attach(button(window::Apply_B, BUTTON_STYLE, APPLY));
    Stop_B.Attach(button(window::Stop_B, BUTTON_STYLE, STOP));
    Open_B.Attach(button(window::Open_B, BUTTON_STYLE, OPEN));
    Save_B.Attach(button(window::Save_B, BUTTON_STYLE, SAVE));
    Assign_CB.Attach(button(window::Assign_CB, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, ASSIGN));
    Watch_B.Attach(button(window::Watch_B, BUTTON_STYLE, WATCH));
    SaveResults_B.Attach(button(window::SaveResults_B, BUTTON_STYLE, SAVE_RESULTS));
    Close_B.Attach(button(window::Close_B, BUTTON_STYLE, CLOSE));

    // Comes before AddColumns, because LVS_EX_CHECKBOXES makes the tick images that
    // ShowHeadingTick borrows for the heading.
    Cards_List.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                LVS_EX_DOUBLEBUFFER);
    AddColumns();
    // Must come before NameFields, which takes the window after each label to be its field.
    PlaceInTabOrder(labels);
    NameFields(labels);
    form_.Initialise();
}

// Each field by its label, which the tab order has put right before it.
void TCommissionF::NameFields(std::span<const MadeControl> labels) {
    DescribeList(Cards_List.Handle(), L"", Wide(AccessibleName(TICK_COLUMN_NAME)));
    NameControl(Wait_Progress.Handle(), Wide(AccessibleName(PROGRESS_NAME)));
    MarkLive(Status_Label.Handle());
    for (const auto& [text, label] : labels) {
        const std::u16string name = CaptionName(ShownCaption(*text));
        const HWND field = GetWindow(label, GW_HWNDNEXT);
        // An address entry is named through its object, any other field through its window handle.
        // The search compares the handle of each entry with the window found after the label.
        const auto entry = std::ranges::find(entries_, field, &NativeAddressEntry::Handle);
        if (entry != entries_.end())
            (*entry)->SetAccessibleName(name);
        else
            NameControl(field, Wide(name));
    }
}

// Serves the first build and a change of dpi alike, so it can be called again on a list that
// already has its columns.
void TCommissionF::AddColumns() {
    for (const CommissionColumnDesign& design : COMMISSION_COLUMNS) {
        const int column = static_cast<int>(design.column);
        // A column the list has is resized, one it lacks is inserted. At first the count is 0, so
        // column 0 is inserted, then column 1 while the count is 1, and so on; COMMISSION_COLUMNS
        // has to follow the enum's values from 0 for this to work.
        if (column < Cards_List.ColumnCount())
            Cards_List.SetColumnWidth(column, S(ColumnWidth(design.column)));
        else
            Cards_List.InsertColumn(
                column, Wide(Translate(text_context::COMMISSION_WINDOW, design.heading)),
                S(ColumnWidth(design.column)));
    }
    ShowHeadingTick();
}

void TCommissionF::ShowHeadingTick() {
    const HWND header = Cards_List.Header();
    // The list makes its tick images again at a new size.
    SendMessageW(header, HDM_SETIMAGELIST, 0, Cards_List.Send(LVM_GETIMAGELIST, LVSIL_STATE));
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.fmt = HDF_LEFT | HDF_IMAGE;
    // The image list counts from 0 and the rows' state images from 1: a ticked heading has image 1
    // where a ticked row has state 2.
    item.iImage = all_ticked_ ? 1 : 0;
    SendMessageW(header, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// Each field named in LABELLED must be in this list, and its label in `labels`: the lookups at the
// end expect to find them. A new control with a tab stop therefore needs a line here too.
void TCommissionF::PlaceInTabOrder(std::span<const MadeControl> labels) {
    std::vector<MadeControl> made = {
        {&window::Step_Edit, Step_Edit.Handle()},
        {&window::HostNames_Edit, HostNames_Edit.Handle()},
        {&window::Dhcp_CB, Dhcp_CB.Handle()},
        {&window::Fill_B, Fill_B.Handle()},
        {&window::Cards_List, Cards_List.Handle()},
        {&window::Password_Edit, Password_Edit.Handle()},
        {&window::ChangePassword_CB, ChangePassword_CB.Handle()},
        {&window::NewPassword_Edit, NewPassword_Edit.Handle()},
        {&window::Apply_B, Apply_B.Handle()},
        {&window::Stop_B, Stop_B.Handle()},
        {&window::Open_B, Open_B.Handle()},
        {&window::Save_B, Save_B.Handle()},
        {&window::Assign_CB, Assign_CB.Handle()},
        {&window::Watch_B, Watch_B.Handle()},
        {&window::SaveResults_B, SaveResults_B.Handle()},
        {&window::Close_B, Close_B.Handle()},
    };
    for (std::size_t i = 0; i < std::size(ADDRESSES); ++i)
        made.emplace_back(ADDRESSES[i].control, entries_[i]->Handle());
    // The fields are ordered first; the labels are then slipped in between, which leaves the order
    // of the fields as it is.
    PutInZOrder(design::TabStops(window::CONTROLS), made);
    // Each label right before its field, where the keyboard interface looks for the field.
    for (const auto& [text, field] : window::LABELLED) {
        const HWND labelled = std::ranges::find(made, field, &MadeControl::first)->second;
        PutBefore(std::ranges::find(labels, text, &MadeControl::first)->second, labelled);
    }
}

LRESULT TCommissionF::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case EDIT_CELL:
        // Posted by the double click in OnNotify. BeginEdit itself turns away columns and cells
        // that cannot be edited.
        BeginEdit(static_cast<int>(w), static_cast<CommissionColumn>(l));
        return 0;
    // With a nonzero low word in l, w is the window to focus. Otherwise w gives the direction:
    // nonzero for the previous tab stop, zero for the next.
    case WM_NEXTDLGCTL: {
        // A label's access key: the system's dialog keyboard moves the focus with this, as in a
        // dialog of its own.
        const HWND to = LOWORD(l) != 0 ? reinterpret_cast<HWND>(w)
                                       : GetNextDlgTabItem(Handle(), GetFocus(), w != 0);
        if (to != nullptr)
            SetFocus(to);
        return 0;
    }
    // The system's dialog keyboard turns Esc into IDCANCEL, with l zero as no control here has
    // that identifier. While a cell is edited, Esc ends the edit instead, because EditorProcedure
    // claims the key.
    case WM_COMMAND:
        // Esc closes the window, as its Close button does.
        if (l == 0 && LOWORD(w) == IDCANCEL) {
            OnClose();
            return 0;
        }
        break;
    default:
        break;
    }
    return Form::HandleMessage(message, w, l);
}

// The address entries are asked first, as their commands come from windows of their own; the one
// that takes a command ends the handling.
void TCommissionF::OnCommand(int id, int code, HWND from) {
    for (const auto& entry : entries_) {
        if (entry->HandleCommand(from, code))
            return;
    }
    // From here on just clicks count. The strip's DHCP box and the edit fields have no case below:
    // form_ reads them through StripDhcpOn, StripText and the password getters when it needs them.
    if (code != BN_CLICKED)
        return;
    switch (id) {
    case FILL:
        form_.Fill_BClick();
        break;
    case APPLY:
        form_.Apply_BClick();
        break;
    case STOP:
        form_.StopWaiting_BClick();
        break;
    case OPEN:
        form_.OpenPlan_BClick();
        break;
    case SAVE:
        form_.SavePlan_BClick();
        break;
    case ASSIGN:
        form_.AssignAsTheyAppear_CBClick();
        break;
    case WATCH:
        form_.Watch_BClick();
        break;
    case SAVE_RESULTS:
        form_.SaveResults_BClick();
        break;
    case CLOSE:
        OnClose();
        break;
    case CHANGE_PASSWORD:
        form_.ChangePassword_CBClick();
        break;
    default:
        break;
    }
}

// The result matters for LVN_ITEMCHANGING, where nonzero forbids the change; the other cases
// return 0.
LRESULT TCommissionF::OnNotify(const NMHDR* header) {
    for (const auto& entry : entries_) {
        if (entry->HandleNotify(header))
            return 0;
    }
    if (header->hwndFrom != Cards_List.Handle())
        return 0;
    switch (header->code) {
    case LVN_ITEMCHANGING: {
        // A tick the rules do not take now is kept from the box, which then never shows it.
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // Forbids the change when it is not form_'s own write, it concerns the state, the row
        // already had a box, and the box would differ. From empty to ticked the masked bits go
        // from 0x1000 to 0x2000, so the exclusive or is 0x3000; a change of selection or focus
        // leaves them equal and passes.
        return !writing_ && (change->uChanged & LVIF_STATE) != 0 &&
               (change->uOldState & LVIS_STATEIMAGEMASK) != 0 &&
               ((change->uOldState ^ change->uNewState) & LVIS_STATEIMAGEMASK) != 0 &&
               !form_.CanEdit(CommissionColumn::Tick);
    }
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // The tick is kept in the state image bits: image 1 (0x1000) is the empty box, image 2
        // (0x2000) the ticked one. A single notification for the whole list has iItem -1 and names
        // no row to report.
        const UINT before = change->uOldState & LVIS_STATEIMAGEMASK;
        const UINT after = change->uNewState & LVIS_STATEIMAGEMASK;
        // A new row gets its empty box: no tick changed.
        if (!writing_ && (change->uChanged & LVIF_STATE) != 0 && before != 0 && before != after &&
            change->iItem >= 0)
            form_.RowTicked(change->iItem, after == INDEXTOSTATEIMAGEMASK(2));
        break;
    }
    case NM_DBLCLK: {
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
        // The hit test tells row and column from the point of the click; a click beside the rows
        // gives iItem -1.
        LVHITTESTINFO hit{};
        hit.pt = click->ptAction;
        Cards_List.Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // After the list view's own handling of the click, which takes the focus back.
        if (hit.iItem >= 0)
            PostMessageW(Handle(), EDIT_CELL, static_cast<WPARAM>(hit.iItem),
                         static_cast<LPARAM>(hit.iSubItem));
        break;
    }
    case LVN_KEYDOWN:
        // F2 starts at the first planned column, from where Tab goes on. With no focused row the
        // index is -1 and BeginEdit does nothing.
        if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == VK_F2)
            BeginEdit(Cards_List.FocusedItem(), PLANNED_COLUMNS.front());
        break;
    case LVN_COLUMNCLICK:
        if (reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem ==
            static_cast<int>(CommissionColumn::Tick))
            form_.AllTicks_Click();
        break;
    case LVN_BEGINSCROLL:
        // The editor does not move with the rows, so its text is committed before they scroll away
        // under it.
        EndEdit(true);
        break;
    default:
        break;
    }
    return 0;
}

// Opens the editor with the cell's text selected, so that typing replaces it. With no row, a
// column that is not planned, or one that form_ does not let be edited now, it returns without a
// word, which spares the callers the check. A cell still open is committed first.
void TCommissionF::BeginEdit(int row, CommissionColumn column) {
    if (row < 0 || !IsPlanned(column) || !form_.CanEdit(column))
        return;
    EndEdit(true);
    RECT cell{};
    // LVM_GETSUBITEMRECT takes its question in the rectangle itself: the column in top and the
    // wanted part in left. The answer then overwrites both.
    cell.top = static_cast<int>(column);
    cell.left = LVIR_LABEL;
    Cards_List.Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    Cards_List.EnsureVisible(row);
    // From here on an edit counts as open: EndEdit acts while edit_row_ is 0 or more.
    edit_row_ = row;
    edit_column_ = column;
    Cell_Edit.SetFont(reinterpret_cast<HFONT>(Cards_List.Send(WM_GETFONT)));
    Cell_Edit.SetText(Cards_List.ItemText(row, static_cast<int>(column)));
    SetWindowPos(Cell_Edit.Handle(), HWND_TOP, cell.left, cell.top, cell.right - cell.left,
                 cell.bottom - cell.top, SWP_SHOWWINDOW);
    Cell_Edit.Send(EM_SETSEL, 0, -1);
    SetFocus(Cell_Edit.Handle());
}

void TCommissionF::EndEdit(bool commit) {
    if (edit_row_ < 0)
        return;
    // Cleared before the focus moves. SetFocus below sends the editor WM_KILLFOCUS, whose
    // EndEdit(true) would otherwise commit the text even after Esc; with -1 it returns at once.
    const int row = std::exchange(edit_row_, -1);
    const std::wstring text = Cell_Edit.Text();
    // The focus leaves the editor before it hides, which ends no edit a second time.
    if (GetFocus() == Cell_Edit.Handle())
        SetFocus(Cards_List.Handle());
    Cell_Edit.Show(false);
    // Last, when the editor is hidden and no edit is open, so that form_ can write cells or change
    // the row count from within CellEdited.
    if (commit)
        form_.CellEdited(edit_column_, row, Utf16(text));
}

void TCommissionF::MoveEdit(int step) {
    // Row and column are noted first, because EndEdit sets edit_row_ to -1.
    const int row = edit_row_;
    const auto at = std::ranges::find(PLANNED_COLUMNS, edit_column_);
    EndEdit(true);
    // Past either end nothing opens and the focus stays on the list: from position 0 with step -1,
    // next is -1. The text is committed all the same.
    const std::ptrdiff_t next = (at - PLANNED_COLUMNS.begin()) + step;
    if (next >= 0 && next < static_cast<std::ptrdiff_t>(PLANNED_COLUMNS.size()))
        BeginEdit(row, PLANNED_COLUMNS[static_cast<std::size_t>(next)]);
}

// Sees the list's messages before the list view does. Returning 0 keeps a key from it,
// DefSubclassProc passes the key on.
LRESULT CALLBACK TCommissionF::ListProcedure(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                             DWORD_PTR data) {
    auto* form = reinterpret_cast<TCommissionF*>(data);
    switch (message) {
    case WM_KEYDOWN:
        if (w == VK_SPACE) {
            // Space works on the selected rows together, or on the focused row if none is
            // selected. It goes to form_ as one action, in place of the list view's own toggling,
            // and is swallowed even when there is no row.
            std::vector<int> rows = form->Cards_List.SelectedItems();
            if (rows.empty() && form->Cards_List.FocusedItem() >= 0)
                rows.push_back(form->Cards_List.FocusedItem());
            if (!rows.empty())
                form->form_.ToggleTicks(rows);
            return 0;
        }
        // GetKeyState gives a negative value while the key is down.
        if (w == 'A' && GetKeyState(VK_CONTROL) < 0) {
            form->Cards_List.SelectAll();
            return 0;
        }
        break;
    // Ctrl+A arrives a second time as the character 1, and Space as a blank. Other characters go
    // on to the list view's search by typing.
    case WM_CHAR:
        // Keys acted on above search for no row (no beep).
        if (w == L' ' || w == 1)
            return 0;
        break;
    default:
        break;
    }
    return DefSubclassProc(list, message, w, l);
}

LRESULT CALLBACK TCommissionF::EditorProcedure(HWND edit, UINT message, WPARAM w, LPARAM l,
                                               UINT_PTR, DWORD_PTR data) {
    auto* form = reinterpret_cast<TCommissionF*>(data);
    switch (message) {
    case WM_GETDLGCODE:
        // Return, Esc and Tab are the editor's, not the window's.
        return DefSubclassProc(edit, message, w, l) | DLGC_WANTALLKEYS | DLGC_WANTTAB;
    case WM_KEYDOWN:
        if (w == VK_RETURN || w == VK_ESCAPE) {
            // Return commits, Esc drops the text; either way EndEdit gives the focus back to the
            // list.
            form->EndEdit(w == VK_RETURN);
            return 0;
        }
        if (w == VK_TAB) {
            form->MoveEdit(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
            return 0;
        }
        break;
    case WM_CHAR:
        // Keys the editor acts on make no character of their own (no beep).
        if (w == L'\r' || w == L'\x1b' || w == L'\t')
            return 0;
        break;
    case WM_KILLFOCUS:
        // Leaving the editor by a click or a change of window keeps the text, as Return does. When
        // EndEdit itself moved the focus, no edit is open any more and this does nothing.
        form->EndEdit(true);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, w, l);
}

// An open cell is dropped, not committed, so closing brings no CellEdited. CloseQuery can refuse;
// the window then stays, with the editor closed.
void TCommissionF::OnClose() {
    EndEdit(false);
    if (form_.CloseQuery())
        EndModal(RESULT_CANCEL);
}

// The system's entry lays its boxes out once, when it is made: at a new size it is made again.
void TCommissionF::OnDpiChanged() {
    for (const auto& entry : entries_) {
        // Noted before Remake, after which Handle() names the new window; Replace needs both.
        const HWND old = entry->Handle();
        entry->Remake(PlaceOf(old));
        Replace(old, entry->Handle());
    }
    // The columns exist by now, so this sets their widths for the new dpi and gives the heading
    // its tick image again.
    AddColumns();
}

// Adds and deletes rows at the end, so the rows that stay keep their index: from 5 rows to 3 it
// deletes row 4, then row 3.
void TCommissionF::SetRowCount(int rows) {
    // The row being edited may be one of those that go, so its text is dropped.
    EndEdit(false);
    // The value found here is put back at the end instead of false, so that a call made within
    // another write leaves writing_ set for the outer one.
    const bool writing = std::exchange(writing_, true);
    while (Cards_List.ItemCount() > rows)
        Cards_List.DeleteItem(Cards_List.ItemCount() - 1);
    while (Cards_List.ItemCount() < rows)
        Cards_List.AddItem();
    // Space ticks the focused row: one is focused from the start.
    if (rows > 0 && Cards_List.FocusedItem() < 0)
        Cards_List.SelectItem(0);
    writing_ = writing;
}

void TCommissionF::SetCell(CommissionColumn column, int row, const std::u16string& text) {
    const bool writing = std::exchange(writing_, true);
    Cards_List.SetItemText(row, static_cast<int>(column), Wide(text));
    writing_ = writing;
}

// The state is kept as well as drawn, because ShowHeadingTick needs it again after a change of
// dpi.
void TCommissionF::SetAllTicked(bool ticked) {
    if (ticked == all_ticked_)
        return;
    all_ticked_ = ticked;
    ShowHeadingTick();
}

void TCommissionF::SetTicked(int row, bool ticked) {
    const bool writing = std::exchange(writing_, true);
    Cards_List.SetChecked(row, ticked);
    writing_ = writing;
}

// The index in ADDRESSES is also the index in entries_. A field not found there is the step or
// else the host names, so a new StripField without an address entry needs a case of its own.
std::u16string TCommissionF::StripText(StripField field) {
    for (std::size_t i = 0; i < std::size(ADDRESSES); ++i) {
        if (ADDRESSES[i].field == field)
            return entries_[i]->IPAddress();
    }
    return Utf16((field == StripField::Step ? Step_Edit : HostNames_Edit).Text());
}

bool TCommissionF::StripDhcpOn() const {
    return Dhcp_CB.Checked();
}

std::u16string TCommissionF::Password() const {
    return Utf16(Password_Edit.Text());
}

bool TCommissionF::ChangePasswordChecked() const {
    return ChangePassword_CB.Checked();
}

std::u16string TCommissionF::NewPassword() const {
    return Utf16(NewPassword_Edit.Text());
}

void TCommissionF::SetPasswordEnabled(bool enabled) {
    EnableControl(Password_Edit.Handle(), enabled);
    EnableControl(ChangePassword_CB.Handle(), enabled);
}

void TCommissionF::SetNewPasswordEnabled(bool enabled) {
    EnableControl(NewPassword_Edit.Handle(), enabled);
}

// Lets form_ take in text that is still in the editor; with no edit open it does nothing.
void TCommissionF::CommitCellEdit() {
    EndEdit(true);
}

void TCommissionF::SetButtonEnabled(CommissionButton button, bool enabled) {
    // Indexed by the value of CommissionButton, so the order here must follow the enum, with an
    // entry for each value.
    const Button* const buttons[] = {&Fill_B, &Apply_B, &Stop_B,    &Open_B,
                                     &Save_B, &Watch_B, &Assign_CB, &SaveResults_B};
    EnableControl(buttons[static_cast<int>(button)]->Handle(), enabled);
}

bool TCommissionF::AssignAsTheyAppearChecked() const {
    return Assign_CB.Checked();
}

// One button starts and stops the watching; its caption names what the next click does.
void TCommissionF::SetWatching(bool watching) {
    SetCaption(Watch_B.Handle(),
               watching ? Translate(text_context::COMMISSION_WINDOW, window::STOP_WATCHING)
                        : ShownCaption(window::Watch_B));
}

void TCommissionF::SetStatus(const std::u16string& text) {
    const std::wstring shown = Wide(text);
    // The same text again is not written, so a screen reader does not announce it a second time.
    if (shown == Status_Label.Text())
        return;
    Status_Label.SetText(shown);
    AnnounceTextChange(Status_Label.Handle());
}

void TCommissionF::SetProgressVisible(bool visible) {
    Wait_Progress.Show(visible);
}

void TCommissionF::SetProgressPosition(int percent) {
    Wait_Progress.SetPosition(percent);
}

void TCommissionF::ShowProblem(const std::u16string& text) {
    MessageBoxW(Handle(), Wide(text).c_str(),
                Wide(Translate(text_context::COMMISSION_WINDOW, COMMISSION_CAPTION)).c_str(),
                MB_OK | MB_ICONWARNING);
}

std::optional<std::u16string> TCommissionF::AskOpenPlanPath() {
    return AskOpenPath(Handle(), OPEN_PLAN_BOX);
}

std::optional<std::u16string> TCommissionF::AskSavePlanPath() {
    return AskSavePath(Handle(), SAVE_PLAN_BOX, u"csv");
}

std::optional<std::u16string> TCommissionF::AskSaveResultsPath() {
    return AskSavePath(Handle(), SAVE_RESULTS_BOX, u"csv");
}

void TCommissionF::ProcessMessages() {
    // The full name is needed: the bare one would find this method and call it without end.
    norvane::windows::ProcessMessages();
}

// Takes the same way as the close box, so CloseQuery is asked here too and can keep the window
// open.
void TCommissionF::CloseWindow() {
    OnClose();
}
