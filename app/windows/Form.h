#pragma once

#include "Dpi.h"
#include "WindowDesign.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace norvane::windows {

// A top-level window of the program, as a form of a window library: it creates its controls
// at their designed places, scales them to the window's DPI and places them again when the
// window moves to a monitor of another DPI, holds its outer size within limits, and can be
// shown modally with an integer result. Handlers that throw show the error box and the
// window goes on.
class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    HWND Handle() const { return handle_; }
    UINT Dpi() const { return dpi_; }

    // Disables the owner, shows the window and dispatches messages until EndModal; then
    // enables the owner and destroys the window. Gives the result.
    int ShowModal();
    void EndModal(int result) { modal_result_ = result; }

protected:
    // A new window of `client` designed size, hidden. Without a position it goes where the
    // system puts new windows; a dialog is centred over its owner. An owned window takes its
    // owner's DPI and lies within the work area of its owner's monitor.
    void CreateForm(HWND owner, std::u16string_view caption, DWORD style,
                    std::optional<design::Point> position, design::Size client);
    // A child control at its designed place (in the form's client area), in the window's font;
    // controls take the tab order of their creation. A button or a label made with a caption
    // grows to it at every DPI, as Grown says: a push button about its centre, the others
    // rightward; a label that would run into the next control on its line wraps instead, taller.
    HWND AddControl(const wchar_t* window_class, std::u16string_view text, DWORD style,
                    DWORD extended_style, design::Rect place, int id);

    // A label whose text is plain ("&" is no access key), fitted to its text as one made with a
    // caption is, whatever it holds.
    HWND AddLabel(std::u16string_view text, DWORD style, design::Rect place);
    // A child made elsewhere, placed and given the font like the form's own controls.
    void Adopt(HWND control, design::Rect place);
    // A control made again in place of `old`, which the form forgets: placed as `old` was from
    // now on.
    void Replace(HWND old, HWND made);
    // A control's designed place at the window's DPI, in the client area; empty for a control
    // that is not the form's.
    RECT PlaceOf(HWND control) const;
    RECT Scaled(design::Rect place) const;
    // Enables or disables a control; one disabled while it has the keyboard first hands it to the
    // next control in the tab order, where a disabled control would leave it nowhere.
    void EnableControl(HWND control, bool enabled) const;
    // Gives a captioned control another caption, and its place for that caption.
    void SetCaption(HWND control, std::u16string_view text);
    // Places the captioned controls again for their captions as drawn now: after a new font.
    void FitCaptions();

    int S(int pixels) const { return Scale(pixels, dpi_); }

    virtual LRESULT HandleMessage(UINT message, WPARAM w, LPARAM l);
    virtual void OnCommand(int, int, HWND) {}
    virtual LRESULT OnNotify(const NMHDR*) { return 0; }
    // The close box or the system menu; a modal window ends with RESULT_CANCEL.
    virtual void OnClose();
    // After the controls have been placed again at a new DPI.
    virtual void OnDpiChanged() {}
    // After every size change, the controls' places kept.
    virtual void OnResize() {}
    // After the system's colours or theme changed, before the window is drawn again: colours the
    // window set on its controls are set again from the system's.
    virtual void OnColoursChanged() {}

    // Designed outer limits; held as the limits of the client area (design::ClientLimit).
    std::optional<design::Size> min_outer_;
    std::optional<design::Size> max_outer_;

private:
    struct Placed {
        HWND control;
        design::Rect place;
        // Captioned: grows to its caption.
        bool fits_caption = false;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    // The DPI a window is drawn at: a form's own, another window's monitor's.
    static UINT DrawnDpi(HWND window);
    static RECT WorkArea(HWND window);
    void PlaceControls();
    // A control where it goes now: its designed place at the window's DPI, a captioned one
    // fitted to its caption.
    void Place(const Placed& placed) const;
    RECT FittedPlace(const Placed& placed) const;
    // A label's room across: up to the next control on its line, if any.
    std::optional<int> RoomRightOf(const Placed& label) const;
    void SetFontOfControls();
    // The system's colours, theme or settings changed: the common controls keep their own copy
    // of the colours and hear of it only from their parent.
    void FollowSystemLook(UINT message, WPARAM w, LPARAM l);

    HWND handle_ = nullptr;
    UINT dpi_ = DESIGN_DPI;
    HFONT font_ = nullptr;
    std::vector<Placed> controls_;
    int modal_result_ = 0;
    bool modal_ = false;
};

} // namespace norvane::windows
