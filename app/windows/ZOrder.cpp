#include "ZOrder.h"

#include <algorithm>

namespace norvane::windows {

void PutInZOrder(std::span<const design::Control* const> stops, std::span<const MadeControl> made) {
    HWND previous = nullptr;
    for (const design::Control* stop : stops) {
        const HWND control = std::ranges::find(made, stop, &MadeControl::first)->second;
        // The first stop stays where it is; each one after goes right behind the one before.
        if (previous != nullptr)
            SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    }
}

void PutBefore(HWND label, HWND field) {
    const HWND before = GetWindow(field, GW_HWNDPREV);
    if (before == label)
        return;
    SetWindowPos(label, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace norvane::windows
