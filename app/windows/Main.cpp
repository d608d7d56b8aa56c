#include "Main.h"

#include "AccessibleControl.h"
#include "AccessibleNames.h"
#include "Commission_Form.h"
#include "Config_Form.h"
#include "ErrorBox.h"
#include "FileDialog.h"
#include "GridColumns.h"
#include "Help_Form.h"
#include "MessageLoop.h"
#include "ProgressAnimation.h"
#include "ShownCaption.h"
#include "TabOrder.h"
#include "Text.h"
#include "WindowTexts.h"
#include "ZOrder.h"

#include <commctrl.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <shellapi.h>
#include <span>
#include <stdexcept>
#include <windowsx.h>

using namespace norvane;
using namespace norvane::windows;

namespace {

enum ControlId { SCAN = 100, GRID, EXIT, VIEW, HELP, EDIT, PROGRESS };
constexpr UINT_PTR STATUS_TIMER = 1;
// Edits the selected card from the message loop: the list view's and the header's own
// double-click handling ends before the dialog, the pause and the rescan begin.
constexpr UINT EDIT_SELECTED = WM_APP + 1;
// The grid's commands; in the system menu too, whose commands keep their low four bits clear
// and stay below the system's own (0xF000).
constexpr UINT COMMISSION_ID = 0x0100;
constexpr UINT SAVE_LIST_ID = 0x0110;
constexpr UINT COPY_ID = 0x0120;

} // namespace

// One menu entry: the id that RunGridCommand acts on and the caption shown. Each menu has its own
// table, so captions can differ while the ids stay the same.
struct GridCommand {
    UINT id;
    std::u16string_view caption;
};

namespace {

constexpr GridCommand GRID_MENU[] = {{COMMISSION_ID, COMMISSION_COMMAND},
                                     {SAVE_LIST_ID, SAVE_LIST_COMMAND},
                                     {COPY_ID, COPY_COMMAND}};
// Access keys that the system menu's own commands (Restore, Move, Size, Close) leave free.
constexpr GridCommand SYSTEM_MENU[] = {{COMMISSION_ID, SYSTEM_MENU_COMMISSION_COMMAND},
                                       {SAVE_LIST_ID, SYSTEM_MENU_SAVE_LIST_COMMAND},
                                       {COPY_ID, COPY_COMMAND}};

// Sizeable, with the system menu and the close box only.
constexpr DWORD MAIN_STYLE =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD BUTTON = WS_TABSTOP | BS_PUSHBUTTON;

} // namespace

TMainF::TMainF(Network network) : logic_(*this, std::move(network)) {
    namespace main = design::main_window;
    min_outer_ = main::MIN_OUTER;
    max_outer_ = main::MAX_OUTER;
    CreateForm(nullptr, MainCaption(), MAIN_STYLE, main::POSITION, main::CLIENT);

    Scan_B.Attach(AddControl(WC_BUTTONW, ShownCaption(main::Scan_B), WS_VISIBLE | BUTTON, 0,
                             main::Scan_B.place, SCAN));
    StringGrid1.Attach(AddControl(WC_LISTVIEWW, u"",
                                  WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                      LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                                  WS_EX_CLIENTEDGE, main::StringGrid1.place, GRID));
    Close_B.Attach(AddControl(WC_BUTTONW, ShownCaption(main::Close_B), WS_VISIBLE | BUTTON, 0,
                              main::Close_B.place, EXIT));
    view_B.Attach(AddControl(WC_BUTTONW, ShownCaption(main::view_B), WS_VISIBLE | BUTTON, 0,
                             main::view_B.place, VIEW));
    Button1.Attach(AddControl(WC_BUTTONW, ShownCaption(main::Button1), WS_VISIBLE | BUTTON, 0,
                              main::Button1.place, HELP));
    edit_B.Attach(AddControl(WC_BUTTONW, ShownCaption(main::edit_B), WS_VISIBLE | BUTTON, 0,
                             main::edit_B.place, EDIT));
    ProgressBar1.Attach(AddControl(PROGRESS_CLASSW, u"", WS_VISIBLE | PBS_SMOOTH, 0,
                                   main::ProgressBar1.place, PROGRESS));
    ProgressBar1.SetRange(PROGRESS_MIN, PROGRESS_MAX);
    ProgressBar1.SetPosition(0);
    const MadeControl made[] = {
        {&main::StringGrid1, StringGrid1.Handle()},
        {&main::Scan_B, Scan_B.Handle()},
        {&main::edit_B, edit_B.Handle()},
        {&main::view_B, view_B.Handle()},
        {&main::Button1, Button1.Handle()},
        {&main::Close_B, Close_B.Handle()},
        {&main::ProgressBar1, ProgressBar1.Handle()},
    };
    PutInZOrder(design::TabStops(main::CONTROLS), made);

    StringGrid1.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        StringGrid1.InsertColumn(
            static_cast<int>(column),
            Wide(Translate(text_context::MAIN_WINDOW, GRID_COLUMNS[column].header)),
            S(GRID_COLUMNS[column].width));
    SetGridGeometry();
    AddGridHint();
    DescribeList(StringGrid1.Handle(), Wide(AccessibleName(CARDS_GRID_NAME)),
                 Wide(AccessibleName(TICK_COLUMN_NAME)));
    NameControl(ProgressBar1.Handle(), Wide(AccessibleName(PROGRESS_NAME)));
    SetWindowSubclass(StringGrid1.Header(), &TMainF::HeaderProcedure, 0,
                      reinterpret_cast<DWORD_PTR>(this));

    const HMENU system = GetSystemMenu(Handle(), FALSE);
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    AddGridCommands(system, SYSTEM_MENU);

    logic_.Initialise();
    OnResize();
}

void TMainF::AddGridCommands(HMENU menu, std::span<const GridCommand> commands) const {
    for (const GridCommand& command : commands)
        AppendMenuW(menu, MF_STRING, command.id,
                    Wide(Translate(text_context::MAIN_WINDOW, command.caption)).c_str());
    EnableGridCommands(menu);
}

// Greys the commands by the state at this moment, so it has to run whenever a menu is about to
// open. Copying needs a selected row besides the idle state.
void TMainF::EnableGridCommands(HMENU menu) const {
    const auto enable = [menu](UINT id, bool enabled) {
        EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    const bool idle = logic_.CommissionAvailable();
    enable(COMMISSION_ID, idle);
    enable(SAVE_LIST_ID, idle);
    enable(COPY_ID, idle && logic_.row_selected());
}

// An id that matches none does nothing; that covers the 0 of a context menu closed without a
// choice.
void TMainF::RunGridCommand(UINT id) {
    if (id == COMMISSION_ID)
        OpenCommission();
    else if (id == SAVE_LIST_ID)
        SaveList();
    else if (id == COPY_ID)
        CopyRow();
}

void TMainF::ShowGridMenu(LPARAM at) {
    POINT place{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    // A request from the keyboard carries -1, -1 instead of a mouse position. The menu then opens
    // at the lower left of the selected row, or at the grid's top when no row is selected or its
    // rectangle cannot be had.
    if (place.x == -1 && place.y == -1) {
        RECT row{};
        // LVM_GETITEMRECT reads from `left` which part of the item is wanted, then overwrites it
        // with the coordinate.
        row.left = LVIR_LABEL;
        const int selected = StringGrid1.SelectedItem();
        if (selected < 0 || !StringGrid1.Send(LVM_GETITEMRECT, static_cast<WPARAM>(selected),
                                              reinterpret_cast<LPARAM>(&row)))
            row = {};
        place = {row.left + S(8), row.bottom};
        ClientToScreen(StringGrid1.Handle(), &place);
    }
    const HMENU menu = CreatePopupMenu();
    AddGridCommands(menu, GRID_MENU);
    // TPM_RETURNCMD gives the chosen id back instead of sending a command message, so the menu can
    // be destroyed before the command opens a dialog.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         place.x, place.y, 0, Handle(), nullptr));
    DestroyMenu(menu);
    RunGridCommand(chosen);
}

void TMainF::OpenCommission() {
    if (!logic_.CommissionAvailable())
        return;
    commission::ScanResult scan =
        logic_.LatestScanResult(ListLocalInterfaces(), ListAllLocalInterfaces());
    // Worked out from `scan` before the dialog's constructor takes `scan` over by move.
    commission::Lan lan = logic_.CommissionLan(scan, ListAllLocalInterfaces);
    {
        TCommissionF CommissionF(Handle(), std::move(scan), std::move(lan));
        CommissionF.ShowModal();
    }
    // The block above ends the dialog object's life first, so logic_ is told only once the dialog
    // is gone.
    logic_.CommissionClosed();
}

void TMainF::SaveList() {
    const auto path = AskSavePath(Handle(), SAVE_LIST_BOX, u"csv");
    if (!path)
        return;
    const std::string list = MainWindowLogic::CardList(
        logic_.LatestScanResult(ListLocalInterfaces(), ListAllLocalInterfaces()));
    std::ofstream file(std::filesystem::path(Wide(*path)), std::ios::binary | std::ios::trunc);
    file.write(list.data(), static_cast<std::streamsize>(list.size()));
    if (!file.flush())
        throw std::runtime_error(ListNotWritten(*path));
}

void TMainF::CopyRow() const {
    const std::optional<std::string> row = logic_.CopiedRow();
    if (!row)
        return;
    const std::wstring text = WideFromUtf8(*row);
    if (!OpenClipboard(Handle()))
        throw std::runtime_error("The clipboard is busy");
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // The clipboard owns the memory once it has taken it.
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr)
            GlobalFree(memory);
    }
    CloseClipboard();
}

void TMainF::Show(int show_command) {
    // The window is first seen with the first scan's result.
    try {
        // An exception here is shown in the error box and goes no further, so the window appears
        // even when the first scan fails.
        logic_.FormShow();
    } catch (...) {
        ShowException(Handle(), std::current_exception());
    }
    ShowWindow(Handle(), show_command);
    UpdateWindow(Handle());
}

// Rows are 20 designed pixels high: a list view makes its rows one pixel taller than the taller
// of its text and its small images, so an empty image list sets the height. The list view owns
// the list it holds and destroys it with itself; one it gives back is no longer its own.
void TMainF::SetGridGeometry() {
    // At 96 dpi the images are 20 - 1 = 19 pixels high, and at 144 dpi 30 - 1 = 29, for rows of 20
    // and 30 pixels. This must run again after a DPI change, as must the column widths below.
    const HIMAGELIST replaced =
        StringGrid1.SetSmallImages(ImageList_Create(1, S(GRID_ROW_HEIGHT) - 1, ILC_COLOR32, 0, 1));
    if (replaced != nullptr)
        ImageList_Destroy(replaced);
    for (std::size_t column = 0; column < GRID_COLUMNS.size(); ++column)
        StringGrid1.SetColumnWidth(static_cast<int>(column), S(GRID_COLUMNS[column].width));
}

void TMainF::AddGridHint() {
    const HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    // The tool tip keeps a copy of the text.
    std::wstring hint = Wide(Translate(text_context::MAIN_WINDOW, GRID_HINT));
    for (const HWND over : {StringGrid1.Handle(), StringGrid1.Header()}) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(over);
        tool.lpszText = hint.data();
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

LRESULT CALLBACK TMainF::HeaderProcedure(HWND header, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR data) {
    if (message == WM_LBUTTONDBLCLK) {
        PostMessageW(reinterpret_cast<TMainF*>(data)->Handle(), EDIT_SELECTED, 0, 0);
        // Returning without DefSubclassProc keeps the double-click from the header's own handling.
        return 0;
    }
    return DefSubclassProc(header, message, w, l);
}

LRESULT TMainF::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    if (message == WM_TIMER && w == STATUS_TIMER) {
        logic_.status_TimerTimer();
        return 0;
    }
    if (message == EDIT_SELECTED) {
        logic_.StringGrid1DblClick();
        return 0;
    }
    // Shift+F10 in the grid may reach the system as the window's own key, and come back as the
    // window's menu request: the grid's, since the grid has the keyboard.
    const auto from = reinterpret_cast<HWND>(w);
    if (message == WM_CONTEXTMENU &&
        (from == StringGrid1.Handle() ||
         (from == Handle() && l == -1 && GetFocus() == StringGrid1.Handle()))) {
        ShowGridMenu(l);
        return 0;
    }
    // A non-zero high word means the system menu, whose commands are greyed afresh at each
    // opening; the context menu has this done in AddGridCommands. The message still goes on to
    // Form.
    if (message == WM_INITMENUPOPUP && HIWORD(l) != 0) {
        EnableGridCommands(reinterpret_cast<HMENU>(w));
    }
    // The system uses the low four bits of the command for itself, so they are masked off: 0x0112
    // is read as 0x0110. Commands from 0xF000 up, such as moving and closing, are left to Form.
    if (message == WM_SYSCOMMAND && (w & 0xFFF0) < 0xF000) {
        RunGridCommand(static_cast<UINT>(w & 0xFFF0));
        return 0;
    }
    if (message == WM_DESTROY) {
        // Ends the message loop, and with it the program's run, once the main window is destroyed.
        PostQuitMessage(0);
        return 0;
    }
    return Form::HandleMessage(message, w, l);
}

void TMainF::OnCommand(int id, int code, HWND) {
    if (code != BN_CLICKED)
        return;
    switch (id) {
    case SCAN:
        logic_.Scan_BClick();
        break;
    case EDIT:
        logic_.StringGrid1DblClick();
        break;
    case VIEW:
        logic_.view_BClick();
        break;
    case HELP:
        logic_.Contents1Click();
        break;
    case EXIT:
        // Posted, so the button finishes its click before the window can go; it then takes the
        // same way as the close box, through OnClose and its CloseQuery.
        PostMessageW(Handle(), WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

LRESULT TMainF::OnNotify(const NMHDR* header) {
    if (header->hwndFrom != StringGrid1.Handle())
        return 0;
    switch (header->code) {
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // Only the change from unselected to selected counts; losing the selection or moving the
        // focus alone also raises this notification.
        const bool now_selected =
            (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
        // Item 0 is row 1 for logic_. An index of -1 stands for all items and is no single row.
        if (!setting_rows_ && now_selected && change->iItem >= 0)
            logic_.StringGrid1SelectCell(0, change->iItem + 1);
        break;
    }
    case NM_CLICK: {
        // A click on the row that is already selected selects it again.
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
        // The index is -1 for a click beside the rows. A click on a new row reaches logic_ twice,
        // from here and from LVN_ITEMCHANGED.
        if (click->iItem >= 0)
            logic_.StringGrid1SelectCell(0, click->iItem + 1);
        break;
    }
    case NM_DBLCLK:
        PostMessageW(Handle(), EDIT_SELECTED, 0, 0);
        break;
    default:
        break;
    }
    return 0;
}

// logic_ can refuse the closing, and the window then stays as it is.
void TMainF::OnClose() {
    if (logic_.CloseQuery())
        DestroyWindow(Handle());
}

void TMainF::OnDpiChanged() {
    SetGridGeometry();
}

// The progress bar is docked to the bottom edge across the whole width; the rest stays put.
void TMainF::OnResize() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const int height = S(design::main_window::ProgressBar1.place.height);
    // The bar's top is the client height less its own: 400 pixels with a bar of 20 put it at 380.
    ProgressBar1.Move(0, client.bottom - height, client.right, height);
}

void TMainF::SetButtonVisible(MainButton button, bool visible) {
    const Button& shown = button == MainButton::Scan   ? Scan_B
                          : button == MainButton::Edit ? edit_B
                                                       : view_B;
    shown.Show(visible);
}

void TMainF::SetGridRowCount(int rows) {
    // The list view sends its notifications while these calls run, so a flag held around them is
    // enough to keep OnNotify from passing them on.
    setting_rows_ = true;
    // The count includes the header, so 4 rows make 3 items; it must be at least 1, the header
    // alone. Items are removed and added at the end, which keeps the index and text of the others.
    const int items = rows - 1;
    while (StringGrid1.ItemCount() > items)
        StringGrid1.DeleteItem(StringGrid1.ItemCount() - 1);
    while (StringGrid1.ItemCount() < items)
        StringGrid1.AddItem();
    setting_rows_ = false;
}

void TMainF::SetGridCell(int column, int row, const std::u16string& text) {
    if (row == 0)
        return; // the header's texts are the list view's columns, made with it
    setting_rows_ = true;
    StringGrid1.SetItemText(row - 1, column, Wide(text));
    setting_rows_ = false;
}

void TMainF::SetCurrentRow(int row) {
    setting_rows_ = true;
    // Row 0 is the header and cannot be selected, so it and lower numbers clear the selection.
    if (row >= 1) {
        StringGrid1.SelectItem(row - 1);
        StringGrid1.EnsureVisible(row - 1);
    } else {
        StringGrid1.ClearSelection();
    }
    setting_rows_ = false;
}

void TMainF::SetStatusTimerEnabled(bool enabled) {
    // Enabling it again while it runs replaces the timer of the same id and starts the interval
    // anew, so no second timer arises.
    if (enabled)
        SetTimer(Handle(), STATUS_TIMER, STATUS_TIMER_INTERVAL_MS, nullptr);
    else
        KillTimer(Handle(), STATUS_TIMER);
}

void TMainF::SetProgressBarVisible(bool visible) {
    ProgressBar1.Show(visible);
}

int TMainF::ProgressPosition() const {
    return ProgressBar1.Position();
}

void TMainF::SetProgressPosition(int position) {
    ProgressBar1.SetPosition(position);
}

void TMainF::ProcessMessages() {
    // The full qualification is needed: the bare name would find this method and call it without
    // end.
    norvane::windows::ProcessMessages();
}

void TMainF::Refresh() {
    // RDW_UPDATENOW paints before the call returns, so changes show even while long work keeps the
    // message loop from running.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int TMainF::ShowConfigureDialog(Anybus& entry) {
    TConfigF ConfigF(Handle(), entry);
    return ConfigF.ShowModal();
}

void TMainF::ShowHelp() {
    THelpF HelpF(Handle());
    HelpF.ShowModal();
}

bool TMainF::OpenUrl(const std::u16string& url) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Handle(), nullptr, Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW returns a number above 32 on success and an error code otherwise; the handle
    // type is only a form, which is why it is cast to an integer.
    return result > 32;
}

void TMainF::ShowBrowserError() {
    MessageBoxW(Handle(), Wide(Translate(text_context::MAIN_WINDOW, BROWSER_ERROR_TEXT)).c_str(),
                Wide(Translate(text_context::MAIN_WINDOW, BROWSER_ERROR_CAPTION)).c_str(), MB_OK);
}

void TMainF::CloseWindow() {
    // Posted, so the caller returns before the closing begins and the window is not destroyed
    // beneath it.
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
}
