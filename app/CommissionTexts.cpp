#include "CommissionTexts.h"

#include "Translation.h"

namespace norvane {
namespace {

using commission::ApplyResult;
using namespace commission_text;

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

std::u16string CommissionLine(std::u16string_view pattern,
                              std::initializer_list<std::u16string_view> arguments) {
    return FillIn(CommissionText(pattern), arguments);
}

std::u16string CardCount(std::size_t count) {
    const std::string digits = std::to_string(count);
    return CommissionLine(count == 1 ? ONE_CARD : CARDS,
                          {std::u16string(digits.begin(), digits.end())});
}

std::span<const std::u16string_view> CommissionTexts() {
    return TEXTS;
}

} // namespace norvane
