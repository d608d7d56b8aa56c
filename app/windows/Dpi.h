#pragma once

#include "Text.h"
#include "WindowDesign.h"

#include <windows.h>

namespace norvane::windows {

inline constexpr UINT DESIGN_DPI = 96;

// A designed length in pixels at `dpi`.
inline int Scale(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(DESIGN_DPI));
}

// The window's font: Tahoma with the designed character height at `dpi`. Inline, for the tests
// that measure the windows from another process, where the window's own font handle means
// nothing.
inline LOGFONTW ProgramLogFont(UINT dpi, bool bold = false) {
    LOGFONTW font{};
    font.lfHeight = -Scale(design::FONT_HEIGHT, dpi);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    Wide(design::FONT_FACE).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

HFONT CreateProgramFont(UINT dpi, bool bold = false);

// The outer size of a window whose client area is `client` at `dpi`.
SIZE OuterSize(design::Size client, DWORD style, DWORD extended_style, UINT dpi);

} // namespace norvane::windows
