#pragma once

#include "CaptionFrame.h"

#include <windows.h>

namespace norvane::windows {

// The room a captioned control's caption needs, in pixels at `dpi`: across, its text drawn on
// one line as the control draws it (without its access key marks, where it has them), in the
// control's own font (WM_GETFONT), and its frame beside the text (CaptionFrame); down, the
// text's height.
SIZE CaptionSize(HWND control, UINT dpi);

// The height of a label's text wrapped at its words within `width`, in the label's own font.
int WrappedHeight(HWND control, int width);

} // namespace norvane::windows
