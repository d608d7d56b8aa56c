#pragma once

#include "Translation.h"

#include <string_view>

// What a screen reader says for a window's control that no caption on the screen names, and
// for a state the screen shows only as a mark. Names that a caption gives are taken from it.
namespace norvane {

// The main window's grid.
inline constexpr std::u16string_view CARDS_GRID_NAME = u"Cards found";
// The main window's scan animation and the "Commission Cards" window's wait.
inline constexpr std::u16string_view PROGRESS_NAME = u"Progress";
// The "Commission Cards" window's line under the list, which names itself by what it says.
inline constexpr std::u16string_view STATUS_DESCRIPTION = u"Status";
// The heading of the list's tick column, which shows none, and what each tick box says.
inline constexpr std::u16string_view TICK_COLUMN_NAME = u"Included";
inline constexpr std::u16string_view TICKED = u"ticked";
inline constexpr std::u16string_view NOT_TICKED = u"not ticked";

// The names above, as the catalogs hold them.
inline constexpr std::u16string_view ACCESSIBLE_NAMES[] = {
    CARDS_GRID_NAME, PROGRESS_NAME, STATUS_DESCRIPTION, TICK_COLUMN_NAME, TICKED, NOT_TICKED,
};

// `english`, one of the names above, in the chosen language.
inline std::u16string_view AccessibleName(std::u16string_view english) {
    return Translate(text_context::SCREEN_READER, english);
}

} // namespace norvane
