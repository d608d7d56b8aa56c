#pragma once

#include <string>
#include <windows.h>

namespace norvane::windows {

// A window handle with the operations every control shares, one message or call each. It does
// not own the window: a child is destroyed with its parent.
class Window {
public:
    Window() = default;
    explicit Window(HWND handle) : handle_(handle) {}

    HWND Handle() const { return handle_; }
    void Attach(HWND handle) { handle_ = handle; }

    LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) const {
        return SendMessageW(handle_, message, w, l);
    }
    void Show(bool visible) const { ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE); }
    void Enable(bool enabled) const { EnableWindow(handle_, enabled ? TRUE : FALSE); }
    void SetText(const std::wstring& text) const { SetWindowTextW(handle_, text.c_str()); }
    std::wstring Text() const;
    // The window's class, as its maker named it (WC_BUTTONW, PROGRESS_CLASSW, ...).
    std::wstring ClassName() const;
    void Move(int left, int top, int width, int height) const {
        MoveWindow(handle_, left, top, width, height, TRUE);
    }
    void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

protected:
    HWND handle_ = nullptr;
};

} // namespace norvane::windows
