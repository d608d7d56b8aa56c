/*
 * Measures captions in the control's own font, so that windows can size controls to their text:
 * CaptionSize on one line with the control's frame, WrappedHeight broken into lines at a given
 * width.
 */
#include "CaptionSize.h"

#include "ControlNames.h"
#include "Text.h"
#include "Window.h"

#include <string>

namespace norvane::windows {
namespace {

// A DC of the control with its font selected, for measuring.
class FontDc {
public:
    // Members are initialised in the order they are declared, so dc_ must stay before old_: the
    // font is selected into it.
    explicit FontDc(HWND control)
        : control_(control), dc_(GetDC(control)),
          old_(SelectObject(dc_,
                            reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)))) {}
    ~FontDc() {
        // The old font goes back before the DC is released.
        SelectObject(dc_, old_);
        ReleaseDC(control_, dc_);
    }
    FontDc(const FontDc&) = delete;
    FontDc& operator=(const FontDc&) = delete;

    HDC Handle() const { return dc_; }

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace

SIZE CaptionSize(HWND control, UINT dpi) {
    std::wstring text = Window(control).Text();
    // A caption "&Scan" is measured as "Scan", since the mark takes no room.
    if (MarksAccessKeys(control))
        text = Wide(WithoutAccessKeys(Utf16(text)));
    const FontDc dc(control);
    SIZE extent{};
    GetTextExtentPoint32W(dc.Handle(), text.data(), static_cast<int>(text.size()), &extent);
    // The frame widens the text but adds no height: a group box at 96 dpi with 40 pixels of text
    // gives 56.
    extent.cx += CaptionFrame(CaptionKindOf(control), dpi);
    return extent;
}

int WrappedHeight(HWND control, int width) {
    const std::wstring text = Window(control).Text();
    const FontDc dc(control);
    RECT extent = {0, 0, width, 0};
    // DT_CALCRECT draws nothing and moves the rectangle's bottom instead; with its top at 0, that
    // is the height.
    DrawTextW(dc.Handle(), text.data(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS |
                  (MarksAccessKeys(control) ? DT_HIDEPREFIX : DT_NOPREFIX));
    return extent.bottom;
}

} // namespace norvane::windows
