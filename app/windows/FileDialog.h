#pragma once

#include "WindowTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace norvane::windows {

// The box's kinds as the system's file boxes take them, in the chosen language: a caption and
// its patterns for each, each ended by a null ("Plans (*.csv, *.json)", "*.csv;*.json").
std::u16string FileFilter(const FileBox& box);

// The system's file box, modal over `owner`, in the chosen language; `extension` is added to a
// name typed without one. The chosen path, or none when cancelled.
std::optional<std::u16string> AskOpenPath(HWND owner, const FileBox& box);
std::optional<std::u16string> AskSavePath(HWND owner, const FileBox& box,
                                          std::u16string_view extension);

} // namespace norvane::windows
