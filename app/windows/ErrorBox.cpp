/*
 * Shows a caught exception in a modal box, converting its UTF-8 text to wide characters.
 */
#include "ErrorBox.h"

#include "ExceptionText.h"
#include "Text.h"

namespace norvane::windows {

void ShowException(HWND owner, std::exception_ptr error) {
    MessageBoxW(owner, WideFromUtf8(ExceptionText(error)).c_str(), L"Norvane",
                MB_OK | MB_ICONERROR);
}

} // namespace norvane::windows
