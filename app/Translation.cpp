/*
 * Keeps one pointer to the chosen catalog, null for English, which SetLanguage sets and the
 * lookups read. FillIn is independent of it and works on a pattern already translated.
 */
#include "Translation.h"

#include "Catalog.h"
#include "ControlNames.h"

#include <algorithm>

namespace norvane {
namespace {

const Catalog*& Chosen() {
    static const Catalog* chosen = nullptr;
    return chosen;
}

} // namespace

void SetLanguage(std::string_view language) {
    const std::span<const Catalog> catalogs = Catalogs();
    const auto found = std::find_if(catalogs.begin(), catalogs.end(),
                                    [&](const Catalog& c) { return c.language == language; });
    // Points into the catalogs' own storage, which must therefore outlive every later lookup.
    Chosen() = found == catalogs.end() ? nullptr : &*found;
    // The lambda reads the choice at each call, so it need not be set again for another language.
    SetControlTextTranslator([](std::u16string_view english) {
        return Translate(text_context::SCREEN_READER, english);
    });
}

std::string_view Language() {
    return Chosen() == nullptr ? "en" : Chosen()->language;
}

std::u16string_view Translate(std::u16string_view context, std::u16string_view english) {
    if (Chosen() == nullptr)
        return english;
    // Both context and source must match exactly; the first matching entry wins.
    for (const CatalogEntry& entry : Chosen()->entries)
        if (entry.context == context && entry.source == english)
            return entry.translation;
    return english;
}

std::u16string FillIn(std::u16string_view pattern,
                      std::initializer_list<std::u16string_view> arguments) {
    return FillIn(pattern, std::span(arguments.begin(), arguments.size()));
}

std::u16string FillIn(std::u16string_view pattern, std::span<const std::u16string_view> arguments) {
    std::u16string text;
    // One pass over the pattern, so a "%1" inside an argument is not replaced. With two arguments
    // "%3" stays as written, and "%10" is the first argument followed by "0".
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        const std::size_t number = next >= u'1' && next <= u'9' ? next - u'0' : 0;
        if (pattern[i] == u'%' && number != 0 && number <= arguments.size()) {
            text += arguments[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace norvane
