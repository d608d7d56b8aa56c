#include "ListView.h"

namespace norvane::windows {

namespace {

// Item -1 is every item.
void SetItemState(const ListView& list, int item, UINT state,
                  UINT mask = LVIS_SELECTED | LVIS_FOCUSED) {
    LVITEMW change{};
    change.stateMask = mask;
    // Bits in the mask but not in the state are cleared, so state 0 with the default mask removes
    // both selection and focus.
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
    // The item count is one past the last index, so the new item is appended.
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

std::wstring ListView::ItemText(int item, int column) const {
    // The list view copies at most the buffer's size, less its null.
    std::wstring text(1024, L'\0');
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = text.data();
    cell.cchTextMax = static_cast<int>(text.size());
    // The message returns the characters copied without the null, which cuts the buffer to the
    // real text, at most 1023 characters.
    text.resize(static_cast<std::size_t>(
        Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell))));
    return text;
}

void ListView::SetChecked(int item, bool checked) const {
    // State image 1 is the empty box and 2 the ticked one; the index sits in bits 12 to 15, so
    // ticked is 0x2000, the value Checked compares with.
    SetItemState(*this, item, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void ListView::SelectItem(int item) const {
    SetItemState(*this, item, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::ClearSelection() const {
    SetItemState(*this, -1, 0);
}

void ListView::SelectAll() const {
    SetItemState(*this, -1, LVIS_SELECTED, LVIS_SELECTED);
}

std::vector<int> ListView::SelectedItems() const {
    std::vector<int> items;
    for (int item = -1; (item = static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(item),
                                                      LVNI_SELECTED))) >= 0;)
        items.push_back(item);
    return items;
}

} // namespace norvane::windows
