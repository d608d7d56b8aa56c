/*
 * Wraps the system's address control so that the shared field logic can drive it and its parent
 * can route messages to it. Stored values and ranges live in fields_, which reaches the control
 * through boxes_, and boxes_ refers to entry_. Attaching another handle to entry_ therefore
 * redirects the whole chain. The two handlers compare the sender with that same handle before they
 * raise an event or update a field.
 */
#include "NativeAddressEntry.h"

#include "AccessibleControl.h"
#include "ControlNames.h"
#include "Text.h"

#include <oleacc.h>
#include <stdexcept>

namespace norvane::windows {
namespace {

HWND CreateEntry(HWND parent, int id, DWORD style, const RECT& place) {
    const HWND entry = CreateWindowExW(
        0, WC_IPADDRESSW, L"", WS_CHILD | style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    if (entry == nullptr)
        throw std::runtime_error("the address entry could not be created");
    return entry;
}

} // namespace

NativeAddressEntry::NativeAddressEntry(HWND parent, int id, DWORD style, const RECT& place) {
    entry_.Attach(CreateEntry(parent, id, style, place));
}

void NativeAddressEntry::Remake(const RECT& place) {
    const SysIPAddress old = entry_;
    // Read from the live window, so the new control also takes over whether the old one is visible
    // or disabled now.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(old.Handle(), GWL_STYLE));
    // Made while the old one is still the entry: the new boxes' notifications as their texts
    // are copied are no user's typing.
    const SysIPAddress made(
        CreateEntry(GetParent(old.Handle()), GetDlgCtrlID(old.Handle()), style, place));
    // Right behind the old control, so the new one holds its place in the tab order once the old
    // one is destroyed.
    SetWindowPos(made.Handle(), old.Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    made.SetFont(reinterpret_cast<HFONT>(old.Send(WM_GETFONT)));
    const std::vector<HWND> from = old.Boxes();
    const std::vector<HWND> to = made.Boxes();
    const HWND focus = GetFocus();
    HWND focus_to = nullptr;
    for (std::size_t box = 0; box < from.size() && box < to.size(); ++box) {
        // Copied box by box because the packed address reads an empty box as 0, which would turn a
        // blank into a digit.
        Window(to[box]).SetText(Window(from[box]).Text());
        if (from[box] == focus)
            focus_to = to[box];
    }
    for (int field = 0; field < AddressBoxes::COUNT; ++field) {
        const AddressRange& range = fields_.Range(field);
        made.SetRange(field, range.LowerLimit(), range.UpperLimit());
    }
    // From here the handlers accept the new control's notifications and ignore the old one's.
    entry_.Attach(made.Handle());
    Describe();
    // Focus moves before the old control goes, since destroying the focused window would leave the
    // keyboard without a box.
    if (focus_to != nullptr)
        SetFocus(focus_to);
    DestroyWindow(old.Handle());
}

void NativeAddressEntry::SetAccessibleName(std::u16string_view name) {
    name_ = name;
    Describe();
}

void NativeAddressEntry::Describe() const {
    if (name_.empty())
        return;
    // The facts hold the window, not this object: a screen reader may keep them longer.
    const HWND entry = entry_.Handle();
    // The name is copied now, while the value is read from the window at each request.
    DescribeControl(entry, {.name = [name = Wide(name_)] { return name; },
                            .value = [entry] { return Window(entry).Text(); },
                            .role = ROLE_SYSTEM_TEXT});
    const std::vector<HWND> boxes = entry_.Boxes();
    for (std::size_t box = 0; box < boxes.size(); ++box)
        NameControl(boxes[box], Wide(AddressPartName(name_, static_cast<int>(box) + 1,
                                                     static_cast<int>(boxes.size()))));
}

void NativeAddressEntry::setOnRangeError(TRangeErrorEvent handler) {
    // An empty handler has to clear the callback: wrapped in the lambda it would look set, and
    // calling it would throw.
    if (!handler) {
        fields_.OnRangeError = nullptr;
        return;
    }
    fields_.OnRangeError = [this, handler](norvane::AddressRange& range, int value, int field) {
        handler(this, range, value, field);
        return true;
    };
}

bool NativeAddressEntry::HandleCommand(HWND from, int code) {
    if (from != entry_.Handle())
        return false;
    const TNotifyEvent* event = nullptr;
    if (code == EN_CHANGE)
        event = &OnChange;
    else if (code == EN_SETFOCUS)
        event = &OnEnter;
    else if (code == EN_KILLFOCUS)
        event = &OnExit;
    // Codes without an event still count as handled, because the sender was this entry.
    if (event != nullptr && *event)
        (*event)(this);
    return true;
}

bool NativeAddressEntry::HandleNotify(const NMHDR* header) {
    if (header->hwndFrom != entry_.Handle())
        return false;
    if (header->code == IPN_FIELDCHANGED) {
        const auto* changed = reinterpret_cast<const NMIPADDRESS*>(header);
        // An emptied box reports -1; it reads as 0 like any empty box.
        fields_.FieldChanged(changed->iField, changed->iValue < 0 ? 0 : changed->iValue);
    }
    return true;
}

void NativeAddressEntry::Boxes::SetAddress(const std::array<int, COUNT>& values) {
    // The first value lands in the highest byte: 192, 168, 1, 10 packs to 0xC0A8010A.
    entry_.SetAddress(MAKEIPADDRESS(values[0], values[1], values[2], values[3]));
}

std::array<int, NativeAddressEntry::Boxes::COUNT> NativeAddressEntry::Boxes::Address() const {
    const DWORD packed = entry_.Address();
    return {FIRST_IPADDRESS(packed), SECOND_IPADDRESS(packed), THIRD_IPADDRESS(packed),
            FOURTH_IPADDRESS(packed)};
}

void NativeAddressEntry::Boxes::SetRange(int box, int lower, int upper) {
    // Bounds must lie in 0 to 255, as the cast keeps only the low eight bits.
    entry_.SetRange(box, static_cast<BYTE>(lower), static_cast<BYTE>(upper));
}

} // namespace norvane::windows
