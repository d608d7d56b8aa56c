#include "MessageLoop.h"

#include <windows.h>

namespace norvane::windows {
namespace {

void Dispatch(MSG& message) {
    // The keyboard interface of a dialog for the program's windows, which are not dialogs of
    // the system's: Tab, the arrows and a button's access key.
    const HWND active = GetActiveWindow();
    if (active != nullptr && IsDialogMessageW(active, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

void RunMessageLoop(const std::function<bool()>& done) {
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0)
            return;
        Dispatch(message);
    }
}

void ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

} // namespace norvane::windows
