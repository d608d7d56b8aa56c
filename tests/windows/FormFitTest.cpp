// Captioned controls of a form grown to their captions, in a window that is never shown.
#include "CaptionSize.h"
#include "Form.h"

#include <commctrl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using norvane::design::Rect;
using norvane::windows::CaptionSize;
using norvane::windows::WrappedHeight;

class FitForm : public norvane::windows::Form {
public:
    FitForm() {
        CreateForm(nullptr, u"", WS_OVERLAPPEDWINDOW, norvane::design::Point{0, 0}, {400, 200});
    }
    using Form::AddControl;
    using Form::AddLabel;
    using Form::S;
    using Form::SetCaption;

    // The control's place in the client area.
    static RECT At(HWND control) {
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
        return place;
    }
    // The window told that its monitor's DPI is now `dpi`, as the system tells it.
    void MoveToDpi(UINT dpi) const {
        RECT outer{};
        GetWindowRect(Handle(), &outer);
        SendMessageW(Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&outer));
    }
};

struct Captioned {
    const char* proves;
    const wchar_t* window_class;
    DWORD style;
    std::u16string caption;
    Rect place;
    // A push button keeps its centre, the others their left edge.
    bool about_centre;
};

// As wide as the caption needs, never narrower than designed, grown the way its kind grows;
// at 144 dpi too, in the larger font.
TEST(FormFit, ACaptionedControlGrowsToItsCaption) {
    const Captioned rows[] = {
        {"a short caption keeps the designed place",
         WC_BUTTONW,
         BS_PUSHBUTTON,
         u"OK",
         {20, 20, 90, 25},
         true},
        {"a push button grows about its centre",
         WC_BUTTONW,
         BS_PUSHBUTTON,
         u"A caption far longer than the button",
         {100, 60, 60, 25},
         true},
        {"a check box grows rightward",
         WC_BUTTONW,
         BS_AUTOCHECKBOX,
         u"Assign them &all as they appear",
         {20, 100, 60, 17},
         false},
        {"a group box's caption widens it rightward",
         WC_BUTTONW,
         BS_GROUPBOX,
         u"A rather long group caption",
         {200, 100, 40, 60},
         false},
        {"a label without a field beside it grows rightward",
         WC_STATICW,
         SS_LEFTNOWORDWRAP,
         u"A label with all the room it wants",
         {20, 150, 30, 13},
         false},
    };
    for (const UINT dpi : {96u, 144u}) {
        for (const Captioned& row : rows) {
            SCOPED_TRACE(std::string(row.proves) + " at " + std::to_string(dpi) + " dpi");
            FitForm form;
            const HWND control = form.AddControl(row.window_class, row.caption,
                                                 WS_VISIBLE | row.style, 0, row.place, 1);
            if (dpi != 96)
                form.MoveToDpi(dpi);
            const RECT at = FitForm::At(control);
            const RECT designed = {form.S(row.place.left), form.S(row.place.top),
                                   form.S(row.place.left + row.place.width),
                                   form.S(row.place.top + row.place.height)};
            const int width = at.right - at.left;
            EXPECT_GE(width, CaptionSize(control, dpi).cx);
            EXPECT_GE(width, designed.right - designed.left);
            if (row.about_centre) {
                EXPECT_LE(std::abs((at.left + at.right) - (designed.left + designed.right)), 1);
            } else {
                EXPECT_EQ(at.left, designed.left);
            }
            if (CaptionSize(control, dpi).cx <= designed.right - designed.left) {
                EXPECT_EQ(width, designed.right - designed.left);
            }
        }
    }
}

// A label that its caption would run into the field beside it wraps at its words, taller about
// its middle, up to the field; with a caption that fits it is one line again.
TEST(FormFit, ALabelWrapsBeforeTheFieldBesideIt) {
    FitForm form;
    const Rect place = {8, 40, 60, 13};
    const HWND label = form.AddLabel(u"Default gateway of the card", 0, place);
    const HWND field =
        form.AddControl(WC_EDITW, u"", WS_VISIBLE | WS_BORDER, 0, {72, 36, 150, 21}, 2);
    RECT at = FitForm::At(label);
    EXPECT_EQ(at.left, 8);
    EXPECT_LE(at.right, FitForm::At(field).left);
    EXPECT_EQ(GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFT);
    EXPECT_GE(at.bottom - at.top, WrappedHeight(label, at.right - at.left));
    EXPECT_GT(at.bottom - at.top, place.height);
    EXPECT_LE(std::abs((at.top + at.bottom) - (2 * place.top + place.height)), 1);

    form.SetCaption(label, u"Gateway:");
    at = FitForm::At(label);
    EXPECT_EQ(GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
    EXPECT_EQ(at.right - at.left, place.width);
    EXPECT_EQ(at.top, place.top);
}

// A new caption takes its own room, and gives back what it no longer needs.
TEST(FormFit, ANewCaptionPlacesTheButtonAgain) {
    FitForm form;
    const Rect place = {100, 20, 60, 25};
    const HWND button =
        form.AddControl(WC_BUTTONW, u"&Watch", WS_VISIBLE | BS_PUSHBUTTON, 0, place, 1);
    EXPECT_EQ(FitForm::At(button).right - FitForm::At(button).left, place.width);
    form.SetCaption(button, u"Stop &Watching the cards");
    EXPECT_GE(FitForm::At(button).right - FitForm::At(button).left, CaptionSize(button, 96).cx);
    EXPECT_GT(FitForm::At(button).right - FitForm::At(button).left, place.width);
    form.SetCaption(button, u"&Watch");
    EXPECT_EQ(FitForm::At(button).left, place.left);
    EXPECT_EQ(FitForm::At(button).right - FitForm::At(button).left, place.width);
}

} // namespace
