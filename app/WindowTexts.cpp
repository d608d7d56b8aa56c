/*
 * Composes the texts that the windows show. A template is translated in its window's context first
 * and its %1 filled in afterwards, so the catalogs are asked for the words with the placeholder
 * still in them.
 */
#include "WindowTexts.h"

#include "TextConversion.h"
#include "Translation.h"
#include "Version.h"

namespace norvane {

std::u16string MainCaption() {
    // Widened one byte at a time, which is right only while VERSION is plain ASCII.
    const std::string_view version = VERSION;
    return FillIn(Translate(text_context::MAIN_WINDOW, MAIN_CAPTION),
                  {std::u16string(version.begin(), version.end())});
}

std::string ListNotWritten(std::u16string_view path) {
    return commission::ToUtf8(
        FillIn(Translate(text_context::MAIN_WINDOW, LIST_NOT_WRITTEN), {path}));
}

std::u16string_view FileBoxTitle(const FileBox& box) {
    return Translate(box.context, box.title);
}

std::u16string FilePatterns(const FileKind& kind, std::u16string_view separator,
                            std::u16string_view every) {
    if (kind.patterns.empty())
        return std::u16string(every);
    std::u16string joined;
    for (const std::u16string_view pattern : kind.patterns) {
        // The separator goes only between patterns: "*.csv" and "*.json" with a space give "*.csv
        // *.json", with no blank at either end.
        if (!joined.empty())
            joined += separator;
        joined += pattern;
    }
    return joined;
}

std::u16string FileKindCaption(const FileBox& box, const FileKind& kind,
                               std::u16string_view separator, std::u16string_view every) {
    return std::u16string(Translate(box.context, kind.name)) + u" (" +
           FilePatterns(kind, separator, every) + u")";
}

} // namespace norvane
