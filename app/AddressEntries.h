#pragma once

#include "WindowDesign.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace norvane {

// The five address entries of the configure dialog.
enum class AddressEntry { IP, SN, GW, DNS1, DNS2 };

// One address entry as designed, with its label.
struct AddressEntryDesign {
    AddressEntry entry;
    const design::Control& control;
    const design::Control& label;
};

// In the order of AddressEntry, so that an entry's row is at AddressEntryIndex(entry).
inline constexpr std::array<AddressEntryDesign, 5> ADDRESS_ENTRIES = {{
    {AddressEntry::IP, design::config_dialog::IP_Edit, design::config_dialog::Label1},
    {AddressEntry::SN, design::config_dialog::SN_Edit, design::config_dialog::Label2},
    {AddressEntry::GW, design::config_dialog::GW_Edit, design::config_dialog::Label3},
    {AddressEntry::DNS1, design::config_dialog::DNS1_Edit, design::config_dialog::Label4},
    {AddressEntry::DNS2, design::config_dialog::DNS2_Edit, design::config_dialog::Label5},
}};

constexpr std::size_t AddressEntryIndex(AddressEntry entry) {
    return static_cast<std::size_t>(entry);
}

// What every address entry shows before the record's value: the form's four field values 1, 2,
// 3 and 4. A record's text of fewer than four parts replaces only those.
inline constexpr std::u16string_view FORM_ADDRESS = u"1.2.3.4";

} // namespace norvane
