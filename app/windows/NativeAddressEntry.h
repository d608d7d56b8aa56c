#pragma once

#include "AddressFields.h"
#include "SysIPAddress.h"

#include <functional>
#include <string>

namespace norvane::windows {

// The program's IPv4 address entry over the system's "SysIPAddress32": four stored values kept
// apart from the boxes, ranges checked when a value is set from code, dotted-decimal text in
// and out. The system sends the entry's notifications to its parent, which hands them to
// HandleCommand and HandleNotify.
class NativeAddressEntry {
public:
    using TNotifyEvent = std::function<void(NativeAddressEntry* Sender)>;
    using TRangeErrorEvent = std::function<void(
        NativeAddressEntry* Sender, norvane::AddressRange& IPRange, int Value, int Field)>;

    // The entry as a child of `parent` with the control identifier `id`, blank, its fields 0,
    // at `place` in the parent's client area. The system lays its boxes out when it is created
    // and not again: it is made at its final size.
    NativeAddressEntry(HWND parent, int id, DWORD style, const RECT& place);

    HWND Handle() const { return entry_.Handle(); }

    // Makes the system control again at `place`, for a new size the old boxes would not follow:
    // the same identifier, style, font, place in the tab order, boxes' texts, ranges, focus and
    // name. The old control is destroyed; Handle() is the new one.
    void Remake(const RECT& place);

    // The name screen readers give the entry, whose value is the dotted address, and its boxes
    // ("IP Address, part 2 of 4").
    void SetAccessibleName(std::u16string_view name);

    int Field0() const { return fields_.Field(0); }
    void setField0(int value) { fields_.SetField(0, value); }
    int Field1() const { return fields_.Field(1); }
    void setField1(int value) { fields_.SetField(1, value); }
    int Field2() const { return fields_.Field(2); }
    void setField2(int value) { fields_.SetField(2, value); }
    int Field3() const { return fields_.Field(3); }
    void setField3(int value) { fields_.SetField(3, value); }

    norvane::AddressRange& RangeField0() { return fields_.Range(0); }
    void setRangeField0(const norvane::AddressRange& value) { fields_.AssignRange(0, value); }
    norvane::AddressRange& RangeFiled1() { return fields_.Range(1); }
    void setRangeFiled1(const norvane::AddressRange& value) { fields_.AssignRange(1, value); }
    norvane::AddressRange& RangeField2() { return fields_.Range(2); }
    void setRangeField2(const norvane::AddressRange& value) { fields_.AssignRange(2, value); }
    norvane::AddressRange& RangeFiled3() { return fields_.Range(3); }
    void setRangeFiled3(const norvane::AddressRange& value) { fields_.AssignRange(3, value); }

    std::u16string IPAddress() { return fields_.IPAddress(); }
    void setIPAddress(std::u16string_view value) { fields_.SetIPAddress(value); }
    bool IsBlank() const { return fields_.IsBlank(); }
    void setIsBlank(bool value) { fields_.SetIsBlank(value); }
    bool Modified() const { return fields_.Modified(); }

    // The parent's WM_COMMAND and WM_NOTIFY from this entry; true when it was this entry's.
    bool HandleCommand(HWND from, int code);
    bool HandleNotify(const NMHDR* header);

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // Without a handler a value outside its range throws ERangeError; with one it is stored.
    void setOnRangeError(TRangeErrorEvent handler);

private:
    // The system entry's boxes as the shared fields use them.
    class Boxes : public norvane::AddressBoxes {
    public:
        explicit Boxes(const SysIPAddress& entry) : entry_(entry) {}

        void SetAddress(const std::array<int, COUNT>& values) override;
        std::array<int, COUNT> Address() const override;
        void Clear() override { entry_.Clear(); }
        bool IsBlank() const override { return entry_.IsBlank(); }
        void SetRange(int box, int lower, int upper) override;

    private:
        const SysIPAddress& entry_;
    };

    void Describe() const;

    SysIPAddress entry_;
    std::u16string name_;
    Boxes boxes_{entry_};
    norvane::AddressFields fields_{boxes_};
};

} // namespace norvane::windows
