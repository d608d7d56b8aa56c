#pragma once

#include "Window.h"

#include <commctrl.h>
#include <string>

namespace norvane::windows {

// A list view in report mode: rows (items) of column texts under a header.
class ListView : public Window {
public:
    using Window::Window;

    void SetExtendedStyle(DWORD style) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }
    void InsertColumn(int column, const std::wstring& header, int width) const;
    void SetColumnWidth(int column, int width) const { Send(LVM_SETCOLUMNWIDTH, column, width); }
    HWND Header() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
    // Gives back the list it held before.
    HIMAGELIST SetSmallImages(HIMAGELIST images) const {
        return reinterpret_cast<HIMAGELIST>(
            Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images)));
    }

    int ItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    void AddItem() const;
    void DeleteItem(int item) const { Send(LVM_DELETEITEM, static_cast<WPARAM>(item)); }
    void SetItemText(int item, int column, const std::wstring& text) const;
    // Selects the item and gives it the focus rectangle; the one selected before is no longer.
    void SelectItem(int item) const;
    void ClearSelection() const;
    void EnsureVisible(int item) const {
        Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
    }
};

} // namespace norvane::windows
