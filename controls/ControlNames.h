#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// What a screen reader says for the parts of the program's own controls, where no caption on the
// screen names them; both front-ends' controls take them from here.
namespace norvane {

// %1: the entry's name, %2: the box's number from 1, %3: the number of boxes.
inline constexpr std::u16string_view ADDRESS_PART_PATTERN = u"%1, part %2 of %3";
// %1: the spin edit's name, %2: its unit text; a spin edit without a name says "in %1".
inline constexpr std::u16string_view SPIN_UNIT_PATTERN = u"%1, in %2";
inline constexpr std::u16string_view SPIN_UNIT_ALONE_PATTERN = u"in %1";
inline constexpr std::u16string_view SPIN_UP_NAME = u"Up";
inline constexpr std::u16string_view SPIN_DOWN_NAME = u"Down";

// The texts above, as the catalogs hold them.
inline constexpr std::u16string_view CONTROL_TEXTS[] = {
    ADDRESS_PART_PATTERN, SPIN_UNIT_PATTERN, SPIN_UNIT_ALONE_PATTERN, SPIN_UP_NAME, SPIN_DOWN_NAME,
};

// Gives one of the texts above in the program's language. The language layer above the controls
// sets it before the first control is made; without one they stay English.
using ControlTextTranslator = std::u16string_view (*)(std::u16string_view english);
void SetControlTextTranslator(ControlTextTranslator translator);
// `english`, one of the texts above, as the translator gives it.
std::u16string_view ControlText(std::u16string_view english);

// Puts values[0] for %1, values[1] for %2 and so on, in one pass: a value that holds "%2" is
// left as it is.
std::u16string FillPattern(std::u16string_view pattern,
                           std::initializer_list<std::u16string_view> values);

// A caption as the system draws it: without its access key marks ("&&" stays one "&").
std::u16string WithoutAccessKeys(std::u16string_view caption);

// A caption as a name: without its access key marks ("&&" stays one "&") and without the colon
// and blanks that end a label.
std::u16string CaptionName(std::u16string_view caption);

// "IP Address, part 2 of 4" for part 2 (from 1).
std::u16string AddressPartName(std::u16string_view entry, int part, int parts);

// The name with the unit it counts in; the unit text's blanks at the ends are left out.
std::u16string SpinEditName(std::u16string_view name, std::u16string_view units);

} // namespace norvane
