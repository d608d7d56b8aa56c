#include "Dpi.h"

namespace norvane::windows {

HFONT CreateProgramFont(UINT dpi, bool bold) {
    const LOGFONTW font = ProgramLogFont(dpi, bold);
    return CreateFontIndirectW(&font);
}

SIZE OuterSize(design::Size client, DWORD style, DWORD extended_style, UINT dpi) {
    RECT outer = {0, 0, Scale(client.width, dpi), Scale(client.height, dpi)};
    AdjustWindowRectExForDpi(&outer, style, FALSE, extended_style, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace norvane::windows
