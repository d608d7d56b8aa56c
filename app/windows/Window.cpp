/*
 * Reads a window's caption and class name into strings.
 */
#include "Window.h"

namespace norvane::windows {

std::wstring Window::Text() const {
    // One more for the terminating null, which the resize drops: "Scan" needs five, then shrinks
    // to four.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring Window::ClassName() const {
    // A class name has at most 256 characters.
    wchar_t name[257] = {};
    GetClassNameW(handle_, name, 257);
    return name;
}

} // namespace norvane::windows
