#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace norvane::windows {

// The system's file boxes, modal over `owner`. `filter` is the system's list of name and
// pattern pairs, each ended by a null; `extension` is added to a name typed without one.
// The chosen path, or none when cancelled.
std::optional<std::u16string> AskOpenPath(HWND owner, std::u16string_view title,
                                          std::u16string_view filter);
std::optional<std::u16string> AskSavePath(HWND owner, std::u16string_view title,
                                          std::u16string_view filter,
                                          std::u16string_view extension);

} // namespace norvane::windows
