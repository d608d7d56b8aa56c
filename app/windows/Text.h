#pragma once

#include <string>
#include <string_view>

namespace norvane::windows {

// Windows' wide text is UTF-16, as the shared layer's is: the same code units either way.
inline std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

inline std::u16string Utf16(std::wstring_view text) {
    return {text.begin(), text.end()};
}

// UTF-8 (an exception's message) as wide text.
std::wstring WideFromUtf8(std::string_view text);

} // namespace norvane::windows
