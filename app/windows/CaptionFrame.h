#pragma once

#include <cwchar>
#include <windows.h>

// What the system's captioned controls draw beside their caption, shared by the windows, which
// make each control as wide as its caption needs, and by their tests, which check it from
// outside. Needs nothing but the system's headers.
namespace norvane::windows {

// The kinds of controls that draw a caption of their own.
enum class CaptionKind {
    None,
    Label,
    PushButton,
    // A check box or a radio button: the box, then the caption.
    Choice,
    GroupBox,
};

inline CaptionKind CaptionKindOf(HWND control) {
    wchar_t name[32] = {};
    GetClassNameW(control, name, 32);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    if (_wcsicmp(name, L"Static") == 0)
        return (style & SS_TYPEMASK) <= SS_RIGHT || (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP
                   ? CaptionKind::Label
                   : CaptionKind::None;
    if (_wcsicmp(name, L"Button") != 0)
        return CaptionKind::None;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return CaptionKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return CaptionKind::Choice;
    case BS_GROUPBOX:
        return CaptionKind::GroupBox;
    default:
        return CaptionKind::None;
    }
}

// Whether the control draws "&" as the mark of its access key, not as itself.
inline bool MarksAccessKeys(HWND control) {
    return CaptionKindOf(control) != CaptionKind::Label ||
           (GetWindowLongPtrW(control, GWL_STYLE) & SS_NOPREFIX) == 0;
}

// The width, in pixels at `dpi`, that the control takes beside its caption's text: a push
// button's raised edges, focus rectangle and a pixel of air on each side; a choice's box
// (SM_CXMENUCHECK) and the gap before its text; a group box's frame and indent on each side of
// its caption; a label's one pixel that a face's overhang may need.
inline int CaptionFrame(CaptionKind kind, UINT dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    switch (kind) {
    case CaptionKind::PushButton:
        return 2 * (GetSystemMetricsForDpi(SM_CXEDGE, dpi) +
                    GetSystemMetricsForDpi(SM_CXFOCUSBORDER, dpi) + scaled(1));
    case CaptionKind::Choice:
        return GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + scaled(6);
    case CaptionKind::GroupBox:
        return scaled(16);
    case CaptionKind::Label:
        return scaled(1);
    case CaptionKind::None:
        break;
    }
    return 0;
}

} // namespace norvane::windows
