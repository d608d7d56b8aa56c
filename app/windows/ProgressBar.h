/*
 * Drives a progress bar by messages; PBM_SETRANGE32 takes full int limits, where PBM_SETRANGE
 * would cut them to 16 bits.
 */
#pragma once

#include "Window.h"

#include <commctrl.h>

namespace norvane::windows {

class ProgressBar : public Window {
public:
    using Window::Window;

    void SetRange(int minimum, int maximum) const { Send(PBM_SETRANGE32, minimum, maximum); }
    int Position() const { return static_cast<int>(Send(PBM_GETPOS)); }
    void SetPosition(int position) const { Send(PBM_SETPOS, static_cast<WPARAM>(position)); }
};

} // namespace norvane::windows
