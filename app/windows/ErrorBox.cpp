#include "ErrorBox.h"

#include "Text.h"

namespace norvane::windows {

void ShowException(HWND owner, std::exception_ptr error) {
    std::wstring message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        message = WideFromUtf8(known.what());
    } catch (...) {
    }
    MessageBoxW(owner, message.c_str(), L"Norvane", MB_OK | MB_ICONERROR);
}

} // namespace norvane::windows
