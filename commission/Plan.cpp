#include "Plan.h"

#include "DisplayText.h"
#include "Phrases.h"
#include "SendableText.h"
#include "TextConversion.h"

namespace norvane::commission {

std::vector<const ReplyField*> PlanColumns() {
    std::vector<const ReplyField*> columns;
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.member == &Anybus::mac)
            columns.insert(columns.begin(), &field);
        else if (!field.plan.empty())
            columns.push_back(&field);
    return columns;
}

std::optional<Phrase> WhyNoPlanCanName(std::string_view mac) {
    if (mac.empty())
        return Say(phrases::IS_EMPTY);
    return WhyNotSendablePhrase(mac);
}

std::optional<Words> LeftOutOfPlan(std::u16string_view mac) {
    auto reason = WhyNoPlanCanName(ToUtf8(mac));
    if (!reason)
        return std::nullopt;
    return Words(
        Say(phrases::LEFT_OUT_OF_PLAN, {Value(EscapeForDisplay(mac)), std::move(*reason)}));
}

} // namespace norvane::commission
