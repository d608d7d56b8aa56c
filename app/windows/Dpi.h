#pragma once

#include "WindowDesign.h"

#include <windows.h>

namespace norvane::windows {

inline constexpr UINT DESIGN_DPI = 96;

// A designed length in pixels at `dpi`.
inline int Scale(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(DESIGN_DPI));
}

// The window's font: Tahoma with the designed character height at `dpi`.
HFONT CreateProgramFont(UINT dpi, bool bold = false);

// The outer size of a window whose client area is `client` at `dpi`.
SIZE OuterSize(design::Size client, DWORD style, DWORD extended_style, UINT dpi);

} // namespace norvane::windows
