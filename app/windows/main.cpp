#include "Main.h"

#include "DesktopLanguage.h"
#include "ErrorBox.h"
#include "MessageLoop.h"
#include "Translation.h"

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    // Libraries loaded from here on come from the system folder, never from the folder the
    // program was started from (a downloads folder may hold a DLL of a system library's name).
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // The shell, which opens a card's page, asks for COM on the thread that calls it.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                                     ICC_BAR_CLASSES | ICC_INTERNET_CLASSES |
                                                     ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    norvane::SetLanguage(norvane::LanguageOfLangId(GetUserDefaultUILanguage()));
    try {
        TMainF MainF;
        MainF.Show(show_command);
        norvane::windows::RunMessageLoop([] { return false; });
    } catch (...) {
        norvane::windows::ShowException(nullptr, std::current_exception());
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return 0;
}
