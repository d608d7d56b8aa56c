/*
 * Wraps the common controls' IP address window and turns its notifications into the object's
 * events. The parent's command and notify messages come in through HandleCommand and HandleNotify,
 * which answer false when another control sent them. Changed fields go to fields_, while Boxes
 * converts addresses and limits between ints and the control's packed form.
 */
#include "IPAddressControl.h"

#include <stdexcept>

TIPAddressControl::TIPAddressControl(HWND parent, int id, DWORD style, const RECT& place) {
    entry_.Attach(CreateWindowExW(0, WC_IPADDRESSW, L"", WS_CHILD | style, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr));
    if (entry_.Handle() == nullptr)
        throw std::runtime_error("the address entry could not be created");
}

void TIPAddressControl::setOnRangeError(TRangeErrorEvent handler) {
    // An empty handler has to clear the inner callback, since the lambda below would count as set
    // and then call nothing valid. That lambda keeps `this`, so the object must stay in place
    // while it is set.
    if (!handler) {
        fields_.OnRangeError = nullptr;
        return;
    }
    fields_.OnRangeError = [this, handler](norvane::AddressRange& range, int value, int field) {
        handler(this, range, value, field);
        return true;
    };
}

bool TIPAddressControl::HandleCommand(HWND from, int code) {
    if (from != entry_.Handle())
        return false;
    const TNotifyEvent* event = nullptr;
    if (code == EN_CHANGE)
        event = &OnChange;
    else if (code == EN_SETFOCUS)
        event = &OnEnter;
    else if (code == EN_KILLFOCUS)
        event = &OnExit;
    if (event != nullptr && *event)
        (*event)(this);
    // A message of this control counts as handled even when its event has no handler or the code
    // is another one.
    return true;
}

bool TIPAddressControl::HandleNotify(const NMHDR* header) {
    if (header->hwndFrom != entry_.Handle())
        return false;
    if (header->code == IPN_FIELDCHANGED) {
        const auto* changed = reinterpret_cast<const NMIPADDRESS*>(header);
        // An emptied box reports -1; it reads as 0 like any empty box.
        fields_.FieldChanged(changed->iField, changed->iValue < 0 ? 0 : changed->iValue);
    }
    return true;
}

void TIPAddressControl::Boxes::SetAddress(const std::array<int, COUNT>& values) {
    entry_.SetAddress(MAKEIPADDRESS(values[0], values[1], values[2], values[3]));
}

std::array<int, TIPAddressControl::Boxes::COUNT> TIPAddressControl::Boxes::Address() const {
    const DWORD packed = entry_.Address();
    return {FIRST_IPADDRESS(packed), SECOND_IPADDRESS(packed), THIRD_IPADDRESS(packed),
            FOURTH_IPADDRESS(packed)};
}

void TIPAddressControl::Boxes::SetRange(int box, int lower, int upper) {
    // The casts keep only the low eight bits, so limits must lie in 0 to 255; 256 would become 0.
    entry_.SetRange(box, static_cast<BYTE>(lower), static_cast<BYTE>(upper));
}
