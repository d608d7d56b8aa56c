/*
 * Keeps the four stored numbers of an address entry in step with the boxes that show them. Values
 * set from code go through SetField, which checks the range, stores and redraws; typed ones come
 * in through FieldChanged, or when IPAddress reads the boxes, with no range check. Boxes and
 * stored values can differ in between, which Modified reports. Being blank is a state of the boxes
 * alone, so the stored numbers survive it.
 */
#include "AddressFields.h"

#include "ERangeError.h"
#include "IntegerText.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace norvane {
namespace {

// The platform's own range message: upper-case hexadecimal after "$", negative values as their
// 32-bit pattern.
std::string RangeMessage(int value, const AddressRange& range) {
    char text[96];
    std::snprintf(text, sizeof text, "$%X liegt nicht im gültigen Bereich zwischen $%X..$%X",
                  static_cast<unsigned>(value), static_cast<unsigned>(range.LowerLimit()),
                  static_cast<unsigned>(range.UpperLimit()));
    return text;
}

std::u16string Dotted(const std::array<int, AddressBoxes::COUNT>& values) {
    std::u16string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += u'.';
        const std::string part = std::to_string(values[i]);
        text.append(part.begin(), part.end());
    }
    return text;
}

} // namespace

AddressFields::AddressFields(AddressBoxes& boxes) : boxes_(boxes) {}

int AddressFields::Field(int n) const {
    return digits_[static_cast<std::size_t>(n)];
}

void AddressFields::SetField(int n, int value) {
    const auto i = static_cast<std::size_t>(n);
    // The blank test matters when, say, 0 is set over a stored 0 in an empty entry: the boxes
    // still have to be filled.
    if (value == digits_[i] && !boxes_.IsBlank())
        return;
    const AddressRange& range = ranges_[i];
    if (value < range.LowerLimit() || value > range.UpperLimit()) {
        AddressRange copy = range;
        if (!OnRangeError || !OnRangeError(copy, value, n + 1)) {
            digits_[i] = 255;
            throw ERangeError(RangeMessage(value, range));
        }
    }
    digits_[i] = value;
    ShowStoredValues();
}

AddressRange& AddressFields::Range(int n) {
    return ranges_[static_cast<std::size_t>(n)];
}

void AddressFields::AssignRange(int n, const AddressRange& range) {
    AddressRange& own = Range(n);
    if (&range == &own)
        return;
    own = range;
    // Limits changed through Range() count for SetField but do not reach the box; this call passes
    // them on.
    boxes_.SetRange(n, own.LowerLimit(), own.UpperLimit());
}

std::u16string AddressFields::IPAddress() {
    // Tested before the takeover, since blank boxes read as four zeros and would overwrite the
    // stored values.
    if (boxes_.IsBlank())
        return {};
    if (Modified())
        digits_ = boxes_.Address();
    return Dotted(digits_);
}

std::u16string AddressFields::ShownAddress() const {
    return boxes_.IsBlank() ? std::u16string() : Dotted(boxes_.Address());
}

void AddressFields::SetIPAddress(std::u16string_view text) {
    // The added dot lets the last part end like the others. "10.0" sets two fields and leaves the
    // other two as stored; a fifth part is ignored.
    std::u16string rest = std::u16string(text) + u'.';
    try {
        for (int n = 0; n < AddressBoxes::COUNT && !rest.empty(); ++n) {
            const std::size_t dot = rest.find(u'.');
            const std::optional<int> part =
                IntegerFromText(std::u16string_view(rest).substr(0, dot));
            rest.erase(0, dot + 1);
            if (!part) {
                boxes_.Clear();
                return;
            }
            SetField(n, *part);
        }
    } catch (const std::exception&) {
        boxes_.Clear();
    }
}

bool AddressFields::IsBlank() const {
    return boxes_.IsBlank();
}

void AddressFields::SetIsBlank(bool blank) {
    if (blank)
        boxes_.Clear();
}

bool AddressFields::Modified() const {
    return boxes_.Address() != digits_;
}

void AddressFields::FieldChanged(int box, int value) {
    digits_[static_cast<std::size_t>(box)] = value;
}

// A box holds 0..255; a stored value beyond, let through by a range-error handler, shows as the
// nearer of them.
void AddressFields::ShowStoredValues() {
    std::array<int, AddressBoxes::COUNT> shown{};
    // A stored 300 is shown as 255, after which Modified is true.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] = std::clamp(digits_[i], 0, 255);
    boxes_.SetAddress(shown);
}

} // namespace norvane
