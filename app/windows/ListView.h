#pragma once

#include "Window.h"

#include <commctrl.h>
#include <string>
#include <vector>

namespace norvane::windows {

// A list view in report mode: rows (items) of column texts under a header.
class ListView : public Window {
public:
    using Window::Window;

    void SetExtendedStyle(DWORD style) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }
    void InsertColumn(int column, const std::wstring& header, int width) const;
    void SetColumnWidth(int column, int width) const { Send(LVM_SETCOLUMNWIDTH, column, width); }
    HWND Header() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }
    int ColumnCount() const {
        return static_cast<int>(SendMessageW(Header(), HDM_GETITEMCOUNT, 0, 0));
    }
    // Gives back the list it held before.
    HIMAGELIST SetSmallImages(HIMAGELIST images) const {
        return reinterpret_cast<HIMAGELIST>(
            Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images)));
    }

    int ItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    void AddItem() const;
    void DeleteItem(int item) const { Send(LVM_DELETEITEM, static_cast<WPARAM>(item)); }
    void SetItemText(int item, int column, const std::wstring& text) const;
    std::wstring ItemText(int item, int column) const;
    // The item with the focus rectangle, or -1.
    int FocusedItem() const {
        return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }
    // The first selected item, or -1.
    int SelectedItem() const {
        return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // The tick box of a list with LVS_EX_CHECKBOXES.
    void SetChecked(int item, bool checked) const;
    bool Checked(int item) const {
        return (Send(LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_STATEIMAGEMASK) &
                LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    }
    // Selects the item and gives it the focus rectangle; the one selected before is no longer.
    void SelectItem(int item) const;
    void ClearSelection() const;
    void SelectAll() const;
    // The selected items, top to bottom.
    std::vector<int> SelectedItems() const;
    void EnsureVisible(int item) const {
        Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
    }
};

} // namespace norvane::windows
