#pragma once

#include <exception>
#include <windows.h>

namespace norvane::windows {

// The standard error box: the exception's message (empty when it is not a std::exception)
// under the program's name, with the error icon and OK.
void ShowException(HWND owner, std::exception_ptr error);

} // namespace norvane::windows
