/*
 * Builds the spoken names of controls from captions and patterns. AddressPartName and SpinEditName
 * pass an English pattern through ControlText and fill in the values afterwards, so a translation
 * may place %1 and %2 in another order. The translator is a single function pointer shared by the
 * whole process and set without a lock.
 */
#include "ControlNames.h"

#include <vector>

namespace norvane {

namespace {

bool IsBlank(char16_t c) {
    // Control characters such as tab and line feed count as blanks too; a no-break space does not.
    return c <= u' ';
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u16string Number(int value) {
    std::u16string text;
    for (char c : std::to_string(value))
        text += static_cast<char16_t>(c);
    return text;
}

ControlTextTranslator& Translator() {
    static ControlTextTranslator translator = nullptr;
    return translator;
}

} // namespace

void SetControlTextTranslator(ControlTextTranslator translator) {
    Translator() = translator;
}

std::u16string_view ControlText(std::u16string_view english) {
    return Translator() == nullptr ? english : Translator()(english);
}

std::u16string FillPattern(std::u16string_view pattern,
                           std::initializer_list<std::u16string_view> values) {
    const std::vector<std::u16string_view> filled(values);
    std::u16string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - u'1');
            // A placeholder without a value stays as text: "%3" with two values remains "%3". Only
            // one digit is read, so "%12" is the first value followed by "2".
            if (index < filled.size()) {
                text += filled[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::u16string WithoutAccessKeys(std::u16string_view caption) {
    std::u16string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The character after the mark is copied unexamined, so "A&&B" gives "A&B"; a lone "&" at
        // the very end is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

std::u16string CaptionName(std::u16string_view caption) {
    const std::u16string name = WithoutAccessKeys(caption);
    // A view into `name`, hence the copy on return. "&Port : " becomes "Port :" after trimming,
    // then "Port " without its colon, and the second trim leaves "Port".
    std::u16string_view shown = Trimmed(name);
    if (!shown.empty() && shown.back() == u':')
        shown.remove_suffix(1);
    return std::u16string(Trimmed(shown));
}

std::u16string AddressPartName(std::u16string_view entry, int part, int parts) {
    return FillPattern(ControlText(ADDRESS_PART_PATTERN), {entry, Number(part), Number(parts)});
}

std::u16string SpinEditName(std::u16string_view name, std::u16string_view units) {
    const std::u16string_view unit = Trimmed(units);
    if (unit.empty())
        return std::u16string(name);
    if (name.empty())
        return FillPattern(ControlText(SPIN_UNIT_ALONE_PATTERN), {unit});
    return FillPattern(ControlText(SPIN_UNIT_PATTERN), {name, unit});
}

} // namespace norvane
