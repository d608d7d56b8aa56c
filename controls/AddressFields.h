#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// The four boxes a user types an address into, as the platform's entry offers them.
class AddressBoxes {
public:
    static constexpr int COUNT = 4;

    virtual ~AddressBoxes() = default;

    // Shows the values; each is within 0..255.
    virtual void SetAddress(const std::array<int, COUNT>& values) = 0;
    // An empty box reads as 0.
    virtual std::array<int, COUNT> Address() const = 0;
    virtual void Clear() = 0;
    // All four boxes are empty.
    virtual bool IsBlank() const = 0;
    // Confines what the user can type into one box.
    virtual void SetRange(int box, int lower, int upper) = 0;
};

// The values one field accepts when set from code. Nothing keeps the lower limit at or below
// the upper one.
class AddressRange {
public:
    AddressRange() = default;
    AddressRange(std::uint8_t lower, std::uint8_t upper) : lower_(lower), upper_(upper) {}

    std::uint8_t LowerLimit() const { return lower_; }
    void setLowerLimit(std::uint8_t value) { lower_ = value; }
    std::uint8_t UpperLimit() const { return upper_; }
    void setUpperLimit(std::uint8_t value) { upper_ = value; }

private:
    std::uint8_t lower_ = 0;
    std::uint8_t upper_ = 255;
};

// The address entry's own part, whatever toolkit draws its boxes: four stored values kept apart
// from the boxes, per-field ranges checked when a value is set from code, and the dotted-decimal
// text in and out. Fields count from 0, the leftmost and most significant part.
class AddressFields {
public:
    // Called for a value outside its field's range, with a copy of the range, the value and
    // the field counted from 1; true when a handler of the entry's user took it, and the value
    // is then stored all the same.
    using RangeErrorHandler = std::function<bool(AddressRange& range, int value, int field)>;

    explicit AddressFields(AddressBoxes& boxes);

    int Field(int n) const;
    // Stores the value and shows all four in the boxes; nothing happens when it is already
    // stored and the entry is not blank. A value outside the range goes to the handler; when
    // nobody takes it the field stores 255 and ERangeError is thrown, the boxes left as they were.
    void SetField(int n, int value);

    AddressRange& Range(int n);
    // Copies the limits and confines the box; assigning a field's own range does nothing.
    void AssignRange(int n, const AddressRange& range);

    // The empty text when the entry is blank; otherwise the stored values, which first take
    // over what the boxes show when that differs (an empty box as 0).
    std::u16string IPAddress();
    // What the boxes show, as IPAddress would read it, and the empty text when they are all
    // empty; it takes nothing over into the stored values.
    std::u16string ShownAddress() const;
    // Up to four parts before dots, each set as a field. Never throws: a part that is not a
    // number, or a range error, leaves the entry blank, the parts before it stored.
    void SetIPAddress(std::u16string_view text);

    bool IsBlank() const;
    // True empties the boxes and keeps the stored values; false does nothing.
    void SetIsBlank(bool blank);
    // The boxes (an empty one as 0) differ from the stored values.
    bool Modified() const;

    // The user changed a box: its stored value follows, without a range check.
    void FieldChanged(int box, int value);

    RangeErrorHandler OnRangeError;

private:
    void ShowStoredValues();

    AddressBoxes& boxes_;
    std::array<int, AddressBoxes::COUNT> digits_{};
    std::array<AddressRange, AddressBoxes::COUNT> ranges_{};
};

} // namespace norvane
