#pragma once

#include "Translation.h"

#include <span>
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
// The first two again in the title bar's system menu, whose own commands (Restore, Move, Size,
// Minimize, Maximize, Close) take other access keys.
inline constexpr std::u16string_view SYSTEM_MENU_COMMISSION_COMMAND = u"Comm&ission Cards\u2026";
inline constexpr std::u16string_view SYSTEM_MENU_SAVE_LIST_COMMAND = u"Save &List\u2026";
// Why "Save List…" failed; %1: the file chosen.
inline constexpr std::u16string_view LIST_NOT_WRITTEN = u"The list could not be written to %1";
std::string ListNotWritten(std::u16string_view path);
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

// A kind of file that a file box lists: its name and its patterns. A kind without patterns is
// every file, in the platform's own pattern for it.
struct FileKind {
    std::u16string_view name;
    std::span<const std::u16string_view> patterns;
};

// A file box: its title and the kinds it lists, the first chosen as it opens; their words are
// translated in the context of the window that opens it.
struct FileBox {
    std::u16string_view context;
    std::u16string_view title;
    std::span<const FileKind> kinds;
};

namespace file_box {
inline constexpr std::u16string_view CSV_PATTERNS[] = {u"*.csv"};
inline constexpr std::u16string_view PLAN_PATTERNS[] = {u"*.csv", u"*.json"};
inline constexpr FileKind LIST_KINDS[] = {{u"CSV", CSV_PATTERNS}, {u"All files", {}}};
inline constexpr FileKind PLAN_KINDS[] = {{u"Plans", PLAN_PATTERNS}, {u"All files", {}}};
inline constexpr FileKind RECORD_KINDS[] = {{u"Records", CSV_PATTERNS}, {u"All files", {}}};
} // namespace file_box

inline constexpr FileBox SAVE_LIST_BOX = {text_context::MAIN_WINDOW, u"Save List",
                                          file_box::LIST_KINDS};
inline constexpr FileBox OPEN_PLAN_BOX = {text_context::COMMISSION_WINDOW, u"Open Plan",
                                          file_box::PLAN_KINDS};
inline constexpr FileBox SAVE_PLAN_BOX = {text_context::COMMISSION_WINDOW, u"Save Plan",
                                          file_box::PLAN_KINDS};
inline constexpr FileBox SAVE_RESULTS_BOX = {text_context::COMMISSION_WINDOW, u"Save Results",
                                             file_box::RECORD_KINDS};
inline constexpr const FileBox* FILE_BOXES[] = {&SAVE_LIST_BOX, &OPEN_PLAN_BOX, &SAVE_PLAN_BOX,
                                                &SAVE_RESULTS_BOX};

// The box's title in the chosen language.
std::u16string_view FileBoxTitle(const FileBox& box);

// The kind's patterns joined by `separator`; `every` stands for those of a kind of every file.
std::u16string FilePatterns(const FileKind& kind, std::u16string_view separator,
                            std::u16string_view every);

// The kind's name in the chosen language with its patterns in brackets, as a box lists it:
// "Plans (*.csv *.json)" with a space as the separator.
std::u16string FileKindCaption(const FileBox& box, const FileKind& kind,
                               std::u16string_view separator, std::u16string_view every);

} // namespace norvane
