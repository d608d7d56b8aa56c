// Reads the windows of another program from outside, through window messages, for the tests
// of norvane.exe: what a user sees, without a hook into the program.
//
//   window_probe dump TITLE     waits up to 20 s for a visible top-level window of that title
//                               and prints it: its client size, DPI and place, each child
//                               control (class, text, visible, enabled, screen rectangle,
//                               whether its caption fits) and a list view's rows, selection
//                               and, with tick boxes, the rows ticked
//   window_probe tabs TITLE     waits for the window as dump does and prints the controls that
//                               Tab reaches, in order from the first: class and place in the
//                               client area
//   window_probe fit TITLE      waits for the window as dump does and prints each captioned
//                               control (label, button, check box, radio button, group box):
//                               its caption measured in the font it is drawn with against its
//                               client area less what it draws beside the text, and whether
//                               that fits; then each two controls that overlap
//   window_probe gone TITLE     waits up to 20 s until no visible window has that title
//   window_probe windows        the visible top-level windows, "title|class" a line
//   window_probe clipboard      the clipboard's text
//   window_probe dpi TITLE FROM TO
//                               tells the window its monitor's DPI changed from FROM to TO, as
//                               the system does when it is dragged onto another monitor: its
//                               outer size scaled, its top left corner kept
//   window_probe resources TITLE
//                               the GDI and USER objects of the window's process
//   window_probe accessible TITLE
//                               waits for the window as dump does and prints what a screen
//                               reader reads through MSAA: the window, then each child
//                               control's client object (class, name, role, value, state and
//                               place), the parts within it (an address entry's boxes, a list
//                               view's columns and rows) indented under it
//   window_probe contrast TITLE X Y [X Y]...
//                               sets the system's colours to a high contrast set (SetSysColors,
//                               which tells every window; called in the window's process, where
//                               Wine keeps the colours that process sees), prints the colour at
//                               each screen point once all show one of the set's colours or 10 s
//                               have passed ("high X Y RRGGBB"), then restores the colours and
//                               prints the points again once all are as before ("restored X Y
//                               RRGGBB")
//   window_probe events TITLE   until no window has that title (120 s at the most), the
//                               accessibility events of the window's process
//                               that tell of changed names, values and live regions, a line
//                               each as they come: the event, the object (client, window or its
//                               number), the control's class and its text or a progress bar's
//                               position; "ready" first, once it listens
//   window_probe start SHOW TITLE PROGRAM
//                               starts PROGRAM with the show command SHOW (a number, as a
//                               shortcut's "Run" setting gives it), waits for its window,
//                               prints whether that is minimised, then closes it and waits
//                               for the program to end
//
// A list view's texts live in the other process: the buffer they are copied into is allocated
// there (VirtualAllocEx) and read back.
// Before the other Windows headers, which rely on its types.
// windows.h first: the other Windows headers rely on its types.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
#include <tlhelp32.h>
// clang-format on

#include "CaptionFrame.h"
#include "ColourTable.h"
#include "Dpi.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto WAIT = std::chrono::seconds(20);

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                        nullptr, nullptr);
    return narrow;
}

// GetWindowText gives only the caption the system keeps for another process's windows; the
// message asks the control itself, which a rich edit needs.
std::wstring Text(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Escapes what would break a line of output.
std::string Shown(const std::wstring& text) {
    std::string shown;
    for (const char c : Utf8(text)) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '"' || c == '\\')
            shown += std::string("\\") + c;
        else
            shown += c;
    }
    return shown;
}

std::vector<HWND> TopLevel() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND Find(const std::wstring& title) {
    for (const HWND window : TopLevel()) {
        if (Text(window) == title)
            return window;
    }
    return nullptr;
}

// Memory in the process that owns a window, freed with this object.
class RemoteBuffer {
public:
    RemoteBuffer(HWND owner, std::size_t size) : size_(size) {
        DWORD id = 0;
        GetWindowThreadProcessId(owner, &id);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        if (process_ != nullptr)
            address_ =
                VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBuffer() {
        if (address_ != nullptr)
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_ != nullptr)
            CloseHandle(process_);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Usable() const { return address_ != nullptr; }
    char* Address() const { return static_cast<char*>(address_); }
    void Write(std::size_t offset, const void* data, std::size_t size) const {
        WriteProcessMemory(process_, Address() + offset, data, size, nullptr);
    }
    void Read(std::size_t offset, void* data, std::size_t size) const {
        ReadProcessMemory(process_, Address() + offset, data, size, nullptr);
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    std::size_t size_;
};

void DumpListView(HWND list) {
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    constexpr std::size_t TEXT_UNITS = 1024;
    RemoteBuffer remote(list, sizeof(LVITEMW) + TEXT_UNITS * sizeof(wchar_t) + sizeof(RECT));
    if (!remote.Usable()) {
        std::printf("rows: unreadable\n");
        return;
    }
    const std::size_t text_at = sizeof(LVITEMW);
    for (int row = 0; row < rows; ++row) {
        std::string line = "row " + std::to_string(row + 1) + ": ";
        for (int column = 0; column < columns; ++column) {
            LVITEMW item{};
            item.iSubItem = column;
            item.cchTextMax = TEXT_UNITS;
            item.pszText = reinterpret_cast<wchar_t*>(remote.Address() + text_at);
            remote.Write(0, &item, sizeof item);
            const auto length = static_cast<std::size_t>(
                SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                             reinterpret_cast<LPARAM>(remote.Address())));
            std::wstring text(length, L'\0');
            remote.Read(text_at, text.data(), length * sizeof(wchar_t));
            line += (column ? "|" : "") + Shown(text);
        }
        RECT place{};
        place.left = LVIR_BOUNDS;
        remote.Write(0, &place, sizeof place);
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(remote.Address()));
        remote.Read(0, &place, sizeof place);
        POINT centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        ClientToScreen(list, &centre);
        std::printf("%s at %ld %ld\n", line.c_str(), centre.x, centre.y);
    }
    const int selected = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    std::printf("selected: %d\n", selected + 1);
    // A list with tick boxes: the rows ticked.
    if (SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) {
        std::string ticked = "ticked:";
        for (int row = 0; row < rows; ++row) {
            if ((SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row),
                              LVIS_STATEIMAGEMASK) &
                 LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2))
                ticked += " " + std::to_string(row + 1);
        }
        std::printf("%s\n", ticked.c_str());
    }
    RECT header_place{};
    GetWindowRect(header, &header_place);
    std::printf("header at %ld %ld\n", (header_place.left + header_place.right) / 2,
                (header_place.top + header_place.bottom) / 2);
}

// The entry's text, where its four boxes begin and end in it, and which box has the keyboard
// (-1: none).
void DumpAddressEntry(HWND entry) {
    struct Box {
        HWND window;
        RECT place;
    };
    std::vector<Box> boxes;
    for (HWND box = GetWindow(entry, GW_CHILD); box != nullptr; box = GetWindow(box, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(box, &place);
        MapWindowPoints(HWND_DESKTOP, entry, reinterpret_cast<POINT*>(&place), 2);
        boxes.push_back({box, place});
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const Box& a, const Box& b) { return a.place.left < b.place.left; });
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(entry, nullptr), &thread);
    int focus = -1;
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        if (boxes[n].window == thread.hwndFocus)
            focus = static_cast<int>(n);
    }
    std::printf("address %s boxes %zu from %ld to %ld focus %d\n", Shown(Text(entry)).c_str(),
                boxes.size(), boxes.empty() ? 0L : boxes.front().place.left,
                boxes.empty() ? 0L : boxes.back().place.right, focus);
}

// The controls of a window, its direct children: a list view's header and an address entry's
// boxes are parts of their controls.
std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

// A caption's text as the control draws it, measured with DrawText: on one line, or wrapped
// within `width` where the label wraps. In the program's font at `dpi`, as the program makes
// it: the control's own (WM_GETFONT) is a handle in the program's process, which Wine does not
// even give to another.
SIZE DrawnExtent(HWND control, const std::wstring& text, int width, UINT dpi) {
    using norvane::windows::CaptionKind;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const bool wraps = norvane::windows::CaptionKindOf(control) == CaptionKind::Label &&
                       (style & SS_TYPEMASK) <= SS_RIGHT;
    const UINT format = DT_CALCRECT | DT_EXPANDTABS |
                        (norvane::windows::MarksAccessKeys(control) ? DT_HIDEPREFIX : DT_NOPREFIX) |
                        (wraps ? DT_WORDBREAK : DT_SINGLELINE);
    const LOGFONTW program_font = norvane::windows::ProgramLogFont(dpi);
    const HFONT font = CreateFontIndirectW(&program_font);
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT extent = {0, 0, width, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &extent, format);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    DeleteObject(font);
    return {extent.right, extent.bottom};
}

// Whether a captioned control's caption fits it as drawn: its text (DrawnExtent, in `extent`)
// within the client area less what the control draws beside the text. A group box's caption
// lies across its frame's top edge. A control without a caption fits.
bool CaptionFits(HWND control, const std::wstring& text, UINT dpi, SIZE& extent) {
    using norvane::windows::CaptionKind;
    const CaptionKind kind = norvane::windows::CaptionKindOf(control);
    if (kind == CaptionKind::None || text.empty())
        return true;
    RECT client{};
    GetClientRect(control, &client);
    const int room = client.right - norvane::windows::CaptionFrame(kind, dpi);
    extent = DrawnExtent(control, text, room, dpi);
    return extent.cx <= room && (kind == CaptionKind::GroupBox || extent.cy <= client.bottom);
}

// Whether `inner` lies wholly within `outer`.
bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Each captioned control's text against its client area (CaptionFits), and each two controls
// that overlap (a control within a group box lies in it, not over it):
//   caption CLASS "TEXT" text W H size W H fits 0|1
//   overlap CLASS "TEXT" at X Y and CLASS "TEXT" at X Y
void CheckFit(HWND window) {
    using norvane::windows::CaptionKind;
    const UINT dpi = GetDpiForWindow(window);
    const std::vector<HWND> controls = Controls(window);
    for (const HWND control : controls) {
        const std::wstring text = Text(control);
        if (norvane::windows::CaptionKindOf(control) == CaptionKind::None || text.empty())
            continue;
        RECT client{};
        GetClientRect(control, &client);
        SIZE extent{};
        const bool fits = CaptionFits(control, text, dpi, extent);
        std::printf("caption %s \"%s\" text %ld %ld size %ld %ld fits %d\n",
                    Utf8(ClassOf(control)).c_str(), Shown(text).c_str(), extent.cx, extent.cy,
                    client.right, client.bottom, fits ? 1 : 0);
    }
    for (auto a = controls.begin(); a != controls.end(); ++a) {
        RECT first{};
        GetWindowRect(*a, &first);
        for (auto b = a + 1; b != controls.end(); ++b) {
            RECT second{};
            RECT both{};
            GetWindowRect(*b, &second);
            if (!IntersectRect(&both, &first, &second))
                continue;
            const auto group_box = [](HWND control) {
                return norvane::windows::CaptionKindOf(control) == CaptionKind::GroupBox;
            };
            if ((group_box(*a) && Within(second, first)) ||
                (group_box(*b) && Within(first, second)))
                continue;
            std::printf("overlap %s \"%s\" at %ld %ld and %s \"%s\" at %ld %ld\n",
                        Utf8(ClassOf(*a)).c_str(), Shown(Text(*a)).c_str(), first.left, first.top,
                        Utf8(ClassOf(*b)).c_str(), Shown(Text(*b)).c_str(), second.left,
                        second.top);
        }
    }
}

void Dump(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    RECT outer{};
    GetWindowRect(window, &outer);
    const UINT dpi = GetDpiForWindow(window);
    std::printf("window \"%s\" client %ld %ld outer %ld %ld at %ld %ld dpi %u enabled %d\n",
                Shown(Text(window)).c_str(), client.right, client.bottom, outer.right - outer.left,
                outer.bottom - outer.top, outer.left, outer.top, dpi,
                IsWindowEnabled(window) ? 1 : 0);
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    for (const HWND child : children) {
        // The list view's header and the address entries' boxes are parts of their controls.
        if (GetParent(child) != window)
            continue;
        RECT place{};
        GetWindowRect(child, &place);
        const std::wstring text = Text(child);
        const std::wstring type = ClassOf(child);
        const bool checked = SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SIZE extent{};
        const bool fits = CaptionFits(child, text, dpi, extent);
        std::printf("control %s \"%s\" visible %d enabled %d checked %d at %ld %ld size %ld %ld "
                    "text %ld %ld fits %d\n",
                    Utf8(type).c_str(), Shown(text).c_str(), IsWindowVisible(child) ? 1 : 0,
                    IsWindowEnabled(child) ? 1 : 0, type == L"Button" && checked ? 1 : 0,
                    (place.left + place.right) / 2, (place.top + place.bottom) / 2,
                    place.right - place.left, place.bottom - place.top, extent.cx, extent.cy,
                    fits ? 1 : 0);
        if (type == L"SysListView32")
            DumpListView(child);
        if (type == L"SysIPAddress32")
            DumpAddressEntry(child);
    }
}

// The interface's identifier from the compiler's declaration: the import library's
// IID_IAccessible is a function thunk, not the identifier.
const IID& AccessibleId() {
    return __uuidof(IAccessible);
}

std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return taken;
}

std::string RoleText(const VARIANT& role) {
    if (role.vt != VT_I4)
        return "?";
    wchar_t text[128] = {};
    GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
    return Shown(text);
}

// The state bits a screen reader says, by their names.
std::string StateText(const VARIANT& state) {
    if (state.vt != VT_I4)
        return "?";
    static const std::pair<DWORD, const char*> NAMES[] = {
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_SELECTED, "selected"},
        {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_CHECKED, "checked"},
        {STATE_SYSTEM_READONLY, "readonly"},       {STATE_SYSTEM_INVISIBLE, "invisible"},
        {STATE_SYSTEM_FOCUSABLE, "focusable"},     {STATE_SYSTEM_PROTECTED, "protected"},
    };
    std::string text;
    for (const auto& [bit, name] : NAMES) {
        if (static_cast<DWORD>(state.lVal) & bit)
            text += (text.empty() ? "" : ",") + std::string(name);
    }
    return text.empty() ? "normal" : text;
}

// One element: the object itself (CHILDID_SELF) or one of its simple children.
std::string Described(IAccessible* object, LONG child) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    BSTR name = nullptr;
    BSTR value = nullptr;
    VARIANT role{};
    VARIANT state{};
    const HRESULT named = object->get_accName(id, &name);
    object->get_accValue(id, &value);
    object->get_accRole(id, &role);
    object->get_accState(id, &state);
    std::string line = "name \"" + Shown(Taken(name)) + "\"" + (named == S_OK ? "" : " unnamed") +
                       " role \"" + RoleText(role) + "\" value \"" + Shown(Taken(value)) +
                       "\" state " + StateText(state);
    VariantClear(&role);
    VariantClear(&state);
    return line;
}

IAccessible* ClientObject(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT got =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId(),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(got)) {
        std::printf("  no accessible object: 0x%08lx\n", static_cast<unsigned long>(got));
        return nullptr;
    }
    return object;
}

// The simple children (child ids 1 and on) of an object, as a list view's rows or a header's
// columns are.
void DescribeChildren(IAccessible* object, const char* kind) {
    long count = 0;
    object->get_accChildCount(&count);
    for (LONG child = 1; child <= count; ++child)
        std::printf("  %s %ld %s\n", kind, child, Described(object, child).c_str());
}

void DescribeAccessible(HWND window) {
    // The client object: Wine's window object (OBJID_WINDOW) tells nothing.
    if (IAccessible* top = ClientObject(window)) {
        std::printf("window %s\n", Described(top, CHILDID_SELF).c_str());
        top->Release();
    }
    // In the order a screen reader walks them: the windows' Z order, which is the tab order.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring type = ClassOf(child);
        RECT place{};
        GetWindowRect(child, &place);
        std::printf("control %s at %ld %ld\n", Utf8(type).c_str(), (place.left + place.right) / 2,
                    (place.top + place.bottom) / 2);
        IAccessible* object = ClientObject(child);
        if (object == nullptr)
            continue;
        std::printf("  %s\n", Described(object, CHILDID_SELF).c_str());
        if (type == L"SysListView32") {
            const HWND header = reinterpret_cast<HWND>(SendMessageW(child, LVM_GETHEADER, 0, 0));
            if (IAccessible* columns = ClientObject(header)) {
                DescribeChildren(columns, "column");
                columns->Release();
            }
            DescribeChildren(object, "row");
        }
        if (type == L"SysIPAddress32") {
            std::vector<std::pair<LONG, HWND>> boxes;
            for (HWND box = GetWindow(child, GW_CHILD); box != nullptr;
                 box = GetWindow(box, GW_HWNDNEXT)) {
                RECT at{};
                GetWindowRect(box, &at);
                boxes.emplace_back(at.left, box);
            }
            std::sort(boxes.begin(), boxes.end());
            for (const auto& [left, box] : boxes) {
                if (IAccessible* part = ClientObject(box)) {
                    std::printf("  box %s\n", Described(part, CHILDID_SELF).c_str());
                    part->Release();
                }
            }
        }
        object->Release();
    }
}

// The order the dialog keyboard interface moves the focus in: it asks the system for each next
// stop, as Tab does.
void DumpTabStops(HWND window) {
    const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    for (HWND stop = first; stop != nullptr;) {
        RECT place{};
        GetWindowRect(stop, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        std::printf("stop %s at %ld %ld\n", Utf8(ClassOf(stop)).c_str(), place.left, place.top);
        stop = GetNextDlgTabItem(window, stop, FALSE);
        if (stop == first)
            break;
    }
}

template <typename Ready> bool WaitFor(Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + WAIT;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int ChangeDpi(const std::wstring& title, int from, int to) {
    HWND window = nullptr;
    if (!WaitFor([&] { return (window = Find(title)) != nullptr; }) || from <= 0 || to <= 0)
        return 1;
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT suggested = {outer.left, outer.top,
                            outer.left + MulDiv(outer.right - outer.left, to, from),
                            outer.top + MulDiv(outer.bottom - outer.top, to, from)};
    // The rectangle is read in the window's process: it is copied there.
    RemoteBuffer remote(window, sizeof suggested);
    if (!remote.Usable())
        return 1;
    remote.Write(0, &suggested, sizeof suggested);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to),
                 reinterpret_cast<LPARAM>(remote.Address()));
    return 0;
}

int Start(int show, const std::wstring& title, const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION started{};
    std::wstring command = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        std::fprintf(stderr, "window_probe: cannot start the program: %lu\n", GetLastError());
        return 1;
    }
    CloseHandle(started.hThread);
    HWND window = nullptr;
    const bool found = WaitFor([&] { return (window = Find(title)) != nullptr; });
    if (found)
        std::printf("iconic %d\n", IsIconic(window) ? 1 : 0);
    else
        std::fprintf(stderr, "window_probe: no window \"%s\"\n", Utf8(title).c_str());
    if (found)
        PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(started.hProcess, found ? 20000 : 0) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hProcess);
    return found && ended ? 0 : 1;
}

// The clipboard's Unicode text, as it is (no line end added).
int PrintClipboard() {
    if (!OpenClipboard(nullptr))
        return 1;
    std::wstring text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    const std::string shown = Utf8(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    return 0;
}

// The colour at a point of the screen as the window there drew it, as RRGGBB ("none": nothing
// drawn there). Read from the window's own drawing, whose places agree with the dumps' even where
// the window manager shows the window a little elsewhere.
std::string PixelAt(POINT at) {
    const HWND window = GetAncestor(WindowFromPoint(at), GA_ROOT);
    RECT outer{};
    GetWindowRect(window, &outer);
    // The whole window, its children's places included.
    const HDC drawn = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
    const COLORREF colour = GetPixel(drawn, at.x - outer.left, at.y - outer.top);
    ReleaseDC(window, drawn);
    if (colour == CLR_INVALID)
        return "none";
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

// Waits up to 10 s until the points' colours are `done`, then prints them.
template <typename Done>
void PrintPixelsWhen(const char* label, const std::vector<POINT>& points, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> seen;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        seen.clear();
        for (const POINT at : points)
            seen.push_back(PixelAt(at));
    } while (!done(seen) && std::chrono::steady_clock::now() < deadline);
    for (std::size_t n = 0; n < points.size(); ++n)
        std::printf("%s %ld %ld %s\n", label, points[n].x, points[n].y, seen[n].c_str());
}

// The colour changer library (ColourChanger.cpp) loaded into a window's process, its SetColours
// run there; unloaded with this object.
class RemoteColours {
public:
    explicit RemoteColours(HWND window) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        process_ = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                                   PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                               FALSE, id);
        // Beside this program.
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring library = path;
        library = library.substr(0, library.find_last_of(L"\\/") + 1) + LIBRARY;
        const HMODULE here = LoadLibraryW(library.c_str());
        const auto kernel = GetModuleHandleW(L"kernel32.dll");
        if (process_ == nullptr || here == nullptr ||
            Run(reinterpret_cast<const void*>(GetProcAddress(kernel, "LoadLibraryW")),
                library.c_str(), (library.size() + 1) * sizeof(wchar_t)) == 0)
            return;
        // Where it lies there; its function as far into it as here.
        const HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, id);
        MODULEENTRY32W module{};
        module.dwSize = sizeof module;
        for (BOOL more = Module32FirstW(modules, &module); more;
             more = Module32NextW(modules, &module)) {
            if (lstrcmpiW(module.szModule, LIBRARY) == 0)
                there_ = module.modBaseAddr;
        }
        CloseHandle(modules);
        if (there_ != nullptr)
            set_ = there_ + (reinterpret_cast<BYTE*>(GetProcAddress(here, "SetColours")) -
                             reinterpret_cast<BYTE*>(here));
    }
    ~RemoteColours() {
        if (there_ != nullptr)
            Run(reinterpret_cast<const void*>(
                    GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "FreeLibrary")),
                nullptr, 0, there_);
        if (process_ != nullptr)
            CloseHandle(process_);
    }
    RemoteColours(const RemoteColours&) = delete;
    RemoteColours& operator=(const RemoteColours&) = delete;

    bool Set(const ColourTable& table) {
        return set_ != nullptr && Run(set_, &table, sizeof table) == 0;
    }

private:
    static constexpr wchar_t LIBRARY[] = L"colour_changer.dll";

    // Runs `start` in a thread of the process, with a copy of `data` there (or `argument`);
    // gives the thread's exit code, or STILL_ACTIVE when it did not end within 10 s.
    DWORD Run(const void* start, const void* data, std::size_t size, void* argument = nullptr) {
        void* copy = size != 0 ? VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                                PAGE_READWRITE)
                               : nullptr;
        if (copy != nullptr)
            WriteProcessMemory(process_, copy, data, size, nullptr);
        DWORD code = STILL_ACTIVE;
        if (const HANDLE thread = CreateRemoteThread(
                process_, nullptr, 0,
                reinterpret_cast<LPTHREAD_START_ROUTINE>(const_cast<void*>(start)),
                copy != nullptr ? copy : argument, 0, nullptr)) {
            WaitForSingleObject(thread, 10000);
            GetExitCodeThread(thread, &code);
            CloseHandle(thread);
        }
        if (copy != nullptr)
            VirtualFreeEx(process_, copy, 0, MEM_RELEASE);
        return code;
    }

    HANDLE process_ = nullptr;
    BYTE* there_ = nullptr;
    const BYTE* set_ = nullptr;
};

int Contrast(HWND window, const std::vector<POINT>& points) {
    // Black fields with white text on yellow faces with black text: each its own colour, so that
    // a point tells which the control drew it with.
    ColourTable high = {{COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT},
                        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 0, 0)}};
    ColourTable old = high;
    for (int n = 0; n < ColourTable::SIZE; ++n)
        old.values[n] = GetSysColor(old.elements[n]);
    std::vector<std::string> before;
    for (const POINT at : points)
        before.push_back(PixelAt(at));
    for (std::size_t n = 0; n < points.size(); ++n)
        std::printf("before %ld %ld %s\n", points[n].x, points[n].y, before[n].c_str());
    RemoteColours colours(window);
    if (!colours.Set(high)) {
        std::fprintf(stderr, "window_probe: the colours could not be set\n");
        return 1;
    }
    PrintPixelsWhen("high", points, [](const std::vector<std::string>& seen) {
        return std::ranges::all_of(seen, [](const std::string& colour) {
            return colour == "000000" || colour == "ffffff" || colour == "ffff00";
        });
    });
    const bool restored = colours.Set(old);
    PrintPixelsWhen("restored", points,
                    [&before](const std::vector<std::string>& seen) { return seen == before; });
    return restored ? 0 : 1;
}

// The events' names, as the tests look for them.
const char* EventName(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_NAMECHANGE:
        return "namechange";
    case EVENT_OBJECT_VALUECHANGE:
        return "valuechange";
    case EVENT_OBJECT_LIVEREGIONCHANGED:
        return "liveregionchanged";
    default:
        return nullptr;
    }
}

void CALLBACK PrintEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                         DWORD) {
    const char* name = EventName(event);
    if (name == nullptr || window == nullptr)
        return;
    const std::string seen = object == OBJID_CLIENT   ? "client"
                             : object == OBJID_WINDOW ? "window"
                                                      : std::to_string(object);
    const std::wstring type = ClassOf(window);
    const std::string shown = type == PROGRESS_CLASSW
                                  ? std::to_string(SendMessageW(window, PBM_GETPOS, 0, 0))
                                  : "\"" + Shown(Text(window)) + "\"";
    std::printf("event %s %s %ld %s %s\n", name, seen.c_str(), static_cast<long>(child),
                Utf8(type).c_str(), shown.c_str());
    std::fflush(stdout);
}

// Listens from outside the window's process, as a screen reader does: the events come to this
// thread's message queue.
int Events(HWND window, const std::wstring& title) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        &PrintEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Find(title) != nullptr && std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

} // namespace

// The wide entry point: the arguments in Unicode, not in the ANSI code page, which has no
// Chinese in a German Windows nor German in a Chinese one.
int wmain(int argc, wchar_t** argv) {
    // Lines end in LF alone, as the scripts that read them expect.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"windows" && argc == 2) {
        for (const HWND window : TopLevel())
            std::printf("%s|%s\n", Shown(Text(window)).c_str(), Utf8(ClassOf(window)).c_str());
        return 0;
    }
    if (verb == L"clipboard" && argc == 2)
        return PrintClipboard();
    if (verb == L"start" && argc == 5)
        return Start(_wtoi(argv[2]), argv[3], argv[4]);
    if (verb == L"contrast" && argc >= 5 && argc % 2 == 1) {
        HWND window = nullptr;
        if (!WaitFor([&] { return (window = Find(argv[2])) != nullptr; }))
            return 1;
        std::vector<POINT> points;
        for (int n = 3; n + 1 < argc; n += 2)
            points.push_back({_wtol(argv[n]), _wtol(argv[n + 1])});
        return Contrast(window, points);
    }
    if (verb == L"events" && argc == 3) {
        HWND window = nullptr;
        if (!WaitFor([&] { return (window = Find(argv[2])) != nullptr; }))
            return 1;
        return Events(window, argv[2]);
    }
    if (verb == L"dpi" && argc == 5)
        return ChangeDpi(argv[2], _wtoi(argv[3]), _wtoi(argv[4]));
    if (argc != 3) {
        std::fprintf(
            stderr,
            "usage: window_probe dump|tabs|accessible|fit|gone|resources TITLE, window_probe "
            "dpi TITLE FROM TO, window_probe start SHOW TITLE PROGRAM, or "
            "window_probe windows\n");
        return 2;
    }
    const std::wstring title = argv[2];
    if (verb == L"dump" || verb == L"tabs" || verb == L"accessible" || verb == L"fit") {
        HWND window = nullptr;
        if (!WaitFor([&] { return (window = Find(title)) != nullptr; })) {
            std::fprintf(stderr, "window_probe: no window \"%s\"\n", Utf8(title).c_str());
            return 1;
        }
        if (verb == L"dump")
            Dump(window);
        else if (verb == L"fit")
            CheckFit(window);
        else if (verb == L"accessible") {
            CoInitialize(nullptr);
            DescribeAccessible(window);
            CoUninitialize();
        } else
            DumpTabStops(window);
        return 0;
    }
    if (verb == L"resources") {
        HWND window = nullptr;
        if (!WaitFor([&] { return (window = Find(title)) != nullptr; }))
            return 1;
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        std::printf("gdi %lu user %lu\n", GetGuiResources(process, GR_GDIOBJECTS),
                    GetGuiResources(process, GR_USEROBJECTS));
        CloseHandle(process);
        return 0;
    }
    if (verb == L"gone")
        return WaitFor([&] { return Find(title) == nullptr; }) ? 0 : 1;
    std::fprintf(stderr, "window_probe: unknown verb %s\n", Utf8(verb).c_str());
    return 2;
}
