/*
 * Turns the window's English constants and the library's phrases into text in the chosen language.
 * Both are looked up by their English wording, each in its own translation context, and patterns
 * are translated before their %1-style places are filled. Two listing functions return the same
 * wordings untranslated, so a text reworded in one place needs its catalog entry to follow.
 */
#include "CommissionTexts.h"

#include "Phrases.h"
#include "TextConversion.h"
#include "Translation.h"

#include <vector>

namespace norvane {
namespace {

using commission::ApplyResult;
using namespace commission_text;

// SEEN_GONE has the same English as GONE, so the one entry serves both.
constexpr std::u16string_view TEXTS[] = {
    WOULD_CHANGE,
    UNCHANGED,
    APPLIED,
    PASSWORD_SENT,
    NOT_SENT,
    STILL_DIFFERENT,
    GONE,
    UNCHECKED,
    NOT_HEARD_YET,
    NOT_SENT_BECAUSE,
    DIFFERENCE,
    SENT,
    ORDER_UNCERTAIN,
    PERHAPS_SENT,
    SENT_UNCHECKED,
    NOT_ASSIGNED,
    SEEN_NEW,
    SEEN_BACK,
    CONFLICT,
    WARNING,
    UNNAMEABLE_MAC,
    TICK_TO_FILL,
    FIRST_ADDRESS,
    HOST_NAMES,
    NO_FIRST_ADDRESS,
    STEP_NOT_NUMBER,
    SKIPPED,
    NEEDS_PASSWORD,
    NOTHING_WAS_SENT,
    SENT_COMMANDS,
    WAITING_FOR,
    PLAN_UNREADABLE,
    AT_LINE,
    THE_FILE,
    NAMES_NO_CARD,
    NOT_HEARD,
    MEND_FIRST,
    TICK_TO_PLAN,
    PLAN_NOT_WRITTEN,
    SAVED_BUT_REFUSED,
    RESULTS_NOT_WRITTEN,
    ASSIGN_NOT_DHCP,
    ASSIGN_NOT_DNS,
    ASSIGN_NOT_PASSWORD,
    WATCHING,
    WATCHED,
    ONE_CARD,
    CARDS,
    COUNT_NEW,
    COUNT_ASSIGNED,
    COUNT_AWAITED,
    COUNT_GONE,
    COUNT_FAILED,
    NOT_SCANNED_NOW,
};

} // namespace

std::u16string_view CommissionText(std::u16string_view english) {
    return Translate(text_context::COMMISSION_WINDOW, english);
}

// There is no default case, so a compiler can warn when a new result lacks its words. Unchanged
// breaks out to the final return, which also gives a value outside the enumeration some text.
std::u16string_view ResultWords(ApplyResult result) {
    switch (result) {
    case ApplyResult::WouldChange:
        return CommissionText(WOULD_CHANGE);
    case ApplyResult::Applied:
        return CommissionText(APPLIED);
    case ApplyResult::PasswordSent:
        return CommissionText(PASSWORD_SENT);
    case ApplyResult::StillDifferent:
        return CommissionText(STILL_DIFFERENT);
    case ApplyResult::Gone:
        return CommissionText(GONE);
    case ApplyResult::Unchecked:
        return CommissionText(UNCHECKED);
    case ApplyResult::NotSent:
        return CommissionText(NOT_SENT);
    case ApplyResult::NotHeardYet:
        return CommissionText(NOT_HEARD_YET);
    case ApplyResult::Unchanged:
        break;
    }
    return CommissionText(UNCHANGED);
}

// Only the pattern is translated; arguments go in as given, so words among them must be translated
// by the caller.
std::u16string CommissionLine(std::u16string_view pattern,
                              std::initializer_list<std::u16string_view> arguments) {
    return FillIn(CommissionText(pattern), arguments);
}

std::u16string CardCount(std::size_t count) {
    // Decimal digits are ASCII, so widening them char by char is enough: 1 gives "1 card" in
    // English, 0 gives "0 cards".
    const std::string digits = std::to_string(count);
    return CommissionLine(count == 1 ? ONE_CARD : CARDS,
                          {std::u16string(digits.begin(), digits.end())});
}

std::span<const std::u16string_view> CommissionTexts() {
    return TEXTS;
}

// Recurses through nested phrases, innermost first; an empty pattern marks a plain value and ends
// the recursion.
std::u16string LibraryWords(const Phrase& phrase) {
    if (phrase.pattern.empty())
        return commission::FromUtf8(phrase.value);
    std::vector<std::u16string> arguments;
    for (const Phrase& argument : phrase.arguments)
        arguments.push_back(LibraryWords(argument));
    // Made only once the arguments are complete, since a growing vector would move its strings and
    // leave views dangling.
    const std::vector<std::u16string_view> views(arguments.begin(), arguments.end());
    const std::u16string english = commission::FromUtf8(phrase.pattern);
    return FillIn(Translate(text_context::COMMISSION_LIBRARY, english), views);
}

std::span<const std::u16string_view> LibraryPatterns() {
    // The patterns are ASCII; widened once, they live as long as the program.
    static const std::vector<std::u16string> widened = [] {
        std::vector<std::u16string> patterns;
        for (const std::string_view pattern : commission::phrases::ALL)
            patterns.push_back(commission::FromUtf8(pattern));
        return patterns;
    }();
    // Points into the strings above, so it must be initialised after them, and they must never
    // change.
    static const std::vector<std::u16string_view> views(widened.begin(), widened.end());
    return views;
}

} // namespace norvane
