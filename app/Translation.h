#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace norvane {

// Where a text stands: the catalogs group their entries by it, so that the same English word
// may be translated differently in two places.
namespace text_context {
inline constexpr std::u16string_view MAIN_WINDOW = u"MainWindow";
inline constexpr std::u16string_view CONFIG_DIALOG = u"ConfigDialog";
inline constexpr std::u16string_view HELP_WINDOW = u"HelpWindow";
inline constexpr std::u16string_view COMMISSION_WINDOW = u"CommissionWindow";
inline constexpr std::u16string_view UNSENDABLE_SETTING = u"UnsendableSetting";
// The commissioning library's phrases (commission/Phrases.h), wherever a window shows them.
inline constexpr std::u16string_view COMMISSION_LIBRARY = u"CommissionLibrary";
// What a screen reader says where no caption on the screen names a control or its state.
inline constexpr std::u16string_view SCREEN_READER = u"ScreenReader";
} // namespace text_context

// Chooses the catalog whose language is `language` ("de", "zh_CN"); any other, the empty one
// included, is English, also for the controls' own names (ControlText). Chosen once at start,
// before the first window is made.
void SetLanguage(std::string_view language);
// The language chosen: a catalog's, or "en".
std::string_view Language();

// The text in the chosen language, or `english` itself where the catalog has no translation
// for it in `context`. The view stays valid for the program's life where it is a translation.
std::u16string_view Translate(std::u16string_view context, std::u16string_view english);

// `pattern` with %1 ... %9 replaced by the arguments in their order, as translators know it
// from Qt: a translation may move the placeholders. A "%" before anything else stays.
std::u16string FillIn(std::u16string_view pattern, std::span<const std::u16string_view> arguments);
std::u16string FillIn(std::u16string_view pattern,
                      std::initializer_list<std::u16string_view> arguments);

} // namespace norvane
