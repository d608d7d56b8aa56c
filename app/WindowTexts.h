#pragma once

#include <string>
#include <string_view>

namespace norvane {

// The main window's caption: "Norvane version " and the program's version (%1).
inline constexpr std::u16string_view MAIN_CAPTION = u"Norvane version %1";
std::u16string MainCaption();

inline constexpr std::u16string_view CONFIG_CAPTION = u"Configure IP Address";
inline constexpr std::u16string_view HELP_CAPTION = u"Norvane Help";

// Shown while the pointer rests over the grid.
inline constexpr std::u16string_view GRID_HINT = u"Double Click to change Network Settings";

// The grid's menu, with their access keys ("&").
inline constexpr std::u16string_view COMMISSION_COMMAND = u"&Commission Cards\u2026";
inline constexpr std::u16string_view SAVE_LIST_COMMAND = u"&Save List\u2026";
inline constexpr std::u16string_view COPY_COMMAND = u"C&opy";
inline constexpr std::u16string_view COMMISSION_CAPTION = u"Commission Cards";
// Shown in the empty "Host names" field of the Commission Cards window.
inline constexpr std::u16string_view HOST_NAMES_PLACEHOLDER = u"press-{n:02}";

// The one message box of the program's own, with OK only and no icon. Lines are joined by a
// line feed alone; the spelling and the double spaces are the box's as users know it.
inline constexpr std::u16string_view BROWSER_ERROR_CAPTION = u"Browser Error";
inline constexpr std::u16string_view BROWSER_ERROR_TEXT =
    u"A system error occured.  The system may be busy.\n"
    u"Try openning the web page again, if this error occurs again\n"
    u"verify that the IP Address is accessable from your computer.  ";

// The box in which "Set" refuses a value that could not reach the card as typed (its text:
// WhyNotSendableSettings), with OK and the warning icon; the dialog stays open.
inline constexpr std::u16string_view UNSENDABLE_SETTING_CAPTION = u"Cannot Send Setting";

} // namespace norvane
