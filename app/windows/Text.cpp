/*
 * Converts UTF-8 in two calls, one to measure and one to fill.
 */
#include "Text.h"

#include <windows.h>

namespace norvane::windows {

std::wstring WideFromUtf8(std::string_view text) {
    // MultiByteToWideChar treats a length of zero as an error.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace norvane::windows
