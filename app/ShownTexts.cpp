/*
 * Gathers the translatable texts into one list, each paired with the context it is looked up in:
 * the single constants first, then the tables row by row. A filter at the end drops the entries
 * that hold no letter, so the loops need not test for them. Nothing removes duplicates.
 */
#include "ShownTexts.h"

#include "AccessibleNames.h"
#include "CommissionColumn.h"
#include "CommissionTexts.h"
#include "ControlNames.h"
#include "GridColumns.h"
#include "HelpText.h"
#include "ShownCaption.h"
#include "Translation.h"
#include "UnsendableSetting.h"
#include "WindowTexts.h"

#include <algorithm>

namespace norvane {

std::vector<ShownText> ShownTexts() {
    using namespace text_context;
    std::vector<ShownText> texts = {
        {MAIN_WINDOW, MAIN_CAPTION},
        {MAIN_WINDOW, GRID_HINT},
        {MAIN_WINDOW, COMMISSION_COMMAND},
        {MAIN_WINDOW, SAVE_LIST_COMMAND},
        {MAIN_WINDOW, COPY_COMMAND},
        {MAIN_WINDOW, SYSTEM_MENU_COMMISSION_COMMAND},
        {MAIN_WINDOW, SYSTEM_MENU_SAVE_LIST_COMMAND},
        {MAIN_WINDOW, LIST_NOT_WRITTEN},
        {MAIN_WINDOW, BROWSER_ERROR_CAPTION},
        {MAIN_WINDOW, BROWSER_ERROR_TEXT},
        {CONFIG_DIALOG, CONFIG_CAPTION},
        {CONFIG_DIALOG, UNSENDABLE_SETTING_CAPTION},
        {HELP_WINDOW, HELP_CAPTION},
        {COMMISSION_WINDOW, COMMISSION_CAPTION},
        {COMMISSION_WINDOW, design::commission_window::STOP_WATCHING},
    };
    for (const GridColumn& column : GRID_COLUMNS)
        texts.push_back({MAIN_WINDOW, column.header});
    // Captions of edit fields are mostly empty; they are added here all the same and fall to the
    // filter below.
    for (const DesignedControls& window : DESIGNED_CONTROLS)
        for (const design::Control* control : window.controls)
            texts.push_back({window.context, control->caption});
    for (const HelpLine& line : HELP_LINES)
        texts.push_back({HELP_WINDOW, line.text});
    for (const CommissionColumnDesign& column : COMMISSION_COLUMNS)
        texts.push_back({COMMISSION_WINDOW, column.heading});
    for (const std::u16string_view text : CommissionTexts())
        texts.push_back({COMMISSION_WINDOW, text});
    for (const std::u16string_view text : ACCESSIBLE_NAMES)
        texts.push_back({SCREEN_READER, text});
    for (const std::u16string_view text : CONTROL_TEXTS)
        texts.push_back({SCREEN_READER, text});
    for (const std::u16string_view text : UnsendableSettingTexts())
        texts.push_back({UNSENDABLE_SETTING, text});
    for (const std::u16string_view text : LibraryPatterns())
        texts.push_back({COMMISSION_LIBRARY, text});
    // A file box brings its own context, which its title and the names of its file kinds share.
    for (const FileBox* box : FILE_BOXES) {
        texts.push_back({box->context, box->title});
        for (const FileKind& kind : box->kinds)
            texts.push_back({box->context, kind.name});
    }

    // A code unit above 0x7F counts as a letter, so a text without Latin letters is kept. The
    // caption "1" of Step_Edit is dropped, and so is an empty text, because none_of is true of an
    // empty range.
    const auto no_letter = [](const ShownText& text) {
        return std::none_of(text.english.begin(), text.english.end(), [](char16_t c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0x7F;
        });
    };
    // The remaining texts keep their order.
    texts.erase(std::remove_if(texts.begin(), texts.end(), no_letter), texts.end());
    return texts;
}

} // namespace norvane
