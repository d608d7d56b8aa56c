#include "Help_Form.h"

#include "Text.h"
#include "Translation.h"
#include "WindowTexts.h"

#include <stdexcept>

using namespace norvane;
using namespace norvane::windows;

namespace {

// Sizeable, with the system menu and the minimise, maximise and close boxes.
constexpr DWORD HELP_STYLE = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Tahoma at 8 points, in twentieths of a point.
constexpr LONG FONT_TWIPS = 8 * 20;

// Loading the library registers the MSFTEDIT_CLASS window class, so this must succeed before the
// control is created. The library is loaded once and never freed here.
HMODULE LoadRichEdit() {
    static const HMODULE library =
        LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

} // namespace

THelpF::THelpF(HWND AOwner) {
    namespace help = design::help_window;
    if (LoadRichEdit() == nullptr)
        throw std::runtime_error("the rich edit control is missing (msftedit.dll)");
    min_outer_ = help::MIN_OUTER;
    CreateForm(AOwner, Translate(text_context::HELP_WINDOW, HELP_CAPTION), HELP_STYLE, std::nullopt,
               help::CLIENT);
    // Read-only, wrapped at its width, without scroll bars.
    RichEdit1.Attach(AddControl(MSFTEDIT_CLASS, u"RichEdit1",
                                WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0,
                                {0, 0, help::CLIENT.width, help::CLIENT.height}, 0));
    OnResize();
}

void THelpF::OnResize() {
    RECT client{};
    GetClientRect(Handle(), &client);
    RichEdit1.Move(0, 0, client.right, client.bottom);
    FormResize();
}

void THelpF::OnColoursChanged() {
    FormResize();
}

void THelpF::FormResize() {
    if (RichEdit1.Handle() != nullptr)
        WriteHelpText(*this);
}

void THelpF::Clear() {
    RichEdit1.SetText(L"");
    CHARFORMAT2W font{};
    font.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_COLOR | CFM_BOLD;
    font.yHeight = FONT_TWIPS;
    // The system's character set for the face, as the windows' own font has: with the Western
    // one the rich edit draws Chinese as boxes.
    font.bCharSet = DEFAULT_CHARSET;
    Wide(design::FONT_FACE).copy(font.szFaceName, LF_FACESIZE - 1);
    font.crTextColor = GetSysColor(COLOR_WINDOWTEXT);
    RichEdit1.SetDefaultFormat(font);
    first_line_ = true;
}

void THelpF::SetBold() {
    CHARFORMAT2W bold{};
    bold.dwMask = CFM_BOLD | CFM_COLOR;
    bold.dwEffects = CFE_BOLD;
    bold.crTextColor = GetSysColor(COLOR_WINDOWTEXT);
    RichEdit1.SetSelectionFormat(bold);
}

void THelpF::SetPlain() {
    CHARFORMAT2W plain{};
    // The mask names the four effects while dwEffects stays zero, which turns them off; the colour
    // is not in the mask and is left as it is.
    plain.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    RichEdit1.SetSelectionFormat(plain);
}

void THelpF::AddLine(std::u16string_view text) {
    // The break goes before every line but the first, so no empty line ends the text: "a" and "b"
    // give "a\rb".
    RichEdit1.ReplaceSelection((first_line_ ? L"" : L"\r") + Wide(text));
    first_line_ = false;
}
