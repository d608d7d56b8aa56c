/*
 * Turns designed sizes into a font and an outer window size at a given DPI.
 */
#include "Dpi.h"

#include "Text.h"

namespace norvane::windows {

HFONT CreateProgramFont(UINT dpi, bool bold) {
    LOGFONTW font{};
    // Negative, so that Windows takes it as character height without the internal leading: a
    // designed 12 at 144 DPI gives -18.
    font.lfHeight = -Scale(design::FONT_HEIGHT, dpi);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = Wide(design::FONT_FACE);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

SIZE OuterSize(design::Size client, DWORD style, DWORD extended_style, UINT dpi) {
    RECT outer = {0, 0, Scale(client.width, dpi), Scale(client.height, dpi)};
    AdjustWindowRectExForDpi(&outer, style, FALSE, extended_style, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace norvane::windows
