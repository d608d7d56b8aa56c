#include "FileDialog.h"

#include "Text.h"

#include <commdlg.h>
#include <vector>

namespace norvane::windows {
namespace {

// What the system's boxes list for a kind of every file.
constexpr std::u16string_view EVERY_FILE = u"*.*";

std::optional<std::u16string> AskPath(HWND owner, const FileBox& file_box,
                                      std::u16string_view extension, bool save) {
    // Room for a long path; the list of patterns ends with a second null.
    std::vector<wchar_t> path(32768, L'\0');
    const std::wstring caption = Wide(FileBoxTitle(file_box));
    const std::wstring patterns = Wide(FileFilter(file_box)) + L'\0';
    const std::wstring suffix = Wide(extension);
    OPENFILENAMEW box{};
    box.lStructSize = sizeof box;
    box.hwndOwner = owner;
    box.lpstrFilter = patterns.c_str();
    box.nFilterIndex = 1;
    box.lpstrFile = path.data();
    box.nMaxFile = static_cast<DWORD>(path.size());
    box.lpstrTitle = caption.c_str();
    box.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    box.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&box) : GetOpenFileNameW(&box);
    if (!chosen)
        return std::nullopt;
    return Utf16(path.data());
}

} // namespace

std::u16string FileFilter(const FileBox& box) {
    std::u16string filter;
    for (const FileKind& kind : box.kinds) {
        filter += FileKindCaption(box, kind, u", ", EVERY_FILE) + u'\0';
        filter += FilePatterns(kind, u";", EVERY_FILE) + u'\0';
    }
    return filter;
}

std::optional<std::u16string> AskOpenPath(HWND owner, const FileBox& box) {
    return AskPath(owner, box, {}, false);
}

std::optional<std::u16string> AskSavePath(HWND owner, const FileBox& box,
                                          std::u16string_view extension) {
    return AskPath(owner, box, extension, true);
}

} // namespace norvane::windows
