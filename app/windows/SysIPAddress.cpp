/*
 * Collects the address control's child windows and sorts them by left edge, so index 0 is the
 * leftmost field.
 */
#include "SysIPAddress.h"

#include <algorithm>

namespace norvane::windows {

std::vector<HWND> SysIPAddress::Boxes() const {
    std::vector<HWND> boxes;
    EnumChildWindows(
        handle_,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    // Screen coordinates will do, since only the order of the edges matters.
    std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) {
        RECT left{};
        RECT right{};
        GetWindowRect(a, &left);
        GetWindowRect(b, &right);
        return left.left < right.left;
    });
    return boxes;
}

} // namespace norvane::windows
