#include "ListView.h"

namespace norvane::windows {

namespace {

// Item -1 is every item.
void SetItemState(const ListView& list, int item, UINT state) {
    LVITEMW change{};
    change.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    change.state = state;
    list.Send(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change));
}

} // namespace

void ListView::InsertColumn(int column, const std::wstring& header, int width) const {
    LVCOLUMNW format{};
    format.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    format.fmt = LVCFMT_LEFT;
    format.cx = width;
    format.pszText = const_cast<wchar_t*>(header.c_str());
    Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&format));
}

void ListView::AddItem() const {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = ItemCount();
    item.pszText = const_cast<wchar_t*>(L"");
    Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void ListView::SetItemText(int item, int column, const std::wstring& text) const {
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = const_cast<wchar_t*>(text.c_str());
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell));
}

void ListView::SelectItem(int item) const {
    SetItemState(*this, item, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::ClearSelection() const {
    SetItemState(*this, -1, 0);
}

} // namespace norvane::windows
