#include "Form.h"

#include "AccessibleControl.h"
#include "CaptionFit.h"
#include "CaptionSize.h"
#include "ConfigForm.h"
#include "ErrorBox.h"
#include "MessageLoop.h"
#include "Text.h"
#include "Window.h"

#include <algorithm>
#include <commctrl.h>
#include <stdexcept>
#include <string_view>

namespace norvane::windows {
namespace {

constexpr wchar_t FORM_CLASS[] = L"NorvaneForm";

void RegisterFormClass(WNDPROC procedure) {
    // The static runs the registration once per process, whatever the number of forms. Its result
    // is not tested here: a failure shows up in CreateForm, which then gets no window.
    static const bool registered = [procedure] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.style = CS_DBLCLKS;
        form.lpfnWndProc = procedure;
        form.hInstance = GetModuleHandleW(nullptr);
        form.hIcon = LoadIconW(form.hInstance, MAKEINTRESOURCEW(1));
        form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = FORM_CLASS;
        return RegisterClassExW(&form) != 0;
    }();
    (void)registered;
}

} // namespace

// The window goes first because its controls still use the font. The derived part is gone by now,
// so messages sent while the window is destroyed run Form's own HandleMessage.
Form::~Form() {
    if (handle_ != nullptr)
        DestroyWindow(handle_);
    if (font_ != nullptr)
        DeleteObject(font_);
}

void Form::CreateForm(HWND owner, std::u16string_view caption, DWORD style,
                      std::optional<design::Point> position, design::Size client) {
    RegisterFormClass(&Form::Procedure);
    // The return value is not needed: Procedure sets handle_ during this call and clears it again
    // if creation fails later. Size and position are provisional until the DPI is known.
    CreateWindowExW(WS_EX_CONTROLPARENT, FORM_CLASS, Wide(caption).c_str(), style, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr)
        throw std::runtime_error("the window could not be created");
    // An owned window is drawn at its owner's scale and goes on its owner's monitor, which need
    // not be the one where the system put the new window. Without an owner the window exists
    // now, on the monitor where the system put it: its DPI is known.
    dpi_ = owner != nullptr ? DrawnDpi(owner) : GetDpiForWindow(handle_);
    font_ = CreateProgramFont(dpi_);
    const SIZE outer = OuterSize(client, style, WS_EX_CONTROLPARENT, dpi_);
    constexpr UINT FLAGS = SWP_NOZORDER | SWP_NOACTIVATE;
    if (position) {
        SetWindowPos(handle_, nullptr, S(position->left), S(position->top), outer.cx, outer.cy,
                     FLAGS);
        return;
    }
    if (owner == nullptr) {
        SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy, FLAGS | SWP_NOMOVE);
        return;
    }
    const RECT work = WorkArea(owner);
    POINT at{};
    if (!(style & WS_THICKFRAME)) {
        RECT over{};
        GetWindowRect(owner, &over);
        // Centred over the owner: with an owner from 100 to 900 and a width of 400, left is 100 +
        // (800 - 400) / 2 = 300.
        at = {over.left + (over.right - over.left - outer.cx) / 2,
              over.top + (over.bottom - over.top - outer.cy) / 2};
    } else {
        // Where the system put it, moved from that monitor onto the owner's.
        RECT placed{};
        GetWindowRect(handle_, &placed);
        const RECT put_on = WorkArea(handle_);
        at = {placed.left - put_on.left + work.left, placed.top - put_on.top + work.top};
    }
    // Keeps the window inside the work area: with an area from 0 to 1920, a width of 400 at 1700
    // moves to 1520. The left and top limits are applied last, so a window larger than the area
    // still shows its caption.
    at.x = std::max(work.left, std::min<LONG>(at.x, work.right - outer.cx));
    at.y = std::max(work.top, std::min<LONG>(at.y, work.bottom - outer.cy));
    SetWindowPos(handle_, nullptr, at.x, at.y, outer.cx, outer.cy, FLAGS);
}

UINT Form::DrawnDpi(HWND window) {
    if (Window(window).ClassName() == FORM_CLASS) {
        if (const auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            return form->dpi_;
    }
    return GetDpiForWindow(window);
}

RECT Form::WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

HWND Form::AddControl(const wchar_t* window_class, std::u16string_view text, DWORD style,
                      DWORD extended_style, design::Rect place, int id) {
    const HWND control = CreateWindowExW(
        extended_style, window_class, Wide(text).c_str(), WS_CHILD | style, 0, 0, 0, 0, handle_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr)
        throw std::runtime_error("a control could not be created");
    DescribeStandardControl(control);
    Adopt(control, place);
    if (!text.empty() && CaptionKindOf(control) != CaptionKind::None) {
        controls_.back().fits_caption = true;
        Place(controls_.back());
    }
    return control;
}

RECT Form::Scaled(design::Rect place) const {
    return {S(place.left), S(place.top), S(place.left + place.width), S(place.top + place.height)};
}

RECT Form::PlaceOf(HWND control) const {
    for (const Placed& placed : controls_) {
        if (placed.control == control)
            return Scaled(placed.place);
    }
    return {};
}

// Swaps just the handle and keeps the designed place; the new window is neither moved nor given a
// font here.
void Form::Replace(HWND old, HWND made) {
    for (Placed& placed : controls_) {
        if (placed.control == old)
            placed.control = made;
    }
}

HWND Form::AddLabel(std::u16string_view text, DWORD style, design::Rect place) {
    // One line, never wrapped, where it has the room: a label a pixel too narrow for its text
    // loses its last word.
    const HWND label = AddControl(
        WC_STATICW, text, WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP | style, 0, place, -1);
    controls_.back().fits_caption = true;
    Place(controls_.back());
    return label;
}

void Form::SetCaption(HWND control, std::u16string_view text) {
    SetWindowTextW(control, Wide(text).c_str());
    for (const Placed& placed : controls_) {
        if (placed.control == control)
            Place(placed);
    }
}

void Form::FitCaptions() {
    for (const Placed& placed : controls_) {
        if (placed.fits_caption)
            Place(placed);
    }
}

std::optional<int> Form::RoomRightOf(const Placed& label) const {
    const design::Rect& at = label.place;
    std::optional<int> room;
    for (const Placed& other : controls_) {
        const design::Rect& next = other.place;
        if (other.control == label.control || next.left <= at.left ||
            next.top >= at.top + at.height || next.top + next.height <= at.top)
            continue;
        if (!room || next.left < *room)
            room = next.left;
    }
    if (room)
        return S(*room) - S(at.left);
    return std::nullopt;
}

RECT Form::FittedPlace(const Placed& placed) const {
    const RECT scaled = Scaled(placed.place);
    design::Rect place = {scaled.left, scaled.top, scaled.right - scaled.left,
                          scaled.bottom - scaled.top};
    const CaptionKind kind = CaptionKindOf(placed.control);
    const SIZE needed = CaptionSize(placed.control, dpi_);
    place = Grown(place, needed.cx,
                  kind == CaptionKind::PushButton ? Growth::AboutCentre : Growth::Rightward);
    if (kind == CaptionKind::Label) {
        const std::optional<int> room = RoomRightOf(placed);
        const bool wraps = room && place.width > *room;
        const LONG_PTR style = GetWindowLongPtrW(placed.control, GWL_STYLE);
        const LONG_PTR wrapping = (style & ~SS_TYPEMASK) | (wraps ? SS_LEFT : SS_LEFTNOWORDWRAP);
        if (wrapping != style)
            SetWindowLongPtrW(placed.control, GWL_STYLE, wrapping);
        if (wraps)
            place.width = std::max<int>(scaled.right - scaled.left, *room);
        // Taller about its middle, as a button grows wider about its centre: a face with
        // taller lines (Chinese) keeps the text level with the field beside it.
        const int height = wraps ? WrappedHeight(placed.control, place.width) : needed.cy;
        const design::Rect down =
            Grown({place.top, place.left, place.height, place.width}, height, Growth::AboutCentre);
        place.top = down.left;
        place.height = down.width;
    }
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

void Form::Place(const Placed& placed) const {
    const RECT place = placed.fits_caption ? FittedPlace(placed) : Scaled(placed.place);
    MoveWindow(placed.control, place.left, place.top, place.right - place.left,
               place.bottom - place.top, TRUE);
}

void Form::Adopt(HWND control, design::Rect place) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    controls_.push_back({control, place});
    MoveWindow(control, S(place.left), S(place.top), S(place.width), S(place.height), FALSE);
    // The labels before it on its line have less room now.
    for (const Placed& placed : controls_) {
        if (placed.fits_caption && CaptionKindOf(placed.control) == CaptionKind::Label &&
            placed.place.left < place.left && placed.place.top < place.top + place.height &&
            place.top < placed.place.top + placed.place.height)
            Place(placed);
    }
}

void Form::EnableControl(HWND control, bool enabled) const {
    // A disabled window that keeps the focus would leave the keyboard without a target, so the
    // focus moves on first.
    if (!enabled && GetFocus() == control) {
        if (const HWND next = GetNextDlgTabItem(handle_, control, FALSE); next != control)
            SetFocus(next);
    }
    EnableWindow(control, enabled ? TRUE : FALSE);
}

// Blocks until a result other than 0 is set or the window is gone; in the latter case the result
// may still be 0. The window is destroyed before the return, so a form can be shown this way once
// for each CreateForm.
int Form::ShowModal() {
    const HWND owner = GetWindow(handle_, GW_OWNER);
    modal_ = true;
    modal_result_ = 0;
    if (owner != nullptr)
        EnableWindow(owner, FALSE);
    ShowWindow(handle_, SW_SHOW);
    SetForegroundWindow(handle_);
    if (const HWND first = GetNextDlgTabItem(handle_, nullptr, FALSE))
        SetFocus(first);
    RunMessageLoop([this] { return modal_result_ != 0 || handle_ == nullptr; });
    // The owner first, so that it becomes the active window again.
    if (owner != nullptr)
        EnableWindow(owner, TRUE);
    if (handle_ != nullptr)
        DestroyWindow(handle_);
    modal_ = false;
    return modal_result_;
}

// A modal window is left for ShowModal to destroy, after it has enabled the owner again.
void Form::OnClose() {
    if (modal_)
        EndModal(RESULT_CANCEL);
    else
        DestroyWindow(handle_);
}

void Form::PlaceControls() {
    for (const Placed& placed : controls_)
        Place(placed);
}

void Form::SetFontOfControls() {
    for (const Placed& placed : controls_)
        SendMessageW(placed.control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

void Form::FollowSystemLook(UINT message, WPARAM w, LPARAM l) {
    for (HWND child = GetWindow(handle_, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, message, w, l);
    // Most settings change nothing that is drawn; the high contrast switch does.
    if (message == WM_SETTINGCHANGE && w != SPI_SETHIGHCONTRAST)
        return;
    // A list view keeps the window colour it was made with as its background (Wine's does even
    // when told of the change).
    for (const Placed& placed : controls_) {
        if (Window(placed.control).ClassName() == WC_LISTVIEWW)
            SendMessageW(placed.control, LVM_SETBKCOLOR, 0, GetSysColor(COLOR_WINDOW));
    }
    OnColoursChanged();
    RedrawWindow(handle_, nullptr, nullptr,
                 RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
}

LRESULT Form::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE:
        FollowSystemLook(message, w, l);
        return 0;
    case WM_GETMINMAXINFO: {
        // The designed limits of the client area, in this window's frame.
        const auto outer = [this](design::Size limit) {
            const SIZE size = OuterSize(design::ClientLimit(limit),
                                        static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)),
                                        WS_EX_CONTROLPARENT, dpi_);
            return POINT{size.cx, size.cy};
        };
        auto* limits = reinterpret_cast<MINMAXINFO*>(l);
        if (min_outer_)
            limits->ptMinTrackSize = outer(*min_outer_);
        if (max_outer_)
            limits->ptMaxTrackSize = outer(*max_outer_);
        return 0;
    }
    case WM_DPICHANGED: {
        // Drawn at that DPI already: an owned window placed on its owner's monitor at creation.
        if (HIWORD(w) == dpi_)
            return 0;
        dpi_ = HIWORD(w);
        const HFONT old = font_;
        font_ = CreateProgramFont(dpi_);
        SetFontOfControls();
        DeleteObject(old);
        PlaceControls();
        OnDpiChanged();
        const RECT* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        OnResize();
        return 0;
    case WM_COMMAND:
        // Enter and Esc mean nothing window-wide: no button is the default or the cancel one.
        if (l == 0 && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL))
            return 0;
        OnCommand(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
        return 0;
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<const NMHDR*>(l));
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_NCDESTROY: {
        const HWND gone = handle_;
        handle_ = nullptr;
        return DefWindowProcW(gone, message, w, l);
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, w, l);
}

LRESULT CALLBACK Form::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as the first WM_GETMINMAXINFO, arrive before WM_NCCREATE has stored the
    // object.
    if (form == nullptr)
        return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // An exception must not pass through the system code that called this procedure, so it is
    // shown here and the message counts as handled.
    try {
        return form->HandleMessage(message, w, l);
    } catch (...) {
        ShowException(window, std::current_exception());
        return 0;
    }
}

} // namespace norvane::windows
