/*
 * Asks for a file path with the system's open or save box; both public functions go through
 * AskPath, which differs between them in flags and extension.
 */
#include "FileDialog.h"

#include "Text.h"

#include <commdlg.h>
#include <vector>

namespace norvane::windows {
namespace {

std::optional<std::u16string> AskPath(HWND owner, std::u16string_view title,
                                      std::u16string_view filter, std::u16string_view extension,
                                      bool save) {
    // Room for a long path; the list of patterns ends with a second null.
    std::vector<wchar_t> path(32768, L'\0');
    // OPENFILENAMEW holds bare pointers, so these strings and the path buffer must live until the
    // box has closed.
    const std::wstring caption = Wide(title);
    const std::wstring patterns = Wide(filter) + L'\0';
    const std::wstring suffix = Wide(extension);
    OPENFILENAMEW box{};
    box.lStructSize = sizeof box;
    box.hwndOwner = owner;
    box.lpstrFilter = patterns.c_str();
    box.nFilterIndex = 1;
    box.lpstrFile = path.data();
    box.nMaxFile = static_cast<DWORD>(path.size());
    box.lpstrTitle = caption.c_str();
    // A null pointer means that no extension is added, as when opening.
    box.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    // OFN_NOCHANGEDIR keeps browsing from changing the program's current directory.
    box.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&box) : GetOpenFileNameW(&box);
    // The box also returns false when it fails, so an error looks the same as Cancel here.
    if (!chosen)
        return std::nullopt;
    // Stops at the first null, so the unused rest of the buffer is left out.
    return Utf16(path.data());
}

} // namespace

std::optional<std::u16string> AskOpenPath(HWND owner, std::u16string_view title,
                                          std::u16string_view filter) {
    return AskPath(owner, title, filter, {}, false);
}

std::optional<std::u16string> AskSavePath(HWND owner, std::u16string_view title,
                                          std::u16string_view filter,
                                          std::u16string_view extension) {
    return AskPath(owner, title, filter, extension, true);
}

} // namespace norvane::windows
