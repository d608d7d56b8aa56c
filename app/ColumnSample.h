#pragma once

#include <string_view>

namespace norvane {

// What a list's column must show whole besides its heading, as the shape of the widest text its
// cells hold: each ANY_HEX_DIGIT stands for the widest hex digit of the face the cells are drawn
// in, each ANY_DIGIT for its widest decimal digit, and any other character for itself.
inline constexpr char16_t ANY_HEX_DIGIT = u'#';
inline constexpr char16_t ANY_DIGIT = u'0';

inline constexpr std::u16string_view MAC_SAMPLE = u"##-##-##-##-##-##";
inline constexpr std::u16string_view ADDRESS_SAMPLE = u"000.000.000.000";
inline constexpr std::u16string_view DHCP_SAMPLE = u"OFF";

} // namespace norvane
