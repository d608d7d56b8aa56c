#pragma once

#include "Window.h"

#include <array>
#include <commctrl.h>
#include <vector>

namespace norvane::windows {

// The system's four-field address entry, "SysIPAddress32".
class SysIPAddress : public Window {
public:
    using Window::Window;

    void SetAddress(DWORD packed) const { Send(IPM_SETADDRESS, 0, static_cast<LPARAM>(packed)); }
    // Empty fields read as 0.
    DWORD Address() const {
        DWORD packed = 0;
        Send(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&packed));
        return packed;
    }
    void Clear() const { Send(IPM_CLEARADDRESS); }
    bool IsBlank() const { return Send(IPM_ISBLANK) != 0; }
    void SetRange(int field, BYTE lower, BYTE upper) const {
        Send(IPM_SETRANGE, static_cast<WPARAM>(field), MAKEIPRANGE(lower, upper));
    }
    // The four edit boxes from the left, whatever order the system made them in.
    std::vector<HWND> Boxes() const;
};

} // namespace norvane::windows
