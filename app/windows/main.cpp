#include "Main.h"

#include "ErrorBox.h"
#include "MessageLoop.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                                     ICC_BAR_CLASSES | ICC_INTERNET_CLASSES |
                                                     ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    try {
        TMainF MainF;
        MainF.Show();
        norvane::windows::RunMessageLoop([] { return false; });
    } catch (...) {
        norvane::windows::ShowException(nullptr, std::current_exception());
    }
    return 0;
}
